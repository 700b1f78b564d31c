#pragma once
// Registers the mine entrances and their dynamite (the zones they hold register with the zones).
#include "engine/core/TypeRegistry.h"

namespace Kestrova {

void RegisterEntrancesTypes(engine::TypeRegistry& registry);

} // namespace Kestrova
