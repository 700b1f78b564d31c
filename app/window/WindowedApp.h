#pragma once
// The windowed front end: an SDL2 window with an OpenGL ES 3.0 context that runs the world
// in real time, draws the scene and the interface, plays sound and rumble on the devices
// there are, and feeds mouse, touch and keyboard into the engine's input model.
//
// Also the windowed tools: --input FILE (scripted input, as in the headless runner),
// --screenshot-at SECONDS:FILE.png (repeatable) and --quit-after SECONDS; the times are
// seconds of unscaled game time since the window opened.
#include "app/AppOptions.h"
#include "engine/core/World.h"

namespace kestrova_app {

// Runs a set-up world in a window until it is closed or --quit-after passes. Returns the
// exit status: 0, or 1 when no window could be opened or a screenshot could not be written.
int RunWindowed(engine::World& world, const AppOptions& options);

} // namespace kestrova_app
