#pragma once
// Hands each touch to the first handler that claims it, highest priority first (the
// interface's buttons above the joystick), and keeps sending that touch's moves and its up
// to the same handler. Handlers of equal priority are asked in the order they were added.
#include <utility>
#include <vector>

#include "engine/input/PointerEvent.h"

namespace engine {

// Customary priorities: the interface's controls are asked before the joystick, so a tap
// on a button never moves the player.
namespace PointerPriority {
inline constexpr int Interface = 100;
inline constexpr int Joystick = 0;
} // namespace PointerPriority

class PointerRouter {
public:
    void Add(PointerHandler& handler, int priority);
    // Also forgets the touches it holds; they go nowhere until they are lifted.
    void Remove(PointerHandler& handler);
    void Dispatch(const PointerEvent& event);

    bool Contains(const PointerHandler& handler) const;
    PointerHandler* ClaimOf(int pointerId) const; // nullptr when nobody holds it

private:
    struct Entry {
        PointerHandler* handler;
        int priority;
    };
    void SetClaim(int pointerId, PointerHandler* handler);

    std::vector<Entry> handlers_; // by priority, highest first
    std::vector<std::pair<int, PointerHandler*>> claims_;
};

} // namespace engine
