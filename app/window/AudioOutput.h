#pragma once
// The sound device. The game's mixer is pulled from the main loop (no audio thread touches
// game state): each frame tops the device's queue up to a little ahead of playback.
// Without a device everything here does nothing and the game runs silent.
#include <functional>
#include <vector>

#include <SDL.h>

namespace kestrova_app {

class AudioOutput {
public:
    // Fills `frames` interleaved stereo frames at `sampleRate`.
    using Source = std::function<void(float* interleaved, int frames, int sampleRate)>;

    AudioOutput();
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    bool HasDevice() const { return device_ != 0; }
    int SampleRate() const { return sampleRate_; }
    void SetSource(Source source) { source_ = std::move(source); }

    // Keeps about `aheadSeconds` of sound queued.
    void Pump(float aheadSeconds = 0.06f);
    void SetPaused(bool paused);

private:
    SDL_AudioDeviceID device_ = 0;
    int sampleRate_ = 48000;
    Source source_;
    std::vector<float> buffer_;
};

} // namespace kestrova_app
