/*
 * Hands the effect reference to the archive under the key "particleSystem".
 */
#include "game/managers/Vfx.h"

#include "engine/core/Fields.h"

namespace Kestrova {

void Vfx::Fields(engine::Archive& a) { a("particleSystem", particleSystem); }

} // namespace Kestrova
