#pragma once
// What a camera shows: a pose and a vertical field of view. Virtual cameras produce one
// each frame; the brain blends two of them and hands the result to the real camera.
#include "engine/core/Math.h"

namespace engine {

struct CameraState {
    Vec3 position{0.f};
    Quat rotation = math::Identity();
    float fieldOfView = 60.f; // vertical, degrees

    // t in [0, 1]: position and field of view straight, rotation along the shortest arc.
    static CameraState Lerp(const CameraState& from, const CameraState& to, float t);
};

} // namespace engine
