/*
 * Judges from the environment and SDL's chosen driver whether a player could see the window, and
 * words the message if not. Reading the environment is kept apart from the decision, which
 * therefore works on any settings passed in.
 */
#include "app/DisplayCheck.h"

#include <cstdlib>

namespace kestrova_app {
namespace {
// A variable set to an empty string counts as unset.
bool IsSet(const char* value) { return value && *value; }
constexpr const char* kWhatToDo = "so the game did not start; run it with --headless, under xvfb-run, or with SDL_VIDEODRIVER=offscreen";
} // namespace

std::string NoDisplayProblem(const DisplaySettings& settings, const std::string& chosenDriver) {
    if (IsSet(settings.videoDriverSetting)) return {};
    // An empty driver name, "offscreen" and "dummy" go on to the messages below; any other name
    // means a real display.
    if (!chosenDriver.empty() && chosenDriver != "offscreen" && chosenDriver != "dummy") return {};
    if (!IsSet(settings.display) && !IsSet(settings.waylandDisplay))
        return std::string("no display to open the window on (DISPLAY and WAYLAND_DISPLAY are not set), ") + kWhatToDo;
    // DISPLAY is the one named when both are set.
    const std::string named = IsSet(settings.display) ? std::string("DISPLAY=") + settings.display
                                                      : std::string("WAYLAND_DISPLAY=") + settings.waylandDisplay;
    return "the display " + named + " cannot be opened, " + kWhatToDo;
}

DisplaySettings DisplaySettingsFromEnvironment() {
    return {std::getenv("SDL_VIDEODRIVER"), std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY")};
}

} // namespace kestrova_app
