#pragma once
// A path over the navigation mesh as the straight-line corners a walker follows.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class NavPathStatus {
    Complete, // ends at the requested point (or the nearest point of the mesh to it)
    Partial,  // the point is unreachable; ends as close to it as the mesh allows
    Invalid,  // no path: the start or the end is off the mesh
};

struct NavPath {
    NavPathStatus status = NavPathStatus::Invalid;
    std::vector<Vec3> corners; // from the start to the end, both included

    float Length() const {
        float length = 0.f;
        for (std::size_t i = 1; i < corners.size(); ++i) length += glm::distance(corners[i - 1], corners[i]);
        return length;
    }
};

} // namespace engine
