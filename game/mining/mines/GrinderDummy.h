#pragma once
// Marks, inside a mine template, where the grinder's mine part is to stand. The mine's set-up
// replaces it with its "GrinderPoint".
#include "engine/core/Component.h"

namespace Kestrova {

class GrinderDummy : public engine::Component {};

} // namespace Kestrova
