#include "game/configs/AudioConfig.h"

#include "game/configs/ConfigChecks.h"

namespace Kestrova {

void AudioConfig::Validate(std::vector<std::string>& problems) const {
    ConfigChecks::Template(problems, "AudioSourceItemPrefab", AudioSourceItemPrefab, {"AudioSourceItem"});
    for (const auto& [action, data] : ClipsMap) {
        const std::string field = "ClipsMap[" + EnumToString(action) + "]";
        if (data.audioClips.empty()) ConfigChecks::Add(problems, field + ".audioClips", "an entry needs at least one clip");
        for (const auto& clip : data.audioClips)
            if (!clip) ConfigChecks::Add(problems, field + ".audioClips", "a clip is not set");
        if (!(data.volume >= 0.0f && data.volume <= 1.0f)) ConfigChecks::Add(problems, field + ".volume", "must be between 0 and 1");
        if (!(data.minPitch > 0.0f)) ConfigChecks::Add(problems, field + ".minPitch", "must be above 0");
        if (!(data.minPitch <= data.maxPitch)) ConfigChecks::Add(problems, field + ".maxPitch", "must not be below minPitch");
    }
}

} // namespace Kestrova
