/*
 * Refreshes the input state first, then routes that frame's pointer events in order.
 */
#include "engine/input/InputSystem.h"

namespace engine {

void InputSystem::EarlyUpdate() {
    state_.BeginFrame();
    for (const PointerEvent& event : state_.PointerEvents()) router_.Dispatch(event);
}

} // namespace engine
