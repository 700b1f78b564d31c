#pragma once
// Rumble on the first haptic device or game controller that can; nothing without one.
#include <SDL.h>

#include "engine/haptics/Haptics.h"

namespace kestrova_app {

class HapticOutput {
public:
    HapticOutput();
    ~HapticOutput();
    HapticOutput(const HapticOutput&) = delete;
    HapticOutput& operator=(const HapticOutput&) = delete;

    bool HasDevice() const { return haptic_ || controller_; }
    // strength 0..1
    void Rumble(float strength, int milliseconds);
    // Picks up controllers plugged in or removed while running.
    void Handle(const SDL_Event& event);

private:
    void OpenDevices();
    void CloseDevices();

    bool started_ = false;
    SDL_Haptic* haptic_ = nullptr;
    SDL_GameController* controller_ = nullptr;
};

// The engine's vibration presets played as rumble on the device.
class RumbleBackend final : public engine::HapticsBackend {
public:
    explicit RumbleBackend(HapticOutput& output) : output_(output) {}
    void Vibrate(const engine::HapticPreset& preset) override {
        output_.Rumble(preset.strength, static_cast<int>(preset.duration * 1000.f + 0.5f));
    }

private:
    HapticOutput& output_;
};

} // namespace kestrova_app
