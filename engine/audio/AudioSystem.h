#pragma once
// The world's audio: owns the mixer and the listener volume.
//
// Headless (the default), each frame's LateUpdate mixes as many frames as the frame lasted
// (unscaled time: sound does not slow down with the game) into LastMix(), so sources
// advance, finish and report IsPlaying exactly as time passes; tests can read the samples.
// With a sound device the front end calls SetDeviceDriven(true) and then, from the device's
// callback thread, GetMixer().Mix(out, frames): the device's clock drives playback instead.
#include <vector>

#include "engine/audio/Mixer.h"
#include "engine/core/System.h"

namespace engine {

class AudioSystem : public System {
public:
    void LateUpdate() override;

    Mixer& GetMixer() { return mixer_; }

    // The global listener volume: 0 silences everything, music included.
    void SetListenerVolume(float volume) { mixer_.SetMasterVolume(volume); }
    float ListenerVolume() const { return mixer_.MasterVolume(); }

    void SetDeviceDriven(bool deviceDriven) { deviceDriven_ = deviceDriven; }
    bool DeviceDriven() const { return deviceDriven_; }

    // Headless only: this frame's mix (interleaved stereo), and, while capturing, every
    // frame's mix appended.
    const std::vector<float>& LastMix() const { return lastMix_; }
    void SetCapture(bool capture) { capture_ = capture; }
    const std::vector<float>& Captured() const { return captured_; }
    void ClearCaptured() { captured_.clear(); }

private:
    Mixer mixer_;
    bool deviceDriven_ = false;
    bool capture_ = false;
    double pendingFrames_ = 0.0; // fractions of a sample frame carried to the next frame
    std::vector<float> lastMix_;
    std::vector<float> captured_;
};

} // namespace engine
