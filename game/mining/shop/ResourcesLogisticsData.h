#pragma once
// One authored mover route: take items from one resource zone, deliver them to another.
// The shop controller offers a route to movers once its destination has opened.
#include <string>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"

namespace Kestrova {

class ResourcesZone;

struct ResourcesLogisticsData {
    std::string id;                      // route name; movers on the route are counted by it
    float routeValue = 0.f;              // weight of the route
    float productionResourceValue = 0.f; // weight of the goods it carries
    engine::Ref<ResourcesZone> fromResourcesZone;
    engine::Ref<ResourcesZone> toResourcesZone;

    void Fields(engine::Archive& a);
};

} // namespace Kestrova
