#pragma once
// The sound device. SDL's audio thread pulls each buffer straight from the source (the
// game's mixer, which is built to be called from there), so playback keeps going smoothly
// through a slow frame. Without a device everything here does nothing and the game runs
// silent.
#include <functional>

#include <SDL.h>

namespace kestrova_app {

class AudioOutput {
public:
    // Fills `frames` interleaved stereo frames. Called on the device's thread.
    using Source = std::function<void(float* interleaved, int frames)>;

    // Opens the default device for stereo float at `sampleRate` (SDL converts when the
    // device runs at another rate) and starts pulling from `source`.
    AudioOutput(int sampleRate, Source source);
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    bool HasDevice() const { return device_ != 0; }
    // Paused, the device stops pulling: the source's voices hold where they are.
    void SetPaused(bool paused);
    // Stops pulling for good (before the source goes away).
    void Close();

private:
    static void Fill(void* self, Uint8* stream, int bytes);

    SDL_AudioDeviceID device_ = 0;
    bool audioStarted_ = false; // SDL's audio subsystem, kept up until Close
    Source source_;
};

} // namespace kestrova_app
