#pragma once
// A body moved by the physics simulation (dynamic) or by game code (kinematic). It takes
// along the colliders on its object and below it (down to the next Rigidbody).
//
// Dynamic bodies fall, bounce and come to rest; PhysicsSystem writes their pose to the
// Transform after each physics step. Moving the Transform of a body by hand puts the body
// there (a teleport, asleep or not). Kinematic bodies follow their Transform; a kinematic
// body moved with MovePosition gets the velocity that takes it there and pushes dynamic
// bodies on its way.
//
// MovePosition / MoveRotation on a dynamic body (a walking character) act in the coming
// physics step: the body turns at once and sweeps toward the target, stopping at and
// sliding along fixed and kinematic colliders; no sideways velocity is left afterwards,
// while falling goes on.
#include "engine/core/Component.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class PhysicsWorld;

class Rigidbody final : public Component {
public:
    float Mass() const { return mass_; }
    void SetMass(float mass);
    float Drag() const { return drag_; }
    void SetDrag(float drag);
    float AngularDrag() const { return angularDrag_; }
    void SetAngularDrag(float angularDrag);
    bool UseGravity() const { return useGravity_; }
    void SetUseGravity(bool useGravity);
    bool IsKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool kinematic);
    const BodyConstraints& Constraints() const { return constraints_; }
    void SetConstraints(const BodyConstraints& constraints);

    // Zero while the component is not enabled and active.
    Vec3 Velocity() const;
    void SetVelocity(const Vec3& velocity);
    Vec3 AngularVelocity() const; // radians per second
    void SetAngularVelocity(const Vec3& velocity);

    // The body's pose (the Transform's while the component is not enabled and active).
    Vec3 Position() const;
    Quat Rotation() const;

    void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    void MovePosition(const Vec3& position);
    void MoveRotation(const Quat& rotation);

    // Sleep stops the body (a zero velocity set afterwards keeps it asleep); contact with a
    // moving body, a force, a non-zero velocity or a move wakes it.
    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    BodyId Id() const { return id_; }

    void Fields(Archive& archive) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsSystem;
    PhysicsWorld* Simulation() const;
    Pose CurrentPose() const;

    float mass_ = 1.f;
    float drag_ = 0.f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    BodyConstraints constraints_;

    // Kept by PhysicsSystem.
    BodyId id_;
    Pose scenePose_; // the Transform's pose as last seen or written
    std::size_t slot_ = 0;
};

} // namespace engine
