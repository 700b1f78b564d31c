#pragma once
#include "engine/core/TypeRegistry.h"

namespace Kestrova {

// The machines of the sales departments and their belts.
void RegisterFabricatorsTypes(engine::TypeRegistry& registry);

} // namespace Kestrova
