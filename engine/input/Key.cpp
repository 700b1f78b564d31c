/*
 * Converts between keys and their text names through one table indexed by the enum value.
 */
#include "engine/input/Key.h"

#include <array>
#include <cctype>

namespace engine {

namespace {

// The order must match the Key enum, since the position is the value. Too many names fail to
// compile, but too few compile and leave empty names at the end.
constexpr std::array<std::string_view, static_cast<std::size_t>(Key::Count)> kNames = {
    "Unknown",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W",
    "X", "Y", "Z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "Up", "Down", "Left", "Right",
    "Space", "Enter", "Escape", "Tab", "Backspace", "LeftShift", "RightShift", "LeftControl", "RightControl",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

} // namespace

Key KeyFromName(std::string_view name) {
    // Starts past "Unknown", which is the fallback result anyway. "s" matches entry 19, which is
    // Key::S.
    for (std::size_t i = 1; i < kNames.size(); ++i)
        if (SameIgnoringCase(kNames[i], name)) return static_cast<Key>(i);
    return Key::Unknown;
}

std::string_view KeyName(Key key) {
    const auto index = static_cast<std::size_t>(key);
    // Values past the table, Key::Count included, read as "Unknown".
    return index < kNames.size() ? kNames[index] : kNames[0];
}

} // namespace engine
