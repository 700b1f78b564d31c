#pragma once
// Keyboard keys the game can ask about. The front end maps its platform key codes to these;
// scripted input names them ("S", "Up", "Space").
#include <cstdint>
#include <string_view>

namespace engine {

enum class Key : std::uint8_t {
    Unknown,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Up, Down, Left, Right,
    Space, Enter, Escape, Tab, Backspace, LeftShift, RightShift, LeftControl, RightControl,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Count
};

// "A".."Z", "0".."9", "Up", "Down", "Left", "Right", "Space", "Enter", "Escape", "Tab",
// "Backspace", "LeftShift", "RightShift", "LeftControl", "RightControl", "F1".."F12"
// (letters in either case). Key::Unknown for anything else.
Key KeyFromName(std::string_view name);
std::string_view KeyName(Key key);

} // namespace engine
