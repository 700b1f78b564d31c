#pragma once
// Our own mixer: plays clips as voices, each with a volume, a pitch (resampled by linear
// interpolation: pitch 2 plays twice as fast and an octave up) and a loop flag, and mixes
// them into interleaved stereo float frames at 44.1 kHz.
//
// Threads: the game calls Play/Stop/Set... on the main thread while an audio device may
// call Mix from its own callback thread. Every call takes one mutex. The game's calls only
// touch a few fields under it; Mix holds it for the whole buffer, which for 32 voices and
// a 10 ms buffer is a few microseconds, so neither side waits long. Mix never allocates or
// frees: a finished voice keeps its clip until its slot is reused by Play on the main thread.
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

enum class AudioBus { Effects, Music };

struct VoiceSettings {
    float volume = 1.f;
    float pitch = 1.f; // clamped to [0, 8]; 0 holds the voice where it is
    bool loop = false;
    AudioBus bus = AudioBus::Effects;
};

class Mixer {
public:
    static constexpr int kSampleRate = AudioClip::kSampleRate;
    static constexpr int kChannels = 2;

    // 0 is never a voice. Ids of finished or stopped voices stay invalid for good.
    using VoiceId = std::uint64_t;

    Mixer();

    VoiceId Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings, double startSeconds = 0.0);
    void Stop(VoiceId voice);
    void SetPaused(VoiceId voice, bool paused);
    void SetVolume(VoiceId voice, float volume);
    void SetPitch(VoiceId voice, float pitch);
    void SetLoop(VoiceId voice, bool loop);

    bool IsActive(VoiceId voice) const; // playing or paused: not finished, not stopped
    bool IsPaused(VoiceId voice) const;
    double Position(VoiceId voice) const; // seconds into the clip
    int ActiveVoiceCount() const;

    // The listener's volume over everything, and a volume per bus; both start at 1.
    void SetMasterVolume(float volume);
    float MasterVolume() const;
    void SetBusVolume(AudioBus bus, float volume);

    // Writes `frames` stereo frames (left, right, left, ...) to `out`, advancing every
    // playing voice by that much time. Samples are clamped to [-1, 1].
    void Mix(float* out, int frames);

private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        VoiceSettings settings;
        double position = 0.0; // in clip samples
        std::uint32_t generation = 0;
        bool active = false;
        bool paused = false;
    };

    Voice* Find(VoiceId id);
    const Voice* Find(VoiceId id) const;
    static void MixVoice(Voice& voice, float gain, float* out, int frames);
    static void Skip(Voice& voice, int frames);

    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
    float master_ = 1.f;
    float busVolume_[2] = {1.f, 1.f};
};

} // namespace engine
