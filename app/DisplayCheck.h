#pragma once
// Whether the windowed game has a display to open its window on. Without one SDL falls back
// to drawing off screen, and the game would run where nobody can see or close it.
#include <string>

namespace kestrova_app {

// Empty when a window can be shown: a display is named (DISPLAY, WAYLAND_DISPLAY) or a video
// driver is chosen on purpose (SDL_VIDEODRIVER, e.g. offscreen for screenshots); otherwise
// the message for the player. Null arguments stand for unset variables.
std::string NoDisplayProblem(const char* videoDriver, const char* display, const char* waylandDisplay);
// The same for this process's environment.
std::string NoDisplayProblem();

} // namespace kestrova_app
