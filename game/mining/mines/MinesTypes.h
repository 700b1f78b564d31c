#pragma once
// Registers the mines, their levels, the mining backpack and collecting, and fills the
// mines controller's start-up step and the shop controller's total-mine-level hook.
#include "engine/core/TypeRegistry.h"

namespace Kestrova {

void RegisterMinesTypes(engine::TypeRegistry& registry);

} // namespace Kestrova
