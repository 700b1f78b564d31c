#pragma once
// A set of vibration presets from content:
//   {"type": "HapticPresets", "fields": {"presets": [{"name": "Light", "strength": 0.3, "duration": 0.015}, ...]}}
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/haptics/HapticPreset.h"

namespace engine {

class HapticPresets : public Asset {
public:
    void Fields(Archive& archive) override;
    void Validate(std::vector<std::string>& problems) const override;

    std::vector<HapticPreset> presets;
};

// The presets a new Haptics service knows: Selection, Light, Medium, Heavy, Soft, Rigid,
// Success, Warning, Failure.
std::vector<HapticPreset> DefaultHapticPresets();

} // namespace engine
