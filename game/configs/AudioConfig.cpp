/*
 * Splits the checks by severity: a bad player template is a problem of the whole asset, while a
 * faulty sound costs only its own map entry.
 */
#include "game/configs/AudioConfig.h"

#include "game/configs/ConfigChecks.h"

namespace Kestrova {

void AudioConfig::Validate(std::vector<std::string>& problems) const {
    ConfigChecks::Template(problems, "AudioSourceItemPrefab", AudioSourceItemPrefab, {"AudioSourceItem"}); // no sound plays without it
}

void AudioConfig::CheckEntries(std::vector<std::string>& leftOut) {
    ConfigChecks::MapEntries(leftOut, "ClipsMap", ClipsMap, [](const AudioData& data, ConfigChecks::Problems& why) {
        if (data.audioClips.empty()) why.push_back(".audioClips: an entry needs at least one clip");
        for (std::size_t i = 0; i < data.audioClips.size(); ++i)
            if (!data.audioClips[i]) why.push_back(".audioClips[" + std::to_string(i) + "]: a clip is not set");
        // Written as a negated range so that NaN, which fails every comparison, is reported too;
        // the pitch checks do the same.
        if (!(data.volume >= 0.0f && data.volume <= 1.0f)) why.push_back(".volume: must be between 0 and 1");
        if (!(data.minPitch > 0.0f)) why.push_back(".minPitch: must be above 0");
        // Equal values are allowed and give a fixed pitch.
        if (!(data.minPitch <= data.maxPitch)) why.push_back(".maxPitch: must not be below minPitch");
    });
}

} // namespace Kestrova
