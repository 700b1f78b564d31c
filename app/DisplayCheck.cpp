#include "app/DisplayCheck.h"

#include <cstdlib>

namespace kestrova_app {
namespace {
bool IsSet(const char* value) { return value && *value; }
} // namespace

std::string NoDisplayProblem(const char* videoDriver, const char* display, const char* waylandDisplay) {
    if (IsSet(videoDriver) || IsSet(display) || IsSet(waylandDisplay)) return {};
    return "no display to open the window on (DISPLAY and WAYLAND_DISPLAY are not set), so the game did not start; "
           "run it with --headless, under xvfb-run, or with SDL_VIDEODRIVER=offscreen";
}

std::string NoDisplayProblem() {
    return NoDisplayProblem(std::getenv("SDL_VIDEODRIVER"), std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"));
}

} // namespace kestrova_app
