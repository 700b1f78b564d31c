/*
 * Forwards body settings, velocities and moves to the physics simulation, reaching it through the
 * world's PhysicsSystem. OnEnable registers the component there and OnDisable unregisters it; in
 * between, id_ names the body that calls refer to. Settings such as mass and drag are stored in
 * members first, so they hold even when there is no body to pass them to. Velocities, forces,
 * moves and sleep are not stored here: without a body, setting them does nothing and reading them
 * gives zero or false.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsSystem.h"

namespace engine {

// Null when there is no body id or no PhysicsSystem. Callers test the result before using it,
// which makes their calls harmless on a disabled component.
PhysicsWorld* Rigidbody::Simulation() const {
    if (!id_) return nullptr;
    PhysicsSystem* physics = GetWorld().GetSystem<PhysicsSystem>();
    return physics ? &physics->Simulation() : nullptr;
}

void Rigidbody::SetMass(float mass) {
    mass_ = mass;
    if (auto* w = Simulation()) w->SetMass(id_, mass);
}

void Rigidbody::SetDrag(float drag) {
    drag_ = drag;
    // SetDamping takes both drags at once, so each of the two setters sends the other's stored
    // value along unchanged.
    if (auto* w = Simulation()) w->SetDamping(id_, drag_, angularDrag_);
}

void Rigidbody::SetAngularDrag(float angularDrag) {
    angularDrag_ = angularDrag;
    if (auto* w = Simulation()) w->SetDamping(id_, drag_, angularDrag_);
}

void Rigidbody::SetUseGravity(bool useGravity) {
    useGravity_ = useGravity;
    if (auto* w = Simulation()) w->SetUseGravity(id_, useGravity);
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    isKinematic_ = kinematic;
    if (auto* w = Simulation()) w->SetBodyKind(id_, kinematic ? BodyKind::Kinematic : BodyKind::Dynamic);
}

void Rigidbody::SetConstraints(const BodyConstraints& constraints) {
    constraints_ = constraints;
    if (auto* w = Simulation()) w->SetConstraints(id_, constraints);
}

Vec3 Rigidbody::Velocity() const {
    auto* w = Simulation();
    return w ? w->GetLinearVelocity(id_) : Vec3(0.f);
}

void Rigidbody::SetVelocity(const Vec3& velocity) {
    if (auto* w = Simulation()) w->SetLinearVelocity(id_, velocity);
}

Vec3 Rigidbody::AngularVelocity() const {
    auto* w = Simulation();
    return w ? w->GetAngularVelocity(id_) : Vec3(0.f);
}

void Rigidbody::SetAngularVelocity(const Vec3& velocity) {
    if (auto* w = Simulation()) w->SetAngularVelocity(id_, velocity);
}

Pose Rigidbody::CurrentPose() const {
    // Without a body the Transform is the only source of a pose.
    if (!id_) return Pose{GetTransform().Position(), GetTransform().Rotation()};
    PhysicsSystem& physics = GetWorld().GetOrAddSystem<PhysicsSystem>();
    // A Transform moved by hand since the last step counts at once, so that a move
    // computed from Position() starts where the object is.
    physics.TakeBodyFromScene(const_cast<Rigidbody&>(*this));
    return physics.Simulation().GetBodyPose(id_);
}

Vec3 Rigidbody::Position() const { return CurrentPose().position; }

Quat Rigidbody::Rotation() const { return CurrentPose().rotation; }

void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
    if (auto* w = Simulation()) w->AddForce(id_, force, mode);
}

void Rigidbody::MovePosition(const Vec3& position) {
    if (auto* w = Simulation()) w->MoveBody(id_, position);
}

void Rigidbody::MoveRotation(const Quat& rotation) {
    if (auto* w = Simulation()) w->RotateBody(id_, rotation);
}

void Rigidbody::Sleep() {
    if (auto* w = Simulation()) w->Sleep(id_);
}

void Rigidbody::WakeUp() {
    if (auto* w = Simulation()) w->WakeUp(id_);
}

bool Rigidbody::IsSleeping() const {
    auto* w = Simulation();
    return w && w->IsSleeping(id_);
}

// The archive works on the members directly, so no setter runs and nothing is sent to the
// simulation from here.
void Rigidbody::Fields(Archive& a) {
    a("mass", mass_);
    a("drag", drag_);
    a("angularDrag", angularDrag_);
    a("useGravity", useGravity_);
    a("isKinematic", isKinematic_);
    a("constraints", constraints_);
}

void Rigidbody::OnEnable() { GetWorld().GetOrAddSystem<PhysicsSystem>().Register(*this); }

void Rigidbody::OnDisable() {
    // Looks the system up without adding it, so disabling never creates a PhysicsSystem just to
    // leave it.
    if (PhysicsSystem* physics = GetWorld().GetSystem<PhysicsSystem>()) physics->Unregister(*this);
}

} // namespace engine
