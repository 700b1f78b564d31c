/*
 * Opens one rumble device, trying haptic devices first and game controllers only when none of
 * those can rumble, and sends rumbles to whichever is open. Handle scans again when a controller
 * comes or goes.
 */
#include "app/window/HapticOutput.h"

#include <algorithm>

namespace kestrova_app {

HapticOutput::HapticOutput() {
    started_ = SDL_InitSubSystem(SDL_INIT_HAPTIC | SDL_INIT_GAMECONTROLLER) == 0;
    if (started_) OpenDevices();
}

HapticOutput::~HapticOutput() {
    CloseDevices();
    if (started_) SDL_QuitSubSystem(SDL_INIT_HAPTIC | SDL_INIT_GAMECONTROLLER);
}

void HapticOutput::OpenDevices() {
    for (int i = 0; i < SDL_NumHaptics() && !haptic_; ++i) {
        SDL_Haptic* h = SDL_HapticOpen(i);
        // A device is kept only once rumble is set up on it; one that opens but can't rumble is
        // closed and the scan goes on.
        if (h && SDL_HapticRumbleSupported(h) == SDL_TRUE && SDL_HapticRumbleInit(h) == 0) haptic_ = h;
        else if (h) SDL_HapticClose(h);
    }
    if (haptic_) return;
    for (int i = 0; i < SDL_NumJoysticks() && !controller_; ++i)
        if (SDL_IsGameController(i)) controller_ = SDL_GameControllerOpen(i);
}

void HapticOutput::CloseDevices() {
    if (haptic_) SDL_HapticClose(haptic_);
    if (controller_) SDL_GameControllerClose(controller_);
    haptic_ = nullptr;
    controller_ = nullptr;
}

void HapticOutput::Rumble(float strength, int milliseconds) {
    if (milliseconds <= 0) return;
    strength = std::clamp(strength, 0.f, 1.f);
    if (haptic_) {
        SDL_HapticRumblePlay(haptic_, strength, static_cast<Uint32>(milliseconds));
    } else if (controller_) {
        // Both motors get the same level: a strength of 0.5 becomes 32767 of 65535.
        const auto level = static_cast<Uint16>(strength * 65535.f);
        SDL_GameControllerRumble(controller_, level, level, static_cast<Uint32>(milliseconds));
    }
}

void HapticOutput::Handle(const SDL_Event& event) {
    if (!started_) return;
    if (event.type == SDL_CONTROLLERDEVICEADDED || event.type == SDL_CONTROLLERDEVICEREMOVED) {
        // Closed first, since OpenDevices doesn't replace a handle that is still set.
        CloseDevices();
        OpenDevices();
    }
}

} // namespace kestrova_app
