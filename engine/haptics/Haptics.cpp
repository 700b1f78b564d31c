/*
 * Resolves preset names, records each request and forwards it to the backend if there is one.
 * Playing by name ends in the overload that takes a preset, so both ways share the same recording.
 */
#include "engine/haptics/Haptics.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/haptics/HapticPresets.h"

namespace engine {

Haptics::Haptics() : presets_(DefaultHapticPresets()) {}

void Haptics::SetPresets(const std::vector<HapticPreset>& presets) {
    for (const HapticPreset& p : presets) {
        // When a name occurs twice in the given list, the later entry wins, since it finds and
        // overwrites the earlier one.
        auto it = std::find_if(presets_.begin(), presets_.end(), [&](const HapticPreset& q) { return q.name == p.name; });
        if (it != presets_.end()) *it = p;
        else presets_.push_back(p);
    }
}

const HapticPreset* Haptics::FindPreset(std::string_view name) const {
    auto it = std::find_if(presets_.begin(), presets_.end(), [&](const HapticPreset& p) { return p.name == name; });
    // Points into presets_, so a later SetPresets that appends may leave it dangling.
    return it == presets_.end() ? nullptr : &*it;
}

bool Haptics::Play(std::string_view presetName) {
    if (const HapticPreset* preset = FindPreset(presetName)) {
        Play(*preset);
        return true;
    }
    if (std::find(warned_.begin(), warned_.end(), presetName) == warned_.end()) {
        warned_.emplace_back(presetName);
        Log::Warning("No vibration preset \"{}\"", presetName);
    }
    return false;
}

void Haptics::Play(const HapticPreset& preset) {
    // Recorded before the backend check, so requests are kept without a device too. The 257th
    // request pushes out the oldest.
    requests_.push_back({preset, GetWorld().GetTime().unscaledTime});
    if (requests_.size() > kMaxRecorded) requests_.pop_front();
    if (backend_) backend_->Vibrate(preset);
}

} // namespace engine
