#pragma once
// The keyboard as a second stick: arrow keys, and W A S D unless turned off.
#include "engine/core/Math.h"

namespace engine {

class InputState;

// Each axis -1, 0 or 1 (opposite keys cancel), x to the right and y forward; a diagonal
// is scaled to length 1 like a stick pushed to its rim.
Vec2 KeyboardDirection(const InputState& input, bool useWasd = true);
// Whether any steering key is held, even if opposite keys cancel out.
bool AnySteeringKeyHeld(const InputState& input, bool useWasd = true);
// Whether a steering key went down in this frame.
bool AnySteeringKeyPressed(const InputState& input, bool useWasd = true);

} // namespace engine
