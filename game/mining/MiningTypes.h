#pragma once
#include "engine/core/TypeRegistry.h"

namespace Kestrova {

// Registers the block, mining tool, mining behaviour and mined-piece types.
void RegisterMiningTypes(engine::TypeRegistry& registry);

} // namespace Kestrova
