#pragma once
#include "engine/core/TypeRegistry.h"

namespace Kestrova {

// Registers the sales department, trading zone and truck types.
void RegisterSalesTypes(engine::TypeRegistry& registry);

} // namespace Kestrova
