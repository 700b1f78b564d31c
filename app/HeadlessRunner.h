#pragma once
#include <functional>

#include "app/AppOptions.h"
#include "engine/core/World.h"

namespace kestrova_app {

// Called after each frame with its number from 0 (tests act on the run through it).
using AfterFrame = std::function<void(long long frame)>;

// Runs a set-up world without a window on a fixed frame step. SIGTERM or SIGINT ends the
// run early, with the application pause (the game saves). Returns the exit status.
int RunHeadless(engine::World& world, const AppOptions& options, const AfterFrame& afterFrame = {});

// Prints that a signal ended the run (so a script sees why the game stopped early).
void ReportStopSignal(int signal, long long frames);

} // namespace kestrova_app
