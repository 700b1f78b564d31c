#pragma once
// Keeps the position of the virtual camera on the same object inside a box. The box is
// given by a centre and full size in the local space of `boundsTransform` (so it moves,
// turns and scales with that object), or in world space without one. A box collider's
// centre and size can be passed straight to SetBoundingBox.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class CameraConfiner : public Component {
public:
    Ref<Transform> boundsTransform;
    Vec3 center{0.f};
    Vec3 size{20.f};

    void SetBoundingBox(Transform* owner, const Vec3& boxCenter, const Vec3& boxSize);
    // The closest point inside the box.
    Vec3 Confine(const Vec3& worldPosition) const;

    void Fields(Archive& a) override;
};

} // namespace engine
