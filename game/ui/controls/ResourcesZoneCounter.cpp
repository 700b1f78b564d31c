/*
 * Passes the counter's icon, label and zone to the archive under their field names, and does
 * nothing else.
 */
#include "game/ui/controls/ResourcesZoneCounter.h"

#include "engine/core/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/productions/ResourcesZone.h"

namespace Kestrova {

void ResourcesZoneCounter::Fields(engine::Archive& a) {
    a("iconImage", iconImage);
    a("countText", countText);
    a("resourcesZone", resourcesZone);
}

} // namespace Kestrova
