/*
 * Clamps a world position to a box by moving it into the box's local space, clamping there and
 * moving it back, so a turned box confines along its own axes.
 */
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
    const BoxCollider* box = boundingVolume.Get();
    const Transform* owner = box ? &box->GetTransform() : boundsTransform.Get();
    const Vec3 boxCenter = box ? box->Center() : center;
    // The absolute value keeps the lower corner below the upper one for negative sizes, as clamp
    // requires. Size 20 around centre 0 allows -10 to 10, so 14 becomes 10.
    const Vec3 half = glm::abs(box ? box->Size() : size) * 0.5f;
    const Vec3 local = owner ? owner->InverseTransformPoint(worldPosition) : worldPosition;
    const Vec3 clamped = glm::clamp(local, boxCenter - half, boxCenter + half);
    return owner ? owner->TransformPoint(clamped) : clamped;
}

void CameraConfiner::Fields(Archive& a) {
    a("boundingVolume", boundingVolume);
    a("boundsTransform", boundsTransform);
    a("center", center);
    a("size", size);
}

} // namespace engine
