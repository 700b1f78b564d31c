/*
 * Holds a capsule's size and axis, passes setter changes on through ShapeChanged and describes the
 * unscaled shape in LocalShape.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>

#include "engine/core/Fields.h"

namespace engine {

void CapsuleCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
    direction_ = std::clamp(axis, 0, 2);
    ShapeChanged();
}

ShapeSize CapsuleCollider::LocalShape() const {
    ShapeSize s;
    s.kind = ShapeKind::Capsule;
    s.radius = radius_;
    s.height = height_;
    // Clamped again because Fields can fill direction_ without going through SetDirection; a
    // loaded 5 becomes 2 (Z).
    s.direction = std::clamp(direction_, 0, 2);
    return s;
}

void CapsuleCollider::Fields(Archive& a) {
    Collider::Fields(a);
    a("radius", radius_);
    a("height", height_);
    a("direction", direction_);
}

} // namespace engine
