#include "game/mining/shop/ShopTypes.h"

namespace Kestrova {

void RegisterShopTypes(engine::TypeRegistry& /*registry*/) {}

} // namespace Kestrova
