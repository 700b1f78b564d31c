#pragma once
// The simulation behind the physics components: rigid bodies and colliders in a Bullet world,
// addressed by id, with trigger overlap queries and ray casts. It knows nothing of scenes;
// PhysicsSystem keeps it in step with the game objects. Bullet stays behind this header.
//
// A collider either belongs to a body (its pose is then relative to the body and it moves
// with it) or stands on its own at a world pose (a fixed collider). A body's solid colliders
// make up its collision shape; trigger colliders never push anything and are only found by
// FindTriggerOverlaps (and by queries that ask for triggers).
//
// Moving a dynamic body with MoveBody sweeps its shape along the way and slides along fixed
// and kinematic colliders, so a walking character is stopped by walls even at high speed;
// the move lasts for one step and leaves no sideways velocity behind.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/PhysicsTypes.h"

namespace engine {

struct BodySettings {
    BodyKind kind = BodyKind::Dynamic;
    Pose pose;
    float mass = 1.f;
    float linearDamping = 0.f;
    float angularDamping = 0.05f;
    bool useGravity = true;
    BodyConstraints constraints;
};

struct ColliderSettings {
    ShapeSize shape;
    Pose pose;               // world pose; relative to `body` when it has one
    BodyId body;             // none: a fixed collider
    bool trigger = false;
    int layer = 0;
    std::uint64_t group = 0; // colliders of one nonzero group neither touch nor report each other
    float friction = 0.6f;
    float bounciness = 0.f;
};

struct RayHit {
    ColliderId collider;
    Vec3 point{0.f};
    Vec3 normal{0.f};
    float distance = 0.f;
};

// Two overlapping colliders, a < b, at least one of them a trigger.
struct ColliderPair {
    ColliderId a, b;
    auto operator<=>(const ColliderPair&) const = default;
};

class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void SetGravity(const Vec3& gravity);
    Vec3 Gravity() const;

    // --- bodies ---
    BodyId CreateBody(const BodySettings& settings);
    // Its colliders stay where they are, as fixed colliders.
    void DestroyBody(BodyId body);
    bool HasBody(BodyId body) const;

    void SetBodyKind(BodyId body, BodyKind kind); // to dynamic: the body wakes up
    BodyKind GetBodyKind(BodyId body) const;
    void SetMass(BodyId body, float mass);
    void SetDamping(BodyId body, float linear, float angular);
    void SetUseGravity(BodyId body, bool useGravity);
    void SetConstraints(BodyId body, const BodyConstraints& constraints);

    Pose GetBodyPose(BodyId body) const;
    // Puts the body there at once (no sweep, velocity and sleep state kept).
    void TeleportBody(BodyId body, const Pose& pose);
    // Moves the body to `position` / `rotation` during the next step. Kinematic bodies get the
    // velocity that takes them there, so they push dynamic bodies; dynamic bodies sweep and
    // slide (see above) and turn at once.
    void MoveBody(BodyId body, const Vec3& position);
    void RotateBody(BodyId body, const Quat& rotation);

    Vec3 GetLinearVelocity(BodyId body) const;
    void SetLinearVelocity(BodyId body, const Vec3& velocity); // non-zero wakes the body
    Vec3 GetAngularVelocity(BodyId body) const;                // radians per second
    void SetAngularVelocity(BodyId body, const Vec3& velocity);
    void AddForce(BodyId body, const Vec3& force, ForceMode mode = ForceMode::Force);

    // Sleep stops the body and clears its pending move; contact with a moving body, a
    // force, a non-zero velocity or a move wakes it.
    void Sleep(BodyId body);
    void WakeUp(BodyId body);
    bool IsSleeping(BodyId body) const;

    // --- colliders ---
    ColliderId CreateCollider(const ColliderSettings& settings);
    void DestroyCollider(ColliderId collider);
    bool HasCollider(ColliderId collider) const;

    void SetColliderShape(ColliderId collider, const ShapeSize& shape);
    void SetColliderPose(ColliderId collider, const Pose& pose); // relative to its body, if any
    void SetColliderBody(ColliderId collider, BodyId body, const Pose& pose);
    void SetColliderTrigger(ColliderId collider, bool trigger);
    void SetColliderLayer(ColliderId collider, int layer);
    void SetColliderGroup(ColliderId collider, std::uint64_t group);
    void SetColliderMaterial(ColliderId collider, float friction, float bounciness);
    const ColliderSettings& GetCollider(ColliderId collider) const;
    Pose GetColliderWorldPose(ColliderId collider) const;

    // --- simulation ---
    void Step(float dt);
    // Bodies the last step moved (dynamic ones awake, kinematic ones given a move), in id order.
    const std::vector<BodyId>& MovedBodies() const { return moved_; }

    // Every overlapping pair with at least one trigger, sorted. A trigger meets every
    // collider, whether fixed, kinematic, sleeping or moving, except those of its own group;
    // two fixed triggers never meet each other.
    std::vector<ColliderPair> FindTriggerOverlaps() const;

    // The nearest hit within maxDistance along a direction (normalised here).
    std::optional<RayHit> Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                  LayerMask mask = kAllLayers, TriggerHits triggers = TriggerHits::Ignore) const;
    // Every hit, nearest first.
    std::vector<RayHit> RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                   LayerMask mask = kAllLayers, TriggerHits triggers = TriggerHits::Ignore) const;

    std::size_t BodyCount() const;
    std::size_t ColliderCount() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::vector<BodyId> moved_;
};

} // namespace engine
