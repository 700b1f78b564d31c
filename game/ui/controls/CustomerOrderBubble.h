#pragma once
// The bubble over a customer's head. What it shows stays as the template has it: SetView
// is the customer's call on reaching a shelf and changes nothing.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/abstract/ResourceType.h"

namespace engine {
class Image;
class Text;
}

namespace Kestrova {

class CustomerOrderBubble : public engine::Component {
public:
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Text> countText;

    void SetView(ResourceType /*resourceType*/) {}
    void Fields(engine::Archive& a) override;
};

} // namespace Kestrova
