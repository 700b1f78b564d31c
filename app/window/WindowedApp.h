#pragma once
// The windowed front end: an SDL2 window with an OpenGL ES 3.0 context that runs the world
// in real time, draws the scene and the interface, plays sound and rumble on the devices
// there are, and feeds mouse, touch and keyboard into the engine's input model.
//
// Also the windowed tools: --input FILE (scripted input, as in the headless runner),
// --screenshot-at SECONDS:FILE.png (repeatable), --quit-after SECONDS and --frame-times
// FILE; the times are seconds of unscaled game time since the window opened.
//
// However the run ends (the window closed, --quit-after, SIGTERM or SIGINT) it ends the way
// going to the background does: the application pause reaches every component, so the game
// saves, before anything is torn down.
#include <string>

#include "app/AppOptions.h"
#include "app/HeadlessRunner.h"
#include "engine/core/World.h"

namespace kestrova_app {

// Runs a set-up world in a window until it is closed or --quit-after passes. Returns the
// exit status: 0, or 1 when no window could be opened or a file could not be written.
// `afterFrame` is called after each drawn frame (tests act on the run through it).
int RunWindowed(engine::World& world, const AppOptions& options, const AfterFrame& afterFrame = {});

// Empty when SDL finds a display for the window; else the message for the player (see
// app/DisplayCheck.h). The game checks this before it starts; tests that draw off screen do not.
std::string FindNoDisplayProblem();

} // namespace kestrova_app
