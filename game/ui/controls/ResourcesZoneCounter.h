#pragma once
// A counter placed by a zone: the icon, the count label and the zone it stands for. It only
// holds these for the scene; nothing reads or changes them yet.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Text;
}

namespace Kestrova {

class ResourcesZone;

class ResourcesZoneCounter : public engine::Component {
public:
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Text> countText;
    engine::Ref<ResourcesZone> resourcesZone;

    void Fields(engine::Archive& a) override;
};

} // namespace Kestrova
