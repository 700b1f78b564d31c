#pragma once
// A sound player on a game object: a clip with volume, pitch and loop, played through the
// world's mixer. Music is a looping source on the music bus; Pause and a later Play (or
// Resume) carry on where it stopped.
//
//   Play()       from the start; on a paused source: carries on
//   Stop()       ends playback
//   Pause() / Resume()
//   IsPlaying()  playing and not paused; false once a non-looping clip has ended
//
// Disabling or destroying the source stops it; "playOnAwake" plays it each time it is enabled.
// Serialised fields: "clip" (content path), "volume", "pitch", "loop", "playOnAwake", "music".
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Component {
public:
    void Fields(Archive& archive) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Play();
    void Stop();
    void Pause();
    void Resume();
    bool IsPlaying() const;
    bool IsPaused() const;
    float Time() const; // seconds into the clip

    const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }
    void SetClip(std::shared_ptr<const AudioClip> clip); // stops a playing clip
    float Volume() const { return volume_; }
    void SetVolume(float volume);
    float Pitch() const { return pitch_; }
    void SetPitch(float pitch);
    bool Loop() const { return loop_; }
    void SetLoop(bool loop);
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool playOnAwake) { playOnAwake_ = playOnAwake; }
    bool IsMusic() const { return music_; }
    void SetMusic(bool music) { music_ = music; }

private:
    Mixer& GetMixer() const;

    std::shared_ptr<const AudioClip> clip_;
    float volume_ = 1.f;
    float pitch_ = 1.f;
    bool loop_ = false;
    bool playOnAwake_ = false;
    bool music_ = false;
    Mixer* mixer_ = nullptr;
    Mixer::VoiceId voice_ = 0;
};

} // namespace engine
