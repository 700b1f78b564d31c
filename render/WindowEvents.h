#pragma once
// What SDL's window and application events mean for the game's life: phones send
// background and foreground; on the desktop minimising (or hiding) the window counts as
// going to the background and restoring it as coming back.
#include <SDL.h>

namespace render {

enum class AppLifecycle { None, Pause, Resume, Quit };

AppLifecycle LifecycleOf(const SDL_Event& event);

} // namespace render
