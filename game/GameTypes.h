#pragma once
#include "engine/core/TypeRegistry.h"

namespace Kestrova {

// Registers every game component and configuration asset by name, for scene files.
void RegisterGameTypes(engine::TypeRegistry& registry);

} // namespace Kestrova
