#pragma once
// Sets a world up the same way for the windowed game, the headless runner and tests:
// registered types, content and data folders, the seed, then the scene.
#include <string>

#include "app/AppOptions.h"
#include "engine/core/World.h"

namespace kestrova_app {

// Registers every engine and game type by name (safe to call more than once).
void RegisterAllTypes();

// Returns false with a message when the content folder or the scene cannot be used.
bool SetUpWorld(engine::World& world, const AppOptions& options, std::string& error);

} // namespace kestrova_app
