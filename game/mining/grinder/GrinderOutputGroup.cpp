/*
 * Passes both references of an output group to the archive, under the field names given here.
 */
#include "game/mining/grinder/GrinderOutputGroup.h"

#include "engine/core/Transform.h"
#include "game/productions/ResourcesZone.h"

namespace Kestrova {

void GrinderOutputGroup::Fields(engine::Archive& a) {
    a("outputResourcesZone", outputResourcesZone);
    a("resourceOutPoint", resourceOutPoint);
}

} // namespace Kestrova
