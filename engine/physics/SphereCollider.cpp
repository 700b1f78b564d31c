/*
 * Stores a sphere's radius, describes it to the collider base as a shape, and reports each change
 * through ShapeChanged after the new value is in place.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/core/Fields.h"

namespace engine {

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

ShapeSize SphereCollider::LocalShape() const {
    ShapeSize s;
    s.kind = ShapeKind::Sphere;
    s.radius = radius_;
    return s;
}

void SphereCollider::Fields(Archive& a) {
    Collider::Fields(a);
    a("radius", radius_);
}

} // namespace engine
