#pragma once
// A mined piece lying still on the ground of a level: its type and where it rests.
#include <glm/vec3.hpp>

#include "game/abstract/ResourceType.h"
#include "game/tools/json/JsonPresence.h"

namespace Kestrova {

struct MiningResourceData {
    ResourceType resourceType = ResourceType::Unknown;
    glm::vec3 position{0.0f};

    template <class V>
    void Fields(V& v) {
        v("resourceType", resourceType, JsonPresence::Required);
        v("position", position, JsonPresence::Required);
    }
    bool operator==(const MiningResourceData&) const = default;
};

} // namespace Kestrova
