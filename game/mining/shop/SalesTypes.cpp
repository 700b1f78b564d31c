/*
 * Ties three shop component classes to the names by which the type registry knows them, in one
 * call.
 */
#include "game/mining/shop/SalesTypes.h"

#include "game/mining/shop/SalesDepartment.h"
#include "game/mining/shop/TradingZone.h"
#include "game/mining/shop/Truck.h"

namespace Kestrova {

void RegisterSalesTypes(engine::TypeRegistry& registry) {
    registry.RegisterComponent<SalesDepartment>("SalesDepartment");
    registry.RegisterComponent<TradingZone>("TradingZone");
    registry.RegisterComponent<Truck>("Truck");
}

} // namespace Kestrova
