#pragma once
// Marks floor objects.
#include "engine/core/Component.h"

namespace Kestrova {

class Ground : public engine::Component {};

} // namespace Kestrova
