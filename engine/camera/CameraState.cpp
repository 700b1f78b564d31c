/*
 * Blends two camera states field by field, handing t to the math helpers without clamping it here.
 */
#include "engine/camera/CameraState.h"

namespace engine {

CameraState CameraState::Lerp(const CameraState& from, const CameraState& to, float t) {
    CameraState s;
    s.position = math::Lerp(from.position, to.position, t);
    s.rotation = math::Slerp(from.rotation, to.rotation, t);
    s.fieldOfView = math::Lerp(from.fieldOfView, to.fieldOfView, t);
    return s;
}

} // namespace engine
