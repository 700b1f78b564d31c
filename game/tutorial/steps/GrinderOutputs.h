#pragma once
// The grinder's way out for a family of resources, found through the grinder itself: its
// shop part moves under the newest open entrance, so no scene path names its zones for long.
#include "game/abstract/ResourceRaceType.h"
#include "game/mining/grinder/Grinder.h"
#include "game/mining/grinder/GrinderOutputGroup.h"
#include "game/productions/ResourcesZone.h"
#include "game/tutorial/TutorialServices.h"

namespace Kestrova {

// The first of the scene grinder's output groups whose zone takes `race`; nothing without a
// grinder or such a group.
inline const GrinderOutputGroup* GrinderOutputGroupFor(ResourceRaceType race) {
    const Grinder* grinder = TutorialService<Grinder>();
    if (!grinder) return nullptr;
    for (const GrinderOutputGroup& group : grinder->OutputGroups())
        if (const ResourcesZone* zone = group.outputResourcesZone.Get(); zone && zone->GetResourceRaceType() == race) return &group;
    return nullptr;
}

} // namespace Kestrova
