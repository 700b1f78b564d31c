#pragma once
// Registers the unlock and upgrade zones and fills the player's hold-to-unlock slot.
#include "engine/core/TypeRegistry.h"

namespace Kestrova {

void RegisterZonesTypes(engine::TypeRegistry& registry);

} // namespace Kestrova
