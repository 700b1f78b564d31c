#pragma once
#include "engine/core/TypeRegistry.h"

namespace Kestrova {

// Registers the workers manager, the mover and the yard's navigation mesh, the workers'
// start-up step, and the staff counts the shop controller reads.
void RegisterWorkersTypes(engine::TypeRegistry& registry);

} // namespace Kestrova
