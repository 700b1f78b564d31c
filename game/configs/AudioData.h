#pragma once
// The sound of one feedback action: one clip of the list is chosen at random per play.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Fields.h"

namespace Kestrova {

struct AudioData {
    std::vector<std::shared_ptr<engine::AudioClip>> audioClips;
    float volume = 0.0f;   // 0 to 1
    float minPitch = 0.0f; // the random pitch's range, used when the caller passes none
    float maxPitch = 0.0f;

    void Fields(engine::Archive& a) {
        a("audioClips", audioClips);
        a("volume", volume);
        a("minPitch", minPitch);
        a("maxPitch", maxPitch);
    }
};

} // namespace Kestrova
