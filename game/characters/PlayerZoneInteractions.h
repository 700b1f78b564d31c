#pragma once
// The zone kinds whose classes come with other parts of the game (mine entrances and the
// lift, purchase zones, money zones, the cashbox, unlock zones) plug into the player's
// dispatch here. Player::TryInteraction asks them in its fixed order; an empty slot means
// that kind does not exist in this build and the zone falls through to the next case.
//
//   PlayerZoneInteractions::Defaults().startPaying = [](Player& player, IMoneyReceiver& zone) {
//       return player.StartInteractionRoutine(SendingMoneyCoroutine(player, zone));
//   };
#include <functional>
#include <optional>

#include "engine/routines/Routine.h"

namespace engine {
class GameObject;
}

namespace Kestrova {

class IMoneyReceiver;
class IResourceSender;
class Player;

struct PlayerZoneInteractions {
    // A routine started for the zone, or nothing when the zone is not of that kind.
    using Started = std::optional<engine::RoutineHandle>;

    // 1: a mine entrance starts the transition to the mine, the lift the one to the shop.
    std::function<void(Player&, engine::GameObject&)> startTransition;
    // 4: paying into an IMoneyReceiver (the zone is one).
    std::function<engine::RoutineHandle(Player&, IMoneyReceiver&)> startPaying;
    // 5.2: collecting coins when the sender is a money zone; nothing for other senders.
    std::function<Started(Player&, IResourceSender&)> startMoneyCollecting;
    // 5.3: serving at a cashbox the player may serve.
    std::function<Started(Player&, engine::GameObject&)> startServing;
    // 5.5: holding still in an unlock zone.
    std::function<Started(Player&, engine::GameObject&)> startUnlocking;

    // The slots every player uses (filled by the parts that bring the zone classes).
    static PlayerZoneInteractions& Defaults() {
        static PlayerZoneInteractions defaults;
        return defaults;
    }
};

} // namespace Kestrova
