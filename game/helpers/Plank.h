#pragma once
// Marks the boards nailed across a locked mine entrance (the entrance collects them).
#include "engine/core/Component.h"

namespace Kestrova {

class Plank : public engine::Component {};

} // namespace Kestrova
