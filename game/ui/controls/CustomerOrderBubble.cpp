/*
 * Hands the bubble's icon and count label to the archive under their field names.
 */
#include "game/ui/controls/CustomerOrderBubble.h"

#include "engine/core/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Kestrova {

void CustomerOrderBubble::Fields(engine::Archive& a) {
    a("iconImage", iconImage);
    a("countText", countText);
}

} // namespace Kestrova
