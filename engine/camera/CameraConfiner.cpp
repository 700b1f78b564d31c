#include "engine/camera/CameraConfiner.h"

#include "engine/core/Fields.h"
#include "engine/core/Transform.h"

namespace engine {

void CameraConfiner::SetBoundingBox(Transform* owner, const Vec3& boxCenter, const Vec3& boxSize) {
    boundsTransform = owner;
    center = boxCenter;
    size = boxSize;
}

Vec3 CameraConfiner::Confine(const Vec3& worldPosition) const {
    const Transform* owner = boundsTransform.Get();
    const Vec3 local = owner ? owner->InverseTransformPoint(worldPosition) : worldPosition;
    const Vec3 half = glm::abs(size) * 0.5f;
    const Vec3 clamped = glm::clamp(local, center - half, center + half);
    return owner ? owner->TransformPoint(clamped) : clamped;
}

void CameraConfiner::Fields(Archive& a) {
    a("boundsTransform", boundsTransform);
    a("center", center);
    a("size", size);
}

} // namespace engine
