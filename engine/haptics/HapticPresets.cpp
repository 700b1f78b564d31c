/*
 * Maps presets to and from archive fields, checks a loaded set and supplies the built-in one.
 * Validation collects every problem as text instead of stopping at the first.
 */
#include "engine/haptics/HapticPresets.h"

#include <set>

#include "engine/core/Fields.h"

namespace engine {

void HapticPreset::Fields(Archive& archive) {
    archive("name", name);
    archive("strength", strength);
    archive("duration", duration);
}

void HapticPresets::Fields(Archive& archive) { archive("presets", presets); }

void HapticPresets::Validate(std::vector<std::string>& problems) const {
    std::set<std::string> names;
    for (const HapticPreset& p : presets) {
        // Unnamed presets are reported as such and stay out of the duplicate check. With "Light"
        // listed twice, the first enters the set and the second is reported.
        if (p.name.empty()) problems.push_back("presets: a preset needs a name");
        else if (!names.insert(p.name).second) problems.push_back("presets: \"" + p.name + "\" is defined twice");
        if (p.strength < 0.f || p.strength > 1.f) problems.push_back("presets: strength of \"" + p.name + "\" must lie in [0, 1]");
        // Written as a negated comparison so that NaN is reported as well as zero and negative
        // durations.
        if (!(p.duration > 0.f)) problems.push_back("presets: duration of \"" + p.name + "\" must be above 0");
    }
}

std::vector<HapticPreset> DefaultHapticPresets() {
    return {
        {"Selection", 0.2f, 0.01f}, {"Light", 0.3f, 0.015f},  {"Medium", 0.55f, 0.025f},
        {"Heavy", 0.85f, 0.04f},    {"Soft", 0.4f, 0.03f},    {"Rigid", 0.7f, 0.012f},
        {"Success", 0.6f, 0.08f},   {"Warning", 0.75f, 0.12f}, {"Failure", 0.9f, 0.16f},
    };
}

} // namespace engine
