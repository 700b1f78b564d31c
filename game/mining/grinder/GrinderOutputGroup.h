#pragma once
// One family's way out of the grinder: the surface zone that receives its items and the
// point where they leave the grinder.
#include "engine/core/Fields.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
}

namespace Kestrova {

class ResourcesZone;

struct GrinderOutputGroup {
    engine::Ref<ResourcesZone> outputResourcesZone;
    engine::Ref<engine::Transform> resourceOutPoint;

    void Fields(engine::Archive& a);
};

} // namespace Kestrova
