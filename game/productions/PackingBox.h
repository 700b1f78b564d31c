#pragma once
// The box a customer's product is packed into at the cashbox.
#include "game/productions/Resource.h"

namespace Kestrova {

class PackingBox : public Resource {};

} // namespace Kestrova
