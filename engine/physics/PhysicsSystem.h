#pragma once
// The physics module in the frame loop. Each physics step (after the components'
// FixedUpdate) it
//   1. takes the scene into the simulation: bodies whose Transform was moved by hand are
//      put there, fixed colliders follow their Transforms, changed sizes and flags count;
//   2. steps the simulation by the fixed step (0.02 s);
//   3. writes the poses of the bodies that moved back to their Transforms;
//   4. computes the trigger contacts from the overlaps at that moment and calls
//      OnTriggerEnter / OnTriggerStay / OnTriggerExit(other collider) on every enabled and
//      active component of both colliders' objects: exits first, then enters, then stays.
//
// A trigger reports every collider it overlaps, fixed, kinematic, sleeping or moving, and
// other triggers unless both are fixed; colliders that move with the same Rigidbody (or
// stand on the same object without one) never report each other. Switching a collider
// between solid and trigger keeps its contacts: no new enter.
//
// Disabling a collider, deactivating its object or destroying it ends its contacts at
// once (even in the middle of another trigger callback): every contact whose enter was
// reported gets its exit right then, on the components that are still enabled and active
// (the other object's, and the collider's own object's when only the collider was
// disabled); an inactive object's components hear nothing. A contact whose enter was not
// delivered yet ends silently. The game relies on this:
//   - zones see the player leave when the player's object is switched off, while the
//     player's own components, being off, keep what they knew;
//   - the player sees a zone end when the zone's trigger is switched off under it (an
//     entrance or a lift closed while the player stands in it is no longer pending);
//   - a piece whose collider is switched off as it is picked up leaves the pick-up range
//     and the mining reach; a destroyed block leaves the reach;
//   - a push-out trigger destroyed under the player ends with an exit.
// A collider enabled again starts afresh: it enters what it overlaps at the next physics
// step, from the positions at that moment; an object switched off, on and moved within
// one frame thus exits where it was and enters only where it ends up.
//
// Same inputs, same results: trigger events go out in the order in which the colliders
// were enabled, and nothing depends on addresses or hash order.
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/System.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/TriggerTracker.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct RaycastHit {
    Collider* collider = nullptr; // alive at least until the end of the frame
    Vec3 point{0.f};
    Vec3 normal{0.f};
    float distance = 0.f;

    Transform& GetTransform() const;
    GameObject& GetGameObject() const;
    Rigidbody* AttachedRigidbody() const;
};

class PhysicsSystem final : public System {
public:
    PhysicsSystem();
    ~PhysicsSystem() override;

    void FixedStep(float dt) override;
    void OnSceneClearing() override;

    // The nearest hit on a collider whose object's layer is in `mask`.
    std::optional<RaycastHit> Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                      LayerMask mask = kAllLayers, TriggerHits triggers = TriggerHits::Ignore) const;
    // Every hit, nearest first.
    std::vector<RaycastHit> RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                       LayerMask mask = kAllLayers, TriggerHits triggers = TriggerHits::Ignore) const;

    void SetGravity(const Vec3& gravity) { world_.SetGravity(gravity); }
    Vec3 Gravity() const { return world_.Gravity(); }

    PhysicsWorld& Simulation() { return world_; }
    const PhysicsWorld& Simulation() const { return world_; }
    std::size_t TriggerContactCount() const { return tracker_.PairCount(); }

    // Bookkeeping of the components (from their OnEnable / OnDisable and setters).
    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void Refresh(Collider& collider);
    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);
    // Puts the body where its Transform is, when that was moved by hand since the last step.
    void TakeBodyFromScene(Rigidbody& body);

private:
    struct Placement;
    Placement Place(const Collider& collider, const Rigidbody* body) const;
    Rigidbody* FindBody(const Collider& collider, const Rigidbody* except = nullptr) const;
    void Reattach(Collider& collider, const Rigidbody* except = nullptr);
    void WriteBodyToScene(Rigidbody& body);
    void RaiseTriggerEvents();
    void Deliver(TriggerPhase phase, Collider& a, Collider& b, const ColliderPair* pair = nullptr);
    Collider* ColliderOf(ColliderId id) const;
    RaycastHit ToHit(const RayHit& hit) const;

    PhysicsWorld world_;
    TriggerTracker tracker_;
    std::vector<Collider*> colliders_; // enabled and active; Collider::slot_ is the index
    std::vector<Rigidbody*> bodies_;   // likewise, Rigidbody::slot_
    std::unordered_map<std::uint32_t, Collider*> collidersById_;
    std::unordered_map<std::uint32_t, Rigidbody*> bodiesById_;
    bool clearing_ = false; // scene teardown: no callbacks
};

} // namespace engine
