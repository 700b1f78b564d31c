#pragma once
#include "engine/core/TypeRegistry.h"

namespace Kestrova {

// Registers the wallet, money-zone, shop and purchase-zone types.
void RegisterShopTypes(engine::TypeRegistry& registry);

} // namespace Kestrova
