#pragma once
// A pooled one-shot sound player: plays one clip of an action's sound on its audio source,
// waits while the source plays, then runs the completion (which gives it back to the pool).
#include <functional>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routines/Task.h"
#include "game/configs/AudioData.h"

namespace Kestrova {

class AudioSourceItem : public engine::Component {
public:
    engine::Ref<engine::AudioSource> audioSource;

    void Fields(engine::Archive& a) override;

    // Starts at once and runs on its own: a random clip at the entry's volume, at `pitch`
    // when it is above 0, else at a random pitch in [minPitch, maxPitch].
    void Play(const AudioData& audioData, std::function<void()> completeAction, float pitch);

private:
    engine::Task<> PlayRoutine(std::function<void()> completeAction);
};

} // namespace Kestrova
