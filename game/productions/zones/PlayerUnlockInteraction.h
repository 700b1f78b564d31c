#pragma once
// The player's hold in an unlock zone: every frame the fill follows the time stood and a
// rising tick sounds; once the zone's hold time is reached the zone unlocks.
#include "engine/core/Object.h"
#include "engine/routines/Routine.h"

namespace Kestrova {

class Player;
class UnlockZone;
struct PlayerZoneInteractions;

engine::Routine UnlockZoneCoroutine(Player& player, engine::Ref<UnlockZone> unlockZone);

// Fills the player's unlock slot.
void AddPlayerUnlockInteraction(PlayerZoneInteractions& interactions);

} // namespace Kestrova
