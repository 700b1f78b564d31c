/*
 * Plays one clip at a time through a mixer voice, known here only by its id, where 0 means none.
 * The settings live in the source and are handed to the mixer at Play; later changes to volume,
 * pitch and loop are also passed on to a current voice.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Fields.h"
#include "engine/core/World.h"

namespace engine {

void AudioSource::Fields(Archive& archive) {
    archive("clip", clip_);
    archive("volume", volume_);
    archive("pitch", pitch_);
    archive("loop", loop_);
    archive("playOnAwake", playOnAwake_);
    archive("music", music_);
}

void AudioSource::Awake() { mixer_ = &GetWorld().GetOrAddSystem<AudioSystem>().GetMixer(); }

void AudioSource::OnEnable() {
    if (playOnAwake_) Play();
}

void AudioSource::OnDisable() { Stop(); }

Mixer& AudioSource::GetMixer() const {
    // Awake may not have run yet (an object created inactive).
    return mixer_ ? *mixer_ : GetWorld().GetOrAddSystem<AudioSystem>().GetMixer();
}

void AudioSource::Play() {
    if (voice_ != 0 && GetMixer().IsPaused(voice_)) {
        Resume();
        return;
    }
    // Ends the earlier voice first, since its id is about to be overwritten and it could no longer
    // be stopped from here.
    Stop();
    VoiceSettings settings;
    settings.volume = volume_;
    settings.pitch = pitch_;
    settings.loop = loop_;
    // The bus is chosen here only, so SetMusic takes effect at the next new Play.
    settings.bus = music_ ? AudioBus::Music : AudioBus::Effects;
    voice_ = GetMixer().Play(clip_, settings);
}

void AudioSource::Stop() {
    if (voice_ == 0) return;
    GetMixer().Stop(voice_);
    voice_ = 0;
}

void AudioSource::Pause() {
    if (voice_ != 0) GetMixer().SetPaused(voice_, true);
}

void AudioSource::Resume() {
    if (voice_ != 0) GetMixer().SetPaused(voice_, false);
}

// The id is kept when a clip ends by itself, so the mixer has to be asked whether the voice is
// still active.
bool AudioSource::IsPlaying() const { return voice_ != 0 && GetMixer().IsActive(voice_) && !GetMixer().IsPaused(voice_); }

bool AudioSource::IsPaused() const { return voice_ != 0 && GetMixer().IsPaused(voice_); }

float AudioSource::Time() const { return voice_ == 0 ? 0.f : static_cast<float>(GetMixer().Position(voice_)); }

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    // The current voice plays the old clip, so it ends here; the new clip waits for Play.
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    volume_ = volume;
    if (voice_ != 0) GetMixer().SetVolume(voice_, volume);
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = pitch;
    if (voice_ != 0) GetMixer().SetPitch(voice_, pitch);
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    if (voice_ != 0) GetMixer().SetLoop(voice_, loop);
}

} // namespace engine
