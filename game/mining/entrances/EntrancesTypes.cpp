/*
 * Registers the two entrance components, then calls RegisterZonesTypes, so this one call brings in
 * the zones as well.
 */
#include "game/mining/entrances/EntrancesTypes.h"

#include "game/mining/entrances/Dynamite.h"
#include "game/mining/entrances/MineEntrance.h"
#include "game/productions/zones/ZonesTypes.h"

namespace Kestrova {

void RegisterEntrancesTypes(engine::TypeRegistry& registry) {
    registry.RegisterComponent<MineEntrance>("MineEntrance");
    registry.RegisterComponent<Dynamite>("Dynamite");
    RegisterZonesTypes(registry);
}

} // namespace Kestrova
