/*
 * Reads the arrow keys, and optionally W A S D, as a digital stick. Each direction pairs an arrow
 * with a letter, and the letter counts only when useWasd is set. The direction and the held test
 * look at keys that are down, while the pressed test sees only presses new in this frame.
 */
#include "engine/input/KeyboardSteering.h"

#include "engine/input/InputState.h"

namespace engine {

namespace {
bool Held(const InputState& input, Key arrow, Key letter, bool useWasd) {
    return input.IsKeyHeld(arrow) || (useWasd && input.IsKeyHeld(letter));
}
bool Pressed(const InputState& input, Key arrow, Key letter, bool useWasd) {
    return input.WasKeyPressed(arrow) || (useWasd && input.WasKeyPressed(letter));
}
} // namespace

Vec2 KeyboardDirection(const InputState& input, bool useWasd) {
    // Opposite keys cancel out, so Left and Right together give 0 although AnySteeringKeyHeld
    // still returns true.
    const float x = (Held(input, Key::Right, Key::D, useWasd) ? 1.f : 0.f) - (Held(input, Key::Left, Key::A, useWasd) ? 1.f : 0.f);
    const float y = (Held(input, Key::Up, Key::W, useWasd) ? 1.f : 0.f) - (Held(input, Key::Down, Key::S, useWasd) ? 1.f : 0.f);
    Vec2 direction(x, y);
    // Keeps diagonals no faster than straight moves: Right and Up give (1, 1), scaled to about
    // (0.71, 0.71). Other cases already have length 0 or 1, and skipping them avoids dividing by
    // zero.
    if (x != 0.f && y != 0.f) direction /= glm::length(direction);
    return direction;
}

bool AnySteeringKeyHeld(const InputState& input, bool useWasd) {
    return Held(input, Key::Right, Key::D, useWasd) || Held(input, Key::Left, Key::A, useWasd) ||
           Held(input, Key::Up, Key::W, useWasd) || Held(input, Key::Down, Key::S, useWasd);
}

bool AnySteeringKeyPressed(const InputState& input, bool useWasd) {
    return Pressed(input, Key::Right, Key::D, useWasd) || Pressed(input, Key::Left, Key::A, useWasd) ||
           Pressed(input, Key::Up, Key::W, useWasd) || Pressed(input, Key::Down, Key::S, useWasd);
}

} // namespace engine
