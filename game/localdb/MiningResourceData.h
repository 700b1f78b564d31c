#pragma once
// A mined piece lying still on the ground of a level: its type and where it rests.
#include <glm/vec3.hpp>

#include "game/abstract/ResourceType.h"

namespace Kestrova {

struct MiningResourceData {
    ResourceType resourceType = ResourceType::Unknown;
    glm::vec3 position{0.0f};

    template <class V>
    void Fields(V& v) {
        v("resourceType", resourceType);
        v("position", position);
    }
    bool operator==(const MiningResourceData&) const = default;
};

} // namespace Kestrova
