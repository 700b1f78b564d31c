#include "game/GameTypes.h"

namespace Kestrova {

void RegisterGameTypes(engine::TypeRegistry& /*registry*/) {}

} // namespace Kestrova
