#pragma once
// Keeps the position of the virtual camera on the same object inside a box.
//
// With a bounding volume set, the box is that box collider's: its centre and size in the
// local space of the collider's object, read every frame (so it moves, turns and scales
// with it, and follows changes of the collider). Without one, the box is `center` and
// full `size` in the local space of `boundsTransform`, or in world space without that.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider.h"

namespace engine {

class CameraConfiner : public Component {
public:
    Ref<BoxCollider> boundingVolume;
    Ref<Transform> boundsTransform;
    Vec3 center{0.f};
    Vec3 size{20.f};

    // Makes the collider the bounding volume (nullptr: back to the box fields).
    void SetBoundingVolume(BoxCollider* collider) { boundingVolume = collider; }
    void SetBoundingBox(Transform* owner, const Vec3& boxCenter, const Vec3& boxSize);
    // The closest point inside the box.
    Vec3 Confine(const Vec3& worldPosition) const;

    void Fields(Archive& a) override;
};

} // namespace engine
