/*
 * Keeps the scene's Rigidbody and Collider components in step with the simulation in PhysicsWorld.
 * FixedStep takes in Transforms changed by hand, steps, writes moved bodies back and then raises
 * the trigger callbacks. The components remember what was last exchanged (scenePose_ and the sent
 * values), so only differences reach the simulation. A component's id is empty until Register and
 * again after Unregister, and the other steps rely on that to tell whether it takes part.
 */
#include "engine/physics/PhysicsSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// Position, rotation and scale composed from the local values up the hierarchy. Computed
// the same way every time, so an unchanged hierarchy gives the same bits and a pose we
// wrote and read back does not count as a move.
struct Trs {
    Vec3 position{0.f};
    Quat rotation = math::Identity();
    Vec3 scale{1.f};
};

Trs Compose(const Trs& parent, const Transform& t) {
    // Scale acts first, then rotation, then the offset: under an unrotated parent at (1,0,0) with
    // scale 2, a child at local (3,0,0) lands at (7,0,0). Scales multiply axis by axis, so a
    // turned child under an uneven scale is not sheared.
    return Trs{parent.position + parent.rotation * (parent.scale * t.LocalPosition()), parent.rotation * t.LocalRotation(),
               parent.scale * t.LocalScale()};
}

Trs WorldTrs(const Transform& t) { return Compose(t.Parent() ? WorldTrs(*t.Parent()) : Trs{}, t); }

// `t` relative to its ancestor `root` (in root's unscaled local space).
Trs RelativeTrs(const Transform& t, const Transform& root) {
    // The root contributes nothing of its own, not even its scale; Place multiplies that in
    // afterwards.
    if (&t == &root || !t.Parent()) return Trs{};
    return Compose(RelativeTrs(*t.Parent(), root), t);
}

ShapeSize Scaled(ShapeSize s, const Vec3& scale) {
    // A mirrored object has a negative scale, but its collider still needs positive sizes.
    const Vec3 a = glm::abs(scale);
    switch (s.kind) {
    case ShapeKind::Box: s.size *= a; break;
    case ShapeKind::Sphere: s.radius *= std::max({a.x, a.y, a.z}); break;
    case ShapeKind::Capsule: {
        // With direction 1, radius 0.5, height 2 and scale (1,3,2), the height becomes 6 and the
        // radius 0.5 * max(2, 1) = 1.
        const int d = std::clamp(s.direction, 0, 2);
        s.height *= a[d];
        s.radius *= std::max(a[(d + 1) % 3], a[(d + 2) % 3]);
        break;
    }
    }
    return s;
}

// Going through 32 unsigned bits stops a negative instance id from being sign-extended, and the
// added 1 keeps the result away from 0, which PhysicsWorld reads as "no group".
std::uint64_t GroupOf(const GameObject& o) { return static_cast<std::uint64_t>(static_cast<std::uint32_t>(o.GetInstanceID())) + 1; }

} // namespace

struct PhysicsSystem::Placement {
    ShapeSize shape;
    Pose pose;
};

Transform& RaycastHit::GetTransform() const { return collider->GetTransform(); }
GameObject& RaycastHit::GetGameObject() const { return collider->GetGameObject(); }
Rigidbody* RaycastHit::AttachedRigidbody() const { return collider->AttachedRigidbody(); }

PhysicsSystem::PhysicsSystem() = default;
PhysicsSystem::~PhysicsSystem() = default;

// --- the step ------------------------------------------------------------------

void PhysicsSystem::FixedStep(float dt) {
    // Exits were held back only while the old scene was torn down; from this step on they are
    // delivered again.
    clearing_ = false;
    for (Rigidbody* body : bodies_) TakeBodyFromScene(*body);
    for (Collider* collider : colliders_) Refresh(*collider);
    world_.Step(dt);
    for (BodyId id : world_.MovedBodies()) {
        // A body made directly through Simulation() has no component here, so its id is not found
        // and it is skipped.
        auto it = bodiesById_.find(id.value);
        if (it != bodiesById_.end()) WriteBodyToScene(*it->second);
    }
    RaiseTriggerEvents();
}

void PhysicsSystem::OnSceneClearing() { clearing_ = true; }

void PhysicsSystem::TakeBodyFromScene(Rigidbody& body) {
    const Trs w = WorldTrs(body.GetTransform());
    const Pose pose{w.position, w.rotation};
    // The comparison is exact. It holds for a body that only the simulation moved, because
    // WriteBodyToScene stored the pose in the same composed form.
    if (pose == body.scenePose_) return;
    world_.TeleportBody(body.id_, pose);
    body.scenePose_ = pose;
}

void PhysicsSystem::WriteBodyToScene(Rigidbody& body) {
    const Pose pose = world_.GetBodyPose(body.id_);
    Transform& t = body.GetTransform();
    t.SetPositionAndRotation(pose.position, pose.rotation);
    // Read back rather than stored as simulated: going through the parent's local space can change
    // the last bits, and the next step would take that difference for a move by hand.
    const Trs w = WorldTrs(t);
    body.scenePose_ = Pose{w.position, w.rotation};
}

void PhysicsSystem::RaiseTriggerEvents() {
    struct Pending {
        TriggerPhase phase;
        ColliderPair pair;
        Ref<Collider> a, b;
    };
    // All events are turned into Refs before the first callback runs, since a callback may destroy
    // a collider that a later event names.
    const auto events = tracker_.Update(world_.FindTriggerOverlaps());
    std::vector<Pending> pending;
    pending.reserve(events.size());
    for (const TriggerEvent& e : events)
        pending.push_back({e.phase, e.pair, Ref<Collider>(ColliderOf(e.pair.a)), Ref<Collider>(ColliderOf(e.pair.b))});

    // Callbacks may switch colliders off or on: a contact that ended meanwhile is skipped
    // (its exit, if it owed one, was raised when it ended).
    for (const Pending& p : pending) {
        if (p.phase != TriggerPhase::Exit && !tracker_.IsCurrent(p.pair)) continue;
        Collider* a = p.a.Get();
        Collider* b = p.b.Get();
        if (!a || !b) continue;
        // Marked before the callbacks, so that a collider disabled halfway through its own enter
        // still owes an exit.
        if (p.phase == TriggerPhase::Enter) tracker_.MarkEntered(p.pair);
        Deliver(p.phase, *a, *b, &p.pair);
    }
}

void PhysicsSystem::Deliver(TriggerPhase phase, Collider& a, Collider& b, const ColliderPair* pair) {
    // An enter or stay is no longer news once a callback has ended the contact.
    auto ended = [&] { return pair && phase != TriggerPhase::Exit && !tracker_.IsCurrent(*pair); };
    // Notifies the components on self's object about other. Deliver runs it for both sides, a's
    // object first.
    auto notify = [phase, &ended](Collider& self, Collider& other) {
        GameObject& object = self.GetGameObject();
        if (!object.ActiveInHierarchy()) return;
        // Collected up front, because a callback may add or remove components while the object's
        // list would still be iterated.
        std::vector<Ref<Component>> targets;
        for (const auto& c : object.Components())
            if (c->IsActiveAndEnabled() && !c->IsDestroyPending()) targets.emplace_back(c.get());
        const Ref<Collider> otherRef(other);
        for (const auto& ref : targets) {
            Component* target = ref.Get();
            Collider* o = otherRef.Get();
            // Checked before each callback: once one component has ended the contact, the
            // remaining ones do not hear of the enter or stay.
            if (ended()) return;
            if (!target || !o || !target->IsActiveAndEnabled()) continue;
            switch (phase) {
            case TriggerPhase::Enter: target->OnTriggerEnter(*o); break;
            case TriggerPhase::Stay: target->OnTriggerStay(*o); break;
            case TriggerPhase::Exit: target->OnTriggerExit(*o); break;
            }
        }
    };
    const Ref<Collider> aRef(a), bRef(b);
    notify(a, b);
    Collider* second = bRef.Get();
    Collider* first = aRef.Get();
    // The first round may have destroyed either collider, so both are looked up again.
    if (second && first) notify(*second, *first);
}

// --- colliders -------------------------------------------------------------------

PhysicsSystem::Placement PhysicsSystem::Place(const Collider& collider, const Rigidbody* body) const {
    // The frame in which the collider's pose is given: the body's unscaled space if it has a body,
    // otherwise the world. The simulated body has no scale, so the object's scale goes into the
    // offsets: with body scale 2, a child at local (1,0,0) sits at (2,0,0). The body's own
    // position stays out, so moving the body leaves this result unchanged.
    Trs frame;
    if (body) {
        const Trs relative = RelativeTrs(collider.GetTransform(), body->GetTransform());
        const Vec3 bodyScale = WorldTrs(body->GetTransform()).scale;
        frame = Trs{relative.position * bodyScale, relative.rotation, relative.scale * bodyScale};
    } else {
        frame = WorldTrs(collider.GetTransform());
    }
    return Placement{Scaled(collider.LocalShape(), frame.scale),
                     Pose{frame.position + frame.rotation * (collider.Center() * frame.scale), frame.rotation}};
}

Rigidbody* PhysicsSystem::FindBody(const Collider& collider, const Rigidbody* except) const {
    // Starts at the collider's own object. A body without an id is not registered, so the search
    // passes it and goes on to the next one above.
    for (const Transform* t = &collider.GetTransform(); t; t = t->Parent()) {
        Rigidbody* body = t->GetGameObject().GetComponent<Rigidbody>();
        if (body && body != except && body->id_) return body;
    }
    return nullptr;
}

void PhysicsSystem::Register(Collider& c) {
    if (c.id_) return;
    Rigidbody* body = FindBody(c);
    const Placement p = Place(c, body);
    ColliderSettings s;
    s.shape = p.shape;
    s.pose = p.pose;
    s.body = body ? body->id_ : BodyId{};
    s.trigger = c.isTrigger_;
    s.layer = c.GetGameObject().Layer();
    // Colliders of one body share the body object's group and therefore do not report each other;
    // without a body the collider's own object sets the group.
    s.group = GroupOf(body ? body->GetGameObject() : c.GetGameObject());
    s.friction = c.friction_;
    s.bounciness = c.bounciness_;
    c.id_ = world_.CreateCollider(s);
    c.body_ = body;
    c.parent_ = c.GetTransform().Parent();
    // Remembering exactly what was sent keeps the next Refresh from sending it again.
    c.sentShape_ = p.shape;
    c.sentPose_ = p.pose;
    c.sentLayer_ = s.layer;
    c.sentTrigger_ = s.trigger;
    c.sentFriction_ = s.friction;
    c.sentBounciness_ = s.bounciness;
    c.slot_ = colliders_.size();
    colliders_.push_back(&c);
    collidersById_[c.id_.value] = &c;
}

void PhysicsSystem::Unregister(Collider& c) {
    if (!c.id_) return;
    const ColliderId id = c.id_;
    // Taken out of the tracker before any callback runs; the pairs returned are the contacts that
    // still need an exit.
    const auto owed = tracker_.Remove(id);
    world_.DestroyCollider(id);
    collidersById_.erase(id.value);
    // The last entry fills the gap, which avoids shifting the list but changes its order. If c is
    // itself the last entry, it is written onto itself and then popped.
    colliders_[c.slot_] = colliders_.back();
    colliders_[c.slot_]->slot_ = c.slot_;
    colliders_.pop_back();
    // Cleared before the exits go out, so a callback that disables this collider again returns at
    // once and one that enables it registers it afresh.
    c.id_ = ColliderId{};
    c.body_ = nullptr;
    if (clearing_) return;
    for (const ColliderPair& pair : owed) {
        Collider* other = ColliderOf(pair.a == id ? pair.b : pair.a);
        if (!other) continue;
        if (pair.a == id) Deliver(TriggerPhase::Exit, c, *other);
        else Deliver(TriggerPhase::Exit, *other, c);
    }
}

void PhysicsSystem::Refresh(Collider& c) {
    if (!c.id_) return;
    // A new parent can mean another body. Reattach also updates the sent shape and pose, so the
    // comparisons below find just what is still different.
    if (c.GetTransform().Parent() != c.parent_) Reattach(c);
    const Placement p = Place(c, c.body_);
    if (p.shape != c.sentShape_) {
        world_.SetColliderShape(c.id_, p.shape);
        c.sentShape_ = p.shape;
    }
    if (p.pose != c.sentPose_) {
        world_.SetColliderPose(c.id_, p.pose);
        c.sentPose_ = p.pose;
    }
    const int layer = c.GetGameObject().Layer();
    if (layer != c.sentLayer_) {
        world_.SetColliderLayer(c.id_, layer);
        c.sentLayer_ = layer;
    }
    if (c.isTrigger_ != c.sentTrigger_) {
        world_.SetColliderTrigger(c.id_, c.isTrigger_);
        c.sentTrigger_ = c.isTrigger_;
    }
    if (c.friction_ != c.sentFriction_ || c.bounciness_ != c.sentBounciness_) {
        world_.SetColliderMaterial(c.id_, c.friction_, c.bounciness_);
        c.sentFriction_ = c.friction_;
        c.sentBounciness_ = c.bounciness_;
    }
}

void PhysicsSystem::Reattach(Collider& c, const Rigidbody* except) {
    Rigidbody* body = FindBody(c, except);
    const Placement p = Place(c, body);
    // Group, shape and body change together, since all three depend on which body was found: the
    // shape takes in the scale and the pose is relative to the body.
    world_.SetColliderGroup(c.id_, GroupOf(body ? body->GetGameObject() : c.GetGameObject()));
    world_.SetColliderShape(c.id_, p.shape);
    world_.SetColliderBody(c.id_, body ? body->id_ : BodyId{}, p.pose);
    c.body_ = body;
    c.parent_ = c.GetTransform().Parent();
    c.sentShape_ = p.shape;
    c.sentPose_ = p.pose;
}

Collider* PhysicsSystem::ColliderOf(ColliderId id) const {
    auto it = collidersById_.find(id.value);
    return it == collidersById_.end() ? nullptr : it->second;
}

// --- bodies ------------------------------------------------------------------------

void PhysicsSystem::Register(Rigidbody& body) {
    if (body.id_) return;
    const Trs w = WorldTrs(body.GetTransform());
    BodySettings s;
    s.kind = body.isKinematic_ ? BodyKind::Kinematic : BodyKind::Dynamic;
    s.pose = Pose{w.position, w.rotation};
    s.mass = body.mass_;
    s.linearDamping = body.drag_;
    s.angularDamping = body.angularDrag_;
    s.useGravity = body.useGravity_;
    s.constraints = body.constraints_;
    body.id_ = world_.CreateBody(s);
    // The body already starts at this pose, so the first step sees no move by hand.
    body.scenePose_ = s.pose;
    body.slot_ = bodies_.size();
    bodies_.push_back(&body);
    bodiesById_[body.id_.value] = &body;
    // Colliders below it that were fixed (or moved with a body higher up) now move with it.
    for (Collider* c : body.GetGameObject().GetComponentsInChildren<Collider>())
        if (c->id_ && FindBody(*c) != c->body_) Reattach(*c);
}

void PhysicsSystem::Unregister(Rigidbody& body) {
    if (!body.id_) return;
    const BodyId id = body.id_;
    world_.DestroyBody(id); // its colliders stay where they are, as fixed ones
    bodiesById_.erase(id.value);
    bodies_[body.slot_] = bodies_.back();
    bodies_[body.slot_]->slot_ = body.slot_;
    bodies_.pop_back();
    // Cleared before the loop below, so that FindBody passes this body over and finds one higher
    // up or none.
    body.id_ = BodyId{};
    for (Collider* c : colliders_)
        if (c->body_ == &body) Reattach(*c);
}

// --- queries -----------------------------------------------------------------------

RaycastHit PhysicsSystem::ToHit(const RayHit& hit) const {
    return RaycastHit{ColliderOf(hit.collider), hit.point, hit.normal, hit.distance};
}

std::optional<RaycastHit> PhysicsSystem::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, LayerMask mask,
                                                 TriggerHits triggers) const {
    const auto hit = world_.Raycast(origin, direction, maxDistance, mask, triggers);
    if (!hit) return std::nullopt;
    return ToHit(*hit);
}

std::vector<RaycastHit> PhysicsSystem::RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                                  LayerMask mask, TriggerHits triggers) const {
    std::vector<RaycastHit> hits;
    for (const RayHit& h : world_.RaycastAll(origin, direction, maxDistance, mask, triggers)) hits.push_back(ToHit(h));
    return hits;
}

} // namespace engine
