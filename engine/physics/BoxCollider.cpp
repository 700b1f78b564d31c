/*
 * Stores a box's edge lengths; a change through SetSize reaches the physics world at once, and
 * LocalShape reports them unscaled.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/Fields.h"

namespace engine {

void BoxCollider::SetSize(const Vec3& size) {
    size_ = size;
    ShapeChanged();
}

ShapeSize BoxCollider::LocalShape() const {
    ShapeSize s;
    s.kind = ShapeKind::Box;
    s.size = size_;
    return s;
}

void BoxCollider::Fields(Archive& a) {
    Collider::Fields(a);
    a("size", size_);
}

} // namespace engine
