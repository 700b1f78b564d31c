/*
 * Passes a mover route's name, its two weights and its two zone references through one archive,
 * under fixed names.
 */
#include "game/mining/shop/ResourcesLogisticsData.h"

#include "game/productions/ResourcesZone.h"

namespace Kestrova {

void ResourcesLogisticsData::Fields(engine::Archive& a) {
    a("id", id);
    a("routeValue", routeValue);
    a("productionResourceValue", productionResourceValue);
    a("fromResourcesZone", fromResourcesZone);
    a("toResourcesZone", toResourcesZone);
}

} // namespace Kestrova
