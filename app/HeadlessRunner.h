#pragma once
#include "app/AppOptions.h"
#include "engine/core/World.h"

namespace kestrova_app {

// Runs a set-up world without a window on a fixed frame step. Returns the exit status.
int RunHeadless(engine::World& world, const AppOptions& options);

} // namespace kestrova_app
