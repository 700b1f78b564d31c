/*
 * Maps an SDL event to the pause, resume or quit it means for the game, and to None for the rest.
 */
#include "render/WindowEvents.h"

namespace render {

AppLifecycle LifecycleOf(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING: return AppLifecycle::Quit;
    case SDL_APP_WILLENTERBACKGROUND: return AppLifecycle::Pause;
    case SDL_APP_DIDENTERFOREGROUND: return AppLifecycle::Resume;
    case SDL_WINDOWEVENT:
        // Window events share one type, so the actual change is read from the nested field, which
        // is meaningful only for that type.
        switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: return AppLifecycle::Pause;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: return AppLifecycle::Resume;
        default: return AppLifecycle::None;
        }
    default: return AppLifecycle::None;
    }
}

} // namespace render
