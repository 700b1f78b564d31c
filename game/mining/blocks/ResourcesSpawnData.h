#pragma once
// One drop of a block: a random number of pieces of one type, both bounds included.
// A record of type Unknown drops nothing (its amounts are 0).
#include "engine/core/Fields.h"
#include "game/abstract/ResourceType.h"

namespace Kestrova {

struct ResourcesSpawnData {
    ResourceType metalResourceType = ResourceType::Unknown;
    int minMetalSpawnAmount = 0;
    int maxMetalSpawnAmount = 0;

    void Fields(engine::Archive& a) {
        a("metalResourceType", metalResourceType);
        a("minMetalSpawnAmount", minMetalSpawnAmount);
        a("maxMetalSpawnAmount", maxMetalSpawnAmount);
    }
};

} // namespace Kestrova
