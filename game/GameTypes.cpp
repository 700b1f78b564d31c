#include "game/GameTypes.h"

#include "game/CoreGameTypes.h"
#include "game/mining/shop/ShopTypes.h"

namespace Kestrova {

void RegisterGameTypes(engine::TypeRegistry& registry) {
    RegisterCoreGameTypes(registry);
    RegisterShopTypes(registry);
}

} // namespace Kestrova
