/*
 * Starts a random clip on the audio source and leaves a routine behind that waits for its end. The
 * completion takes one of two ways: Play runs it at once, or moves it into PlayRoutine.
 */
#include "game/managers/AudioSourceItem.h"

#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "engine/routines/Waits.h"
#include "game/tools/extensions/ListExtensions.h"

namespace Kestrova {

void AudioSourceItem::Fields(engine::Archive& a) { a("audioSource", audioSource); }

void AudioSourceItem::Play(const AudioData& audioData, std::function<void()> completeAction, float pitch) {
    engine::AudioSource* source = audioSource.Get();
    if (!source || audioData.audioClips.empty()) {
        // Completes even when nothing can be played; otherwise the item would not return to its
        // pool.
        if (completeAction) completeAction();
        return;
    }
    engine::Random& random = GetWorld().GetRandom();
    source->SetClip(ListExtensions::Random(audioData.audioClips, random));
    source->SetVolume(audioData.volume);
    source->SetPitch(pitch > 0.0f ? pitch : random.Range(audioData.minPitch, audioData.maxPitch));
    source->Play();
    PlayRoutine(std::move(completeAction)).Forget();
}

engine::Task<> AudioSourceItem::PlayRoutine(std::function<void()> completeAction) {
    // The source is tested on each poll, so losing it ends the wait too.
    co_await engine::WaitWhile([this] { return audioSource && audioSource->IsPlaying(); });
    if (completeAction) completeAction();
}

} // namespace Kestrova
