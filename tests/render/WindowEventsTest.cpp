/*
 * Checks how SDL events translate into application lifecycle changes, by running a table of
 * made-up events through LifecycleOf. Leaving or hiding the window pauses, returning resumes, a
 * quit or termination quits, and unrelated events give None.
 */
#include <gtest/gtest.h>

#include "render/WindowEvents.h"

namespace render::testing {
namespace {

SDL_Event AppEvent(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

// Window changes share one event type and differ in window.event, so both fields have to be set
// for the right case to be chosen.
SDL_Event WindowEvent(Uint8 what) {
    SDL_Event e = AppEvent(SDL_WINDOWEVENT);
    e.window.event = what;
    return e;
}

TEST(WindowEvents, GoingAwayPausesAndComingBackResumes) {
    const struct {
        SDL_Event event;
        AppLifecycle expected;
    } cases[] = {
        {AppEvent(SDL_APP_WILLENTERBACKGROUND), AppLifecycle::Pause},
        {AppEvent(SDL_APP_DIDENTERFOREGROUND), AppLifecycle::Resume},
        {WindowEvent(SDL_WINDOWEVENT_MINIMIZED), AppLifecycle::Pause},
        {WindowEvent(SDL_WINDOWEVENT_HIDDEN), AppLifecycle::Pause},
        {WindowEvent(SDL_WINDOWEVENT_RESTORED), AppLifecycle::Resume},
        {WindowEvent(SDL_WINDOWEVENT_SHOWN), AppLifecycle::Resume},
        {WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), AppLifecycle::None}, // another window on top: keep playing
        {WindowEvent(SDL_WINDOWEVENT_RESIZED), AppLifecycle::None},
        {AppEvent(SDL_QUIT), AppLifecycle::Quit},
        {AppEvent(SDL_APP_TERMINATING), AppLifecycle::Quit},
        {AppEvent(SDL_KEYDOWN), AppLifecycle::None},
    };
    // The message prints type and window code; the second number has meaning for window events
    // only.
    for (const auto& c : cases)
        EXPECT_EQ(LifecycleOf(c.event), c.expected) << "event " << c.event.type << "/" << int(c.event.window.event);
}

} // namespace
} // namespace render::testing
