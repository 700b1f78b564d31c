#pragma once
// Parameter, state and layer names are looked up by a 32-bit hash of the name, so hot code
// can keep the hash instead of a string (FNV-1a; the same on every platform and at compile time).
#include <cstdint>
#include <string_view>

namespace engine {

constexpr int AnimatorHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (char c : name) {
        hash ^= static_cast<std::uint8_t>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

} // namespace engine
