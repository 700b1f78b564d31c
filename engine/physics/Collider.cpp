/*
 * Connects a collider component to PhysicsSystem: enabling registers it, disabling unregisters it,
 * and setters push changes through ShapeChanged.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsSystem.h"

namespace engine {

void Collider::SetIsTrigger(bool trigger) {
    isTrigger_ = trigger;
    ShapeChanged();
}

void Collider::SetCenter(const Vec3& center) {
    center_ = center;
    ShapeChanged();
}

void Collider::SetFriction(float friction) {
    friction_ = friction;
    ShapeChanged();
}

void Collider::SetBounciness(float bounciness) {
    bounciness_ = bounciness;
    ShapeChanged();
}

void Collider::ShapeChanged() {
    // Without an id the collider is not registered; Register will read the current values later.
    if (id_) GetWorld().GetOrAddSystem<PhysicsSystem>().Refresh(*this);
}

void Collider::Fields(Archive& a) {
    a("isTrigger", isTrigger_);
    a("center", center_);
    a("friction", friction_);
    a("bounciness", bounciness_);
}

void Collider::OnEnable() { GetWorld().GetOrAddSystem<PhysicsSystem>().Register(*this); }

void Collider::OnDisable() {
    // Uses GetSystem, so that disabling does not create a physics system just to leave it.
    if (PhysicsSystem* physics = GetWorld().GetSystem<PhysicsSystem>()) physics->Unregister(*this);
}

} // namespace engine
