/*
 * Registers both zone components by name and puts the unlock routine into the default player
 * interactions, so that standing in an unlock zone has an effect.
 */
#include "game/productions/zones/ZonesTypes.h"

#include "game/characters/PlayerZoneInteractions.h"
#include "game/productions/zones/PlayerUnlockInteraction.h"
#include "game/productions/zones/UnlockZone.h"
#include "game/productions/zones/UpgradeZone.h"

namespace Kestrova {

void RegisterZonesTypes(engine::TypeRegistry& registry) {
    registry.RegisterComponent<UnlockZone>("UnlockZone");
    registry.RegisterComponent<UpgradeZone>("UpgradeZone");
    AddPlayerUnlockInteraction(PlayerZoneInteractions::Defaults());
}

} // namespace Kestrova
