#pragma once
// What the mode switch asks of services that come with other parts of the game: the blackout
// screen, the cameras and the mine entrances. Each is optional; an empty one stands in as
// described, so the switch keeps its timeline without them. Their registration functions
// fill GameModeSwitcher::DefaultPeers(); a switcher copies the defaults when it is made.
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/routines/Task.h"

namespace engine {
class Collider;
class Transform;
} // namespace engine

namespace Kestrova {

class MinesController;

// The current mine's entrance as the way up uses it.
struct TransitionEntrance {
    engine::Ref<engine::Collider> trigger;            // off from the arrival until the walk out ends
    engine::Ref<engine::Transform> playerReturnPoint; // where the player comes up
    std::vector<engine::Transform*> playerOutPoints;  // the walk out of the entrance
    // Whether the entrance may be entered again after the walk out (a mine completed
    // behind the blackout is not); empty: always.
    std::function<bool()> isActiveEntrance;
};

struct GameModeSwitcherPeers {
    // Opens the blackout screen and fades it in over `seconds`; the task ends when the
    // screen is black. Empty: the switch waits the fade's time.
    std::function<engine::Task<>(float seconds)> blackoutAppear;
    // Sets the open blackout screen's fade out going over `seconds`; nobody waits for it and
    // the screen closes itself at its end. Empty: nothing.
    std::function<void(float seconds)> blackoutDisappear;
    // The virtual cameras. Empty: nothing.
    std::function<void()> setMineCamera;
    std::function<void()> setShopCamera;
    // The current mine's entrance (MinesController::GetCurrentMineEntrance). Empty or
    // nothing: the player comes up at the shop controller's player point and does not walk.
    std::function<std::optional<TransitionEntrance>(MinesController&)> currentEntrance;
};

} // namespace Kestrova
