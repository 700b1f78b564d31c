#pragma once
// Whether the windowed game has a display to open its window on. Without one SDL falls back
// to drawing off screen, and the game would run where nobody can see or close it.
#include <string>

namespace kestrova_app {

struct DisplaySettings {
    const char* videoDriverSetting = nullptr; // SDL_VIDEODRIVER; null when unset
    const char* display = nullptr;            // DISPLAY
    const char* waylandDisplay = nullptr;     // WAYLAND_DISPLAY
};

// Empty when a window can be shown: SDL chose a real video driver (`chosenDriver`), or one was
// chosen on purpose (SDL_VIDEODRIVER, e.g. offscreen for screenshots); otherwise the message
// for the player.
std::string NoDisplayProblem(const DisplaySettings& settings, const std::string& chosenDriver);
// This process's environment.
DisplaySettings DisplaySettingsFromEnvironment();

} // namespace kestrova_app
