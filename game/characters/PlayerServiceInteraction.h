#pragma once
// The player's serving at a cashbox: every frame, from the frame it starts, the waiting
// customer is served with the player as the one serving. It runs until the player leaves
// the cashbox's zone, and starts only at a cashbox without a cashier.
#include "engine/core/Object.h"
#include "engine/routines/Routine.h"

namespace Kestrova {

class Cashbox;
class Player;
struct PlayerZoneInteractions;

engine::Routine ServiceCoroutine(Player& player, engine::Ref<Cashbox> cashbox);

// Plugs the routine into the player's zone dispatch.
void AddPlayerServiceInteraction(PlayerZoneInteractions& interactions);

} // namespace Kestrova
