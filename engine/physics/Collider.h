#pragma once
// The base of the collider components (BoxCollider, SphereCollider, CapsuleCollider).
//
// A collider moves with the nearest enabled Rigidbody on its object or above it; without
// one it is a fixed collider that follows its Transform each physics step. A trigger never
// pushes anything; it reports the colliders it overlaps through the components'
// OnTriggerEnter / Stay / Exit (see PhysicsSystem for when). Every property may change at
// run time; switching between solid and trigger keeps the contacts it has.
//
// The shape follows the object's scale: a box by each axis, a sphere by the largest axis,
// a capsule's height by its own axis and its radius by the larger of the other two.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class Rigidbody;

class Collider : public Component {
public:
    bool IsTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);

    // Offset of the shape from the object's origin, in its local space.
    const Vec3& Center() const { return center_; }
    void SetCenter(const Vec3& center);

    float Friction() const { return friction_; }
    void SetFriction(float friction);
    float Bounciness() const { return bounciness_; }
    void SetBounciness(float bounciness);

    // The body this collider moves with, or nullptr.
    Rigidbody* AttachedRigidbody() const { return body_; }
    // Its handle in the physics world while it is enabled and active.
    ColliderId Id() const { return id_; }

    // The shape in the object's own units, before its scale.
    virtual ShapeSize LocalShape() const = 0;

    void Fields(Archive& archive) override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    // Subclasses call this after a change of their shape, so it counts at once.
    void ShapeChanged();

private:
    friend class PhysicsSystem;

    bool isTrigger_ = false;
    Vec3 center_{0.f};
    float friction_ = 0.6f;
    float bounciness_ = 0.f;

    // Kept by PhysicsSystem: what the physics world was last told.
    ColliderId id_;
    Rigidbody* body_ = nullptr;
    const Transform* parent_ = nullptr;
    ShapeSize sentShape_;
    Pose sentPose_;
    int sentLayer_ = 0;
    bool sentTrigger_ = false;
    float sentFriction_ = 0.6f;
    float sentBounciness_ = 0.f;
    std::size_t slot_ = 0;
};

} // namespace engine
