#pragma once
// Small yards for the navigation tests: a 20 x 20 m floor whose top is at y = 0 and a
// wall across its middle (x from -0.5 to 0.5, z from -5 to 5) that walkers must go round.
#include "engine/nav/NavMesh.h"

namespace nav_test {

inline const glm::mat4 kIdentity(1.f);

inline engine::NavMeshInput Floor(float topY = 0.f) {
    engine::NavMeshInput input;
    input.AddWalkableBox(kIdentity, {0.f, topY - 0.5f, 0.f}, {20.f, 1.f, 20.f});
    return input;
}

inline engine::NavMeshInput FloorWithWall() {
    engine::NavMeshInput input = Floor();
    input.AddObstacleBox(kIdentity, {0.f, 1.f, 0.f}, {1.f, 2.f, 10.f});
    return input;
}

} // namespace nav_test
