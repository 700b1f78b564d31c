#pragma once
// A mover's one job: carry targetResourcesAmount items of a route from one zone to another.
// The mover clears fromResourcesZone once it has picked its items up (that ends the
// reservation at the source) and toResourcesZone once it has delivered.
#include <string>

#include "engine/core/Object.h"

namespace Kestrova {

class ResourcesZone;

struct MoverTargetData {
    std::string routeId;
    engine::Ref<ResourcesZone> fromResourcesZone;
    engine::Ref<ResourcesZone> toResourcesZone;
    int targetResourcesAmount = 0;
};

} // namespace Kestrova
