#include "game/GameTypes.h"

#include "game/CoreGameTypes.h"
#include "game/mining/MiningTypes.h"
#include "game/mining/mines/MinesTypes.h"
#include "game/mining/shop/ShopTypes.h"
#include "game/productions/CarryTypes.h"

namespace Kestrova {

void RegisterGameTypes(engine::TypeRegistry& registry) {
    RegisterCoreGameTypes(registry);
    RegisterShopTypes(registry);
    RegisterCarryTypes(registry);
    RegisterMiningTypes(registry);
    RegisterMinesTypes(registry);
}

} // namespace Kestrova
