#pragma once
// A named vibration: how strong (0 to 1) and how long (seconds).
#include <string>

namespace engine {

class Archive;

struct HapticPreset {
    std::string name;
    float strength = 0.5f;
    float duration = 0.02f;

    void Fields(Archive& archive);
    bool operator==(const HapticPreset&) const = default;
};

} // namespace engine
