/*
 * Runs the simulation on Bullet behind integer handles. Each body and collider record owns its
 * Bullet object, whose user index and pointer lead from a Bullet result back to the record. A
 * body's solid colliders are merged into its shape, while fixed colliders and triggers are objects
 * of their own. Changes to a collider's shape, body or trigger flag go through Unplace, the edit,
 * then Place. MoveBody and RotateBody only note targets, which the next Step uses up; the overlap
 * and ray queries then read the bounds that Step refreshed.
 */
#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <unordered_map>

namespace engine {
namespace {

// Broadphase groups. Fixed and kinematic things only meet dynamic bodies; triggers meet
// nothing in the broadphase (their overlaps are found by FindTriggerOverlaps).
constexpr int kDynamicGroup = 1;
// Single bits, because Bullet combines them into masks: two objects are paired only if each one's
// group is in the other's mask.
constexpr int kFixedGroup = 2;
constexpr int kKinematicGroup = 4;
constexpr int kTriggerGroup = 8;

// What a btCollisionObject's user index says its user pointer is.
constexpr int kColliderObject = 1;
constexpr int kBodyObject = 2;

// Lower limit for radii and half extents, so a size of zero still gives a usable shape.
constexpr float kMinExtent = 0.001f;
constexpr float kDefaultMargin = 0.04f;
// Gap left in front of a surface that a sweep met, so that the next sweep does not start in
// contact with it.
constexpr float kSweepSkin = 0.005f;
constexpr int kSlideIterations = 3;
// Shapes that merely touch, such as a box resting exactly against a trigger, do not count as
// overlapping.
constexpr float kTouchTolerance = 1e-4f;
constexpr float kLinearSleepThreshold = 0.3f;
constexpr float kAngularSleepThreshold = 0.5f;

btVector3 ToBt(const Vec3& v) { return btVector3(v.x, v.y, v.z); }
Vec3 FromBt(const btVector3& v) { return Vec3(v.x(), v.y(), v.z()); }
btQuaternion ToBt(const Quat& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
// The Quat constructor takes w first, while btQuaternion takes it last.
Quat FromBt(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }
// Bullet expects unit rotations; normalizing here removes the drift that composed rotations
// collect.
btTransform ToBt(const Pose& p) { return btTransform(ToBt(glm::normalize(p.rotation)), ToBt(p.position)); }
Pose FromBt(const btTransform& t) { return Pose{FromBt(t.getOrigin()), FromBt(t.getRotation())}; }

std::unique_ptr<btCollisionShape> MakeShape(const ShapeSize& s) {
    switch (s.kind) {
    case ShapeKind::Sphere:
        return std::make_unique<btSphereShape>(std::max(s.radius, kMinExtent));
    case ShapeKind::Capsule: {
        const float radius = std::max(s.radius, kMinExtent);
        // Height 2 with radius 0.5 leaves a middle part of 1. A height below twice the radius
        // gives 0, which makes the capsule a sphere of that radius.
        const float between = std::max(s.height - 2.f * radius, 0.f); // Bullet counts the cylinder part only
        if (s.direction == 0) return std::make_unique<btCapsuleShapeX>(radius, between);
        if (s.direction == 2) return std::make_unique<btCapsuleShapeZ>(radius, between);
        return std::make_unique<btCapsuleShape>(radius, between);
    }
    case ShapeKind::Box:
    default: {
        // Bullet takes half extents. An edge of 1 gives 0.5 and the full margin of 0.04; an edge
        // of 0.1 gives 0.05 and a margin of 0.01.
        const Vec3 half = glm::max(glm::abs(s.size) * 0.5f, Vec3(kMinExtent));
        auto box = std::make_unique<btBoxShape>(ToBt(half));
        // The margin lies inside the box; keep it small next to thin boxes.
        box->setMargin(std::min(kDefaultMargin, 0.2f * std::min({half.x, half.y, half.z})));
        return box;
    }
    }
}

// Whether two shapes overlap by more than a touch. GJK on the shapes' cores tells it
// without the cost of a penetration depth: the margins (a sphere's or capsule's radius, a
// box's rounding) are added afterwards.
bool Overlaps(const btCollisionShape& a, const btTransform& ta, const btCollisionShape& b, const btTransform& tb) {
    // The casts rely on MakeShape, which builds only convex shapes.
    const auto& ca = static_cast<const btConvexShape&>(a);
    const auto& cb = static_cast<const btConvexShape&>(b);
    btGjkEpaSolver2::sResults result;
    // No distance is found when the cores themselves intersect, and that is an overlap too.
    if (!btGjkEpaSolver2::Distance(&ca, ta, &cb, tb, tb.getOrigin() - ta.getOrigin(), result)) return true;
    // Two spheres of radius 0.5 have points as cores. With centres 0.9 apart, 0.9 is below 0.9999
    // and they overlap; at 1.0 they only touch.
    return result.distance < ca.getMargin() + cb.getMargin() - kTouchTolerance;
}

} // namespace

// --- records ---------------------------------------------------------------

struct BodyRecord;

// While the collider has a body, settings.pose is relative to that body; otherwise it is a world
// pose. Bullet and the body lists hold plain pointers to the record and its shape, so the record
// must be unplaced before it is erased.
struct ColliderRecord {
    ColliderId id;
    ColliderSettings settings;
    std::unique_ptr<btCollisionShape> shape;
    // Fixed colliders and triggers: their object in the world. Solid colliders of a body
    // are part of the body's shape; theirs stays outside the world until they leave it.
    std::unique_ptr<btCollisionObject> object;
    // Set by Place and cleared by Unplace; settings.body is the handle it was looked up from.
    BodyRecord* body = nullptr;
    bool inWorld = false;
};

// The solids are kept in the same order as the compound's children, because a ray hit on the body
// reports just a child index.
struct BodyRecord {
    BodyId id;
    BodySettings settings;
    std::unique_ptr<btRigidBody> rigid;
    std::unique_ptr<btCompoundShape> compound;
    std::vector<ColliderRecord*> colliders; // attached, in id order
    std::vector<ColliderRecord*> solids;    // the shape's children, in order
    // Targets wait here until the next Step, which applies and clears them; a second request
    // before that replaces the first.
    std::optional<Vec3> moveTarget;
    std::optional<Quat> rotateTarget;
    // The velocity given for this step's move alone, so that Step can take it off again
    // afterwards.
    Vec3 moveVelocity{0.f};
    bool movedThisStep = false;
    // Lets Step report a body that fell asleep during the step, whose last bit of motion would
    // otherwise not reach the scene.
    bool awakeBeforeStep = false;
};

ColliderRecord* AsCollider(const btCollisionObject* o) {
    return o->getUserIndex() == kColliderObject ? static_cast<ColliderRecord*>(o->getUserPointer()) : nullptr;
}
BodyRecord* AsBody(const btCollisionObject* o) {
    return o->getUserIndex() == kBodyObject ? static_cast<BodyRecord*>(o->getUserPointer()) : nullptr;
}

// The world uses the four objects declared before it, so it must be built after them and destroyed
// before them. The records come later still and go first, which is why the PhysicsWorld destructor
// takes their objects out of the world beforehand.
struct PhysicsWorld::Impl {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    btEmptyShape emptyShape;

    // Ids start at 1 because 0 stands for no body or collider.
    std::uint32_t nextBodyId = 1;
    std::uint32_t nextColliderId = 1;
    std::unordered_map<std::uint32_t, std::unique_ptr<BodyRecord>> bodies;
    std::unordered_map<std::uint32_t, std::unique_ptr<ColliderRecord>> colliders;
    std::vector<BodyRecord*> bodyOrder;         // by id
    std::vector<ColliderRecord*> triggerOrder;  // by id

    Impl() {
        world.setGravity(btVector3(0.f, -9.81f, 0.f));
        // Only awake objects get new bounds each step; everything we move by hand is
        // refreshed where it is moved.
        world.setForceUpdateAllAabbs(false);
    }

    // Throws on an unknown handle, so callers can use the reference without a check.
    BodyRecord& Body(BodyId id) const {
        auto it = bodies.find(id.value);
        if (it == bodies.end()) throw std::out_of_range("PhysicsWorld: unknown body");
        return *it->second;
    }
    ColliderRecord& Collider(ColliderId id) const {
        auto it = colliders.find(id.value);
        if (it == colliders.end()) throw std::out_of_range("PhysicsWorld: unknown collider");
        return *it->second;
    }

    btTransform WorldTransform(const ColliderRecord& c) const {
        if (c.body) return c.body->rigid->getWorldTransform() * ToBt(c.settings.pose);
        return ToBt(c.settings.pose);
    }

    // --- collider placement: every change takes a collider out and puts it back ---

    void Unplace(ColliderRecord& c) {
        // Undoes Place according to the settings the collider was placed with. The trigger flag is
        // read here, so it may change only after this call; otherwise the body would not be
        // rebuilt or triggerOrder would keep the record.
        if (c.inWorld) {
            world.removeCollisionObject(c.object.get());
            c.inWorld = false;
        }
        if (c.body) {
            auto& list = c.body->colliders;
            // Removed from the list first, so that RebuildBody no longer picks it up and the body
            // lets go of its shape.
            list.erase(std::remove(list.begin(), list.end(), &c), list.end());
            BodyRecord* body = c.body;
            c.body = nullptr;
            if (!c.settings.trigger) RebuildBody(*body);
        }
        if (c.settings.trigger) std::erase(triggerOrder, &c);
    }

    void Place(ColliderRecord& c) {
        // Expects the collider to be unplaced, with its settings and shape up to date.
        c.body = c.settings.body ? &Body(c.settings.body) : nullptr;
        btCollisionObject& o = *c.object;
        o.setCollisionShape(c.shape.get());
        o.setFriction(c.settings.friction);
        o.setRestitution(c.settings.bounciness);
        if (c.body) {
            auto& list = c.body->colliders;
            // Sorted by id, so a collider that is taken out and put back gets its old position: 5
            // returns between 3 and 7. That keeps the child order, and the solid that sets the
            // material, independent of the order of changes.
            list.insert(std::upper_bound(list.begin(), list.end(), &c, [](auto* a, auto* b) { return a->id < b->id; }), &c);
        }
        // Needs c.body, set above, since the pose of an attached collider is relative to it.
        o.setWorldTransform(WorldTransform(c));
        if (c.settings.trigger) {
            // A trigger is a static object even on a moving body; FollowBody carries it along.
            o.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
            AddFixedObject(o, kTriggerGroup, 0);
            c.inWorld = true;
            triggerOrder.insert(std::upper_bound(triggerOrder.begin(), triggerOrder.end(), &c,
                                                 [](auto* a, auto* b) { return a->id < b->id; }),
                                &c);
        } else if (c.body) {
            // Only the body goes into the world for this collider. inWorld stays false, which
            // tells the queries not to use this object's transform.
            o.setCollisionFlags(0);
            RebuildBody(*c.body);
        } else {
            o.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
            AddFixedObject(o, kFixedGroup, kDynamicGroup);
            c.inWorld = true;
        }
    }

    void AddFixedObject(btCollisionObject& o, int group, int mask) {
        world.addCollisionObject(&o, group, mask);
        // Fixed things never need new bounds unless moved, and asleep they are skipped.
        o.setActivationState(ISLAND_SLEEPING);
        world.updateSingleAabb(&o);
    }

    void MoveFixedObject(ColliderRecord& c) {
        // Also called for objects outside the world, which have no bounds to refresh.
        c.object->setWorldTransform(WorldTransform(c));
        if (c.inWorld) world.updateSingleAabb(c.object.get());
    }

    void FollowBody(BodyRecord& b) {
        // Solid colliders are part of the body's shape and move with it; triggers are separate
        // objects and would stay behind.
        for (ColliderRecord* c : b.colliders)
            if (c->settings.trigger) MoveFixedObject(*c);
    }

    // --- bodies ---

    void RebuildBody(BodyRecord& b) {
        // Gives the body a new shape, mass and collision group from its current colliders. It
        // leaves the world meanwhile, because Bullet fixes group and mask when a body is added and
        // keeps contacts computed with the old shape.
        btRigidBody& rigid = *b.rigid;
        const bool wasInWorld = rigid.isInWorld();
        const int activation = rigid.getActivationState();
        if (wasInWorld) world.removeRigidBody(&rigid);

        b.solids.clear();
        for (ColliderRecord* c : b.colliders)
            if (!c->settings.trigger) b.solids.push_back(c);

        btCollisionShape* shape = &emptyShape;
        std::unique_ptr<btCompoundShape> compound;
        // A single collider exactly at the body's origin can be used directly. Each other case,
        // even one collider with an offset, needs a compound to hold the poses.
        if (b.solids.size() == 1 && b.solids[0]->settings.pose == Pose{}) {
            shape = b.solids[0]->shape.get();
        } else if (!b.solids.empty()) {
            compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.solids.size()));
            for (ColliderRecord* c : b.solids) compound->addChildShape(ToBt(c->settings.pose), c->shape.get());
            shape = compound.get();
        }
        rigid.setCollisionShape(shape);
        b.compound = std::move(compound); // the old compound goes only after the body stopped using it

        // Both need the new solids list, and the inertia is computed from the shape set just
        // above.
        ApplyMaterial(b);
        ApplyMass(b);
        int group = kDynamicGroup, mask = kDynamicGroup | kFixedGroup | kKinematicGroup;
        // A body without solid colliders still falls and moves, but it meets nothing: it has no
        // contact response and an empty mask.
        if (b.solids.empty()) {
            rigid.setCollisionFlags(rigid.getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
            group = kTriggerGroup;
            mask = 0;
        } else {
            rigid.setCollisionFlags(rigid.getCollisionFlags() & ~btCollisionObject::CF_NO_CONTACT_RESPONSE);
            if (b.settings.kind == BodyKind::Kinematic) {
                group = kKinematicGroup;
                mask = kDynamicGroup;
            }
        }
        world.addRigidBody(&rigid, group, mask);
        ApplyGravity(b);
        // Adding a massless (kinematic) body puts it to sleep; keep the state it had.
        if (wasInWorld) rigid.forceActivationState(activation);
        world.updateSingleAabb(&rigid);
    }

    void ApplyMaterial(BodyRecord& b) {
        // Bullet keeps one friction and one restitution for a whole body, so the solid with the
        // lowest id speaks for all of them.
        const ColliderRecord* first = b.solids.empty() ? nullptr : b.solids.front();
        b.rigid->setFriction(first ? first->settings.friction : 0.6f);
        b.rigid->setRestitution(first ? first->settings.bounciness : 0.f);
    }

    void ApplyMass(BodyRecord& b) {
        btRigidBody& rigid = *b.rigid;
        if (b.settings.kind == BodyKind::Kinematic) {
            // Bullet treats a mass of zero as immovable, which is what a kinematic body is to the
            // solver.
            rigid.setMassProps(0.f, btVector3(0.f, 0.f, 0.f));
            rigid.setCollisionFlags(rigid.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        } else {
            // A dynamic body must keep some mass; with 0 Bullet would make it static.
            const float mass = std::max(b.settings.mass, 1e-4f);
            btVector3 inertia(0.f, 0.f, 0.f);
            const btCollisionShape* shape = rigid.getCollisionShape();
            // The empty shape gives no useful inertia, so the first trigger's shape stands in, and
            // with no collider at all a ball does: mass 2 gives 0.2 about each axis.
            if (b.solids.empty()) {
                auto trigger = std::find_if(b.colliders.begin(), b.colliders.end(), [](auto* c) { return c->settings.trigger; });
                shape = trigger != b.colliders.end() ? (*trigger)->shape.get() : nullptr;
            }
            if (shape) shape->calculateLocalInertia(mass, inertia);
            else inertia = btVector3(1.f, 1.f, 1.f) * (0.1f * mass); // a ball of half a metre
            rigid.setMassProps(mass, inertia);
            rigid.setCollisionFlags(rigid.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        }
        const BodyConstraints& k = b.settings.constraints;
        // A factor of 0 cancels what forces and impulses do along or about that axis; 1 leaves it
        // as it is.
        rigid.setLinearFactor(btVector3(k.freezePositionX ? 0.f : 1.f, k.freezePositionY ? 0.f : 1.f, k.freezePositionZ ? 0.f : 1.f));
        rigid.setAngularFactor(btVector3(k.freezeRotationX ? 0.f : 1.f, k.freezeRotationY ? 0.f : 1.f, k.freezeRotationZ ? 0.f : 1.f));
        rigid.setDamping(b.settings.linearDamping, b.settings.angularDamping);
        rigid.updateInertiaTensor();
    }

    void ApplyGravity(BodyRecord& b) {
        btRigidBody& rigid = *b.rigid;
        if (b.settings.useGravity) {
            // The flag decides whether Bullet hands the world's gravity to this body when the body
            // is added or the gravity changes, so it has to agree with the value set here.
            rigid.setFlags(rigid.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
            rigid.setGravity(world.getGravity());
        } else {
            rigid.setFlags(rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
            rigid.setGravity(btVector3(0.f, 0.f, 0.f));
        }
    }

    // The argument forces activation, which Bullet otherwise skips for static and kinematic
    // objects.
    void Activate(BodyRecord& b) { b.rigid->activate(true); }

    // --- moves ---

    // Casts the body's solid shapes from `from` along `delta`, sliding along what they meet.
    // Only fixed and kinematic colliders stop the sweep; dynamic bodies are pushed by the solver.
    Vec3 SweepAndSlide(const BodyRecord& b, const btTransform& from, Vec3 delta) const;

    void ApplyPendingMove(BodyRecord& b, float dt) {
        // Turns the noted targets into motion for the coming step. A dynamic body takes its
        // rotation at once and its move as a velocity, so the solver can still push against it; a
        // kinematic body is put at its target directly.
        btRigidBody& rigid = *b.rigid;
        btTransform t = rigid.getWorldTransform();
        if (b.rotateTarget) {
            t.setRotation(ToBt(glm::normalize(*b.rotateTarget)));
            if (b.settings.kind == BodyKind::Dynamic) {
                rigid.setWorldTransform(t);
                rigid.setInterpolationWorldTransform(t);
            }
        }
        if (b.settings.kind == BodyKind::Kinematic) {
            if (b.moveTarget) t.setOrigin(ToBt(*b.moveTarget));
            // The interpolation transform is left at the old pose on purpose: Bullet derives the
            // velocity of a kinematic body from the difference between the two.
            rigid.setWorldTransform(t); // the step turns the change into velocity
            b.movedThisStep = true;
        } else if (b.moveTarget) {
            const Vec3 allowed = SweepAndSlide(b, t, *b.moveTarget - FromBt(t.getOrigin()));
            const Vec3 factor = FromBt(rigid.getLinearFactor());
            // Chosen so that one step covers the allowed path: 0.1 in a step of 0.02 gives a speed
            // of 5. Frozen axes are multiplied by 0.
            b.moveVelocity = allowed / dt * factor;
            // Of the old velocity only the part along gravity survives, so the move sets the
            // sideways speed without stopping a fall.
            rigid.setLinearVelocity(ToBt(b.moveVelocity + AlongGravity(FromBt(rigid.getLinearVelocity()))));
        }
        // Sleeping objects are left out of the step, so the body has to be awake for the move to
        // take effect.
        Activate(b);
        world.updateSingleAabb(&rigid);
        FollowBody(b);
    }

    // The part of a velocity along gravity (falling keeps going while walking).
    Vec3 AlongGravity(const Vec3& v) const {
        const Vec3 g = FromBt(world.getGravity());
        const float len2 = glm::dot(g, g);
        // With gravity (0,-9.81,0), a velocity of (3,-4,0) gives (0,-4,0). Without gravity there
        // is no such direction, and the test avoids dividing by zero.
        return len2 > 0.f ? g * (glm::dot(v, g) / len2) : Vec3(0.f);
    }
};

namespace {

// Collects the nearest blocking hit of one swept shape. The direction passed in has unit length,
// so the dot product in addSingleResult does not depend on how far the sweep goes.
struct SweepCallback : btCollisionWorld::ConvexResultCallback {
    const BodyRecord* self;
    btVector3 motion;
    btVector3 hitNormal{0.f, 0.f, 0.f};

    SweepCallback(const BodyRecord* body, const btVector3& direction) : self(body), motion(direction) {}

    // Replaces Bullet's group and mask test with the rules for walking bodies: triggers and
    // dynamic bodies let the sweep through.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (const ColliderRecord* c = AsCollider(o)) {
            if (c->settings.trigger) return false;
            // Fixed colliders of the body's own group do not block it. Group 0 means no group and
            // matches nothing.
            const std::uint64_t group = self->colliders.empty() ? 0 : self->colliders.front()->settings.group;
            return group == 0 || c->settings.group != group;
        }
        if (const BodyRecord* b = AsBody(o))
            return b != self && b->settings.kind == BodyKind::Kinematic && !b->solids.empty();
        return false;
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        // Normals may arrive in the space of the object hit, while motion is in world space, so
        // they are turned first.
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                         : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // Surfaces we slide along or move away from (the floor under a walker) do not stop it.
        if (n.dot(motion) > -0.01f) return m_closestHitFraction;
        if (r.m_hitFraction < m_closestHitFraction) {
            m_closestHitFraction = r.m_hitFraction;
            hitNormal = n;
        }
        return m_closestHitFraction;
    }
};

} // namespace

// Returns the displacement that is free, not the end position. Each pass goes up to the nearest
// hit and turns the remaining motion along that surface; what is left after the last pass is
// dropped. The rotation stays the same throughout.
Vec3 PhysicsWorld::Impl::SweepAndSlide(const BodyRecord& b, const btTransform& from, Vec3 delta) const {
    btTransform at = from;
    for (int i = 0; i < kSlideIterations; ++i) {
        const float length = glm::length(delta);
        // Also ends the loop when the slide has used up the motion, before a division by a length
        // near zero.
        if (length < 1e-6f) break;
        const Vec3 direction = delta / length;
        float fraction = 1.f;
        btVector3 normal(0.f, 0.f, 0.f);
        // The shapes move as one rigid group, so the one that is stopped first limits them all.
        for (const ColliderRecord* c : b.solids) {
            if (!c->shape->isConvex()) continue;
            const btTransform start = at * ToBt(c->settings.pose);
            btTransform end = start;
            end.setOrigin(start.getOrigin() + ToBt(delta));
            SweepCallback sweep(&b, ToBt(direction));
            world.convexSweepTest(static_cast<const btConvexShape*>(c->shape.get()), start, end, sweep);
            if (sweep.m_closestHitFraction < fraction) {
                fraction = sweep.m_closestHitFraction;
                normal = sweep.hitNormal;
            }
        }
        // Nothing in the way: the whole remaining motion is taken.
        if (fraction >= 1.f) {
            at.setOrigin(at.getOrigin() + ToBt(delta));
            break;
        }
        // Kept at zero or above, since a hit closer than the skin would otherwise move the body
        // backwards.
        const float travel = std::max(0.f, fraction * length - kSweepSkin);
        at.setOrigin(at.getOrigin() + ToBt(direction * travel));
        const Vec3 rest = delta - direction * travel;
        // A fraction below 1 came with a normal from the callback, so this is not a zero vector.
        const Vec3 n = glm::normalize(FromBt(normal));
        // Removes the part that points into the surface. Moving (1,0,1) into a wall with normal
        // (-1,0,0) at fraction 0.5 leaves about (0.5,0,0.5), which becomes (0,0,0.5) along the
        // wall.
        delta = rest - n * glm::dot(rest, n);
    }
    return FromBt(at.getOrigin() - from.getOrigin());
}

// --- PhysicsWorld ------------------------------------------------------------

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}

PhysicsWorld::~PhysicsWorld() {
    // Take everything out of the Bullet world before the records go.
    for (auto& [id, c] : impl_->colliders)
        if (c->inWorld) impl_->world.removeCollisionObject(c->object.get());
    for (auto& [id, b] : impl_->bodies)
        if (b->rigid->isInWorld()) impl_->world.removeRigidBody(b->rigid.get());
}

void PhysicsWorld::SetGravity(const Vec3& gravity) { impl_->world.setGravity(ToBt(gravity)); }
Vec3 PhysicsWorld::Gravity() const { return FromBt(impl_->world.getGravity()); }

BodyId PhysicsWorld::CreateBody(const BodySettings& settings) {
    auto record = std::make_unique<BodyRecord>();
    BodyRecord& b = *record;
    b.id = BodyId{impl_->nextBodyId++};
    b.settings = settings;
    // Mass 1 and the empty shape are placeholders to construct with; RebuildBody below sets the
    // real values.
    btRigidBody::btRigidBodyConstructionInfo info(1.f, nullptr, &impl_->emptyShape);
    b.rigid = std::make_unique<btRigidBody>(info);
    b.rigid->setUserPointer(&b);
    b.rigid->setUserIndex(kBodyObject);
    b.rigid->setSleepingThresholds(kLinearSleepThreshold, kAngularSleepThreshold);
    const btTransform t = ToBt(settings.pose);
    b.rigid->setWorldTransform(t);
    b.rigid->setInterpolationWorldTransform(t);
    // The map owns the record from here on. The reference b stays valid, because the record itself
    // does not move with its unique_ptr.
    impl_->bodies.emplace(b.id.value, std::move(record));
    impl_->bodyOrder.push_back(&b);
    impl_->RebuildBody(b);
    if (settings.kind == BodyKind::Dynamic) b.rigid->forceActivationState(ACTIVE_TAG);
    return b.id;
}

void PhysicsWorld::DestroyBody(BodyId id) {
    BodyRecord& b = impl_->Body(id);
    // Read before the body goes, to turn its colliders' relative poses into world poses.
    const btTransform bodyTransform = b.rigid->getWorldTransform();
    // A copy, because Unplace removes entries from b.colliders during the loop.
    const auto attached = b.colliders;
    for (ColliderRecord* c : attached) {
        impl_->Unplace(*c);
        // For an unrotated body at (5,0,0), a collider at (1,0,0) becomes a fixed one at (6,0,0).
        c->settings.pose = FromBt(bodyTransform * ToBt(c->settings.pose));
        c->settings.body = BodyId{};
        impl_->Place(*c);
    }
    if (b.rigid->isInWorld()) impl_->world.removeRigidBody(b.rigid.get());
    std::erase(impl_->bodyOrder, &b);
    // Keeps the list of moved bodies from naming one that no longer exists.
    std::erase(moved_, id);
    impl_->bodies.erase(id.value);
}

bool PhysicsWorld::HasBody(BodyId id) const { return impl_->bodies.count(id.value) != 0; }

void PhysicsWorld::SetBodyKind(BodyId id, BodyKind kind) {
    BodyRecord& b = impl_->Body(id);
    if (b.settings.kind == kind) return;
    b.settings.kind = kind;
    // Motion and pending targets belong to the old kind and are dropped, so the body starts the
    // new kind at rest.
    b.rigid->setLinearVelocity(btVector3(0.f, 0.f, 0.f));
    b.rigid->setAngularVelocity(btVector3(0.f, 0.f, 0.f));
    b.moveTarget.reset();
    b.rotateTarget.reset();
    impl_->RebuildBody(b);
    if (kind == BodyKind::Dynamic) b.rigid->forceActivationState(ACTIVE_TAG);
    b.rigid->setInterpolationWorldTransform(b.rigid->getWorldTransform());
}

BodyKind PhysicsWorld::GetBodyKind(BodyId id) const { return impl_->Body(id).settings.kind; }

void PhysicsWorld::SetMass(BodyId id, float mass) {
    BodyRecord& b = impl_->Body(id);
    b.settings.mass = mass;
    impl_->ApplyMass(b);
}

void PhysicsWorld::SetDamping(BodyId id, float linear, float angular) {
    BodyRecord& b = impl_->Body(id);
    b.settings.linearDamping = linear;
    b.settings.angularDamping = angular;
    b.rigid->setDamping(linear, angular);
}

void PhysicsWorld::SetUseGravity(BodyId id, bool useGravity) {
    BodyRecord& b = impl_->Body(id);
    b.settings.useGravity = useGravity;
    impl_->ApplyGravity(b);
}

void PhysicsWorld::SetConstraints(BodyId id, const BodyConstraints& constraints) {
    BodyRecord& b = impl_->Body(id);
    b.settings.constraints = constraints;
    // ApplyMass also sets the linear and angular factors that carry the constraints.
    impl_->ApplyMass(b);
}

Pose PhysicsWorld::GetBodyPose(BodyId id) const { return FromBt(impl_->Body(id).rigid->getWorldTransform()); }

void PhysicsWorld::TeleportBody(BodyId id, const Pose& pose) {
    BodyRecord& b = impl_->Body(id);
    const btTransform t = ToBt(pose);
    b.rigid->setWorldTransform(t);
    // Both transforms jump together; otherwise Bullet would read the jump of a kinematic body as a
    // velocity. The velocity of a dynamic body is kept.
    b.rigid->setInterpolationWorldTransform(t);
    impl_->world.updateSingleAabb(b.rigid.get());
    impl_->FollowBody(b);
}

void PhysicsWorld::MoveBody(BodyId id, const Vec3& position) { impl_->Body(id).moveTarget = position; }
void PhysicsWorld::RotateBody(BodyId id, const Quat& rotation) { impl_->Body(id).rotateTarget = rotation; }

Vec3 PhysicsWorld::GetLinearVelocity(BodyId id) const { return FromBt(impl_->Body(id).rigid->getLinearVelocity()); }

void PhysicsWorld::SetLinearVelocity(BodyId id, const Vec3& velocity) {
    BodyRecord& b = impl_->Body(id);
    // A kinematic body gets its velocity from its moves, so a value set here has no place.
    if (b.settings.kind == BodyKind::Kinematic) return;
    b.rigid->setLinearVelocity(ToBt(velocity));
    // Setting zero does not wake a sleeping body.
    if (velocity != Vec3(0.f)) impl_->Activate(b);
}

Vec3 PhysicsWorld::GetAngularVelocity(BodyId id) const { return FromBt(impl_->Body(id).rigid->getAngularVelocity()); }

void PhysicsWorld::SetAngularVelocity(BodyId id, const Vec3& velocity) {
    BodyRecord& b = impl_->Body(id);
    if (b.settings.kind == BodyKind::Kinematic) return;
    // Takes out the spin about frozen axes, which setting a velocity directly would let through.
    b.rigid->setAngularVelocity(ToBt(velocity) * b.rigid->getAngularFactor());
    if (velocity != Vec3(0.f)) impl_->Activate(b);
}

void PhysicsWorld::AddForce(BodyId id, const Vec3& force, ForceMode mode) {
    BodyRecord& b = impl_->Body(id);
    if (b.settings.kind == BodyKind::Kinematic) return;
    btRigidBody& rigid = *b.rigid;
    // The same lower limit as in ApplyMass, so that the mass multiplied in here cancels the one
    // Bullet divides by: VelocityChange of 2 at mass 4 is an impulse of 8 and adds a speed of 2.
    const float mass = std::max(b.settings.mass, 1e-4f);
    switch (mode) {
    case ForceMode::Force: rigid.applyCentralForce(ToBt(force)); break;
    case ForceMode::Acceleration: rigid.applyCentralForce(ToBt(force * mass)); break;
    case ForceMode::Impulse: rigid.applyCentralImpulse(ToBt(force)); break;
    case ForceMode::VelocityChange: rigid.applyCentralImpulse(ToBt(force * mass)); break;
    }
    impl_->Activate(b);
}

void PhysicsWorld::Sleep(BodyId id) {
    BodyRecord& b = impl_->Body(id);
    b.rigid->setLinearVelocity(btVector3(0.f, 0.f, 0.f));
    b.rigid->setAngularVelocity(btVector3(0.f, 0.f, 0.f));
    // A force added earlier would otherwise act when the body wakes up.
    b.rigid->clearForces();
    b.moveTarget.reset();
    b.rotateTarget.reset();
    b.rigid->forceActivationState(ISLAND_SLEEPING);
}

void PhysicsWorld::WakeUp(BodyId id) { impl_->Activate(impl_->Body(id)); }

bool PhysicsWorld::IsSleeping(BodyId id) const { return impl_->Body(id).rigid->getActivationState() == ISLAND_SLEEPING; }

ColliderId PhysicsWorld::CreateCollider(const ColliderSettings& settings) {
    // Checked before an id is used or a record made, so a failed call leaves nothing behind.
    if (settings.body) impl_->Body(settings.body); // throws for an unknown body
    auto record = std::make_unique<ColliderRecord>();
    ColliderRecord& c = *record;
    c.id = ColliderId{impl_->nextColliderId++};
    c.settings = settings;
    c.shape = MakeShape(settings.shape);
    c.object = std::make_unique<btCollisionObject>();
    c.object->setUserPointer(&c);
    c.object->setUserIndex(kColliderObject);
    impl_->colliders.emplace(c.id.value, std::move(record));
    impl_->Place(c);
    return c.id;
}

void PhysicsWorld::DestroyCollider(ColliderId id) {
    ColliderRecord& c = impl_->Collider(id);
    // The world and the body's shape still point into the record, so it is taken out before it is
    // erased.
    impl_->Unplace(c);
    impl_->colliders.erase(id.value);
}

bool PhysicsWorld::HasCollider(ColliderId id) const { return impl_->colliders.count(id.value) != 0; }

void PhysicsWorld::SetColliderShape(ColliderId id, const ShapeSize& shape) {
    ColliderRecord& c = impl_->Collider(id);
    if (c.settings.shape == shape) return;
    impl_->Unplace(c);
    c.settings.shape = shape;
    c.shape = MakeShape(shape); // safe: nothing uses the old shape once unplaced
    impl_->Place(c);
}

void PhysicsWorld::SetColliderPose(ColliderId id, const Pose& pose) {
    ColliderRecord& c = impl_->Collider(id);
    if (c.settings.pose == pose) return;
    c.settings.pose = pose;
    // A solid's pose is stored inside the body's shape, which has to be built anew. A fixed
    // collider or a trigger has its own object, and moving that is much cheaper.
    if (c.body && !c.settings.trigger) impl_->RebuildBody(*c.body);
    else impl_->MoveFixedObject(c);
}

void PhysicsWorld::SetColliderBody(ColliderId id, BodyId body, const Pose& pose) {
    ColliderRecord& c = impl_->Collider(id);
    // Looked up for its check alone: an unknown body throws here, while the collider is still in
    // place.
    if (body) impl_->Body(body);
    impl_->Unplace(c);
    c.settings.body = body;
    c.settings.pose = pose;
    impl_->Place(c);
}

void PhysicsWorld::SetColliderTrigger(ColliderId id, bool trigger) {
    ColliderRecord& c = impl_->Collider(id);
    if (c.settings.trigger == trigger) return;
    // Unplace must see the old flag and Place the new one, since the two kinds are held in
    // different ways.
    impl_->Unplace(c);
    c.settings.trigger = trigger;
    impl_->Place(c);
}

// The layer is read when a ray is cast, so nothing has to be placed again.
void PhysicsWorld::SetColliderLayer(ColliderId id, int layer) { impl_->Collider(id).settings.layer = layer; }

void PhysicsWorld::SetColliderGroup(ColliderId id, std::uint64_t group) { impl_->Collider(id).settings.group = group; }

void PhysicsWorld::SetColliderMaterial(ColliderId id, float friction, float bounciness) {
    ColliderRecord& c = impl_->Collider(id);
    c.settings.friction = friction;
    c.settings.bounciness = bounciness;
    c.object->setFriction(friction);
    c.object->setRestitution(bounciness);
    // The body takes its material from its first solid collider, so a change to another one does
    // not show.
    if (c.body) impl_->ApplyMaterial(*c.body);
}

// The reference leads into the record: it shows later changes and ends with DestroyCollider.
const ColliderSettings& PhysicsWorld::GetCollider(ColliderId id) const { return impl_->Collider(id).settings; }

Pose PhysicsWorld::GetColliderWorldPose(ColliderId id) const { return FromBt(impl_->WorldTransform(impl_->Collider(id))); }

void PhysicsWorld::Step(float dt) {
    Impl& m = *impl_;
    for (BodyRecord* b : m.bodyOrder) {
        b->movedThisStep = false;
        b->moveVelocity = Vec3(0.f);
        if (b->moveTarget || b->rotateTarget) m.ApplyPendingMove(*b, dt);
        // Taken after the pending move, which wakes the body.
        b->awakeBeforeStep = b->rigid->isActive();
    }

    // With 0 substeps Bullet makes one step of exactly dt instead of dividing time into steps of
    // its own.
    m.world.stepSimulation(dt, 0);

    moved_.clear();
    for (BodyRecord* b : m.bodyOrder) {
        btRigidBody& rigid = *b->rigid;
        // Remembered because the target is cleared next. After a move at (5,0,0), a velocity of
        // (5,-2,0) is reduced to (0,-2,0) below.
        const bool hadMove = b->moveTarget.has_value();
        b->moveTarget.reset();
        b->rotateTarget.reset();
        if (b->settings.kind == BodyKind::Kinematic) {
            // Its triggers already followed in ApplyPendingMove.
            if (b->movedThisStep) moved_.push_back(b->id);
            // A kinematic body that was not moved this step has nothing to push: rest it.
            else if (rigid.getActivationState() != ISLAND_SLEEPING) {
                rigid.setLinearVelocity(btVector3(0.f, 0.f, 0.f));
                rigid.setAngularVelocity(btVector3(0.f, 0.f, 0.f));
                rigid.forceActivationState(ISLAND_SLEEPING);
            }
            continue;
        }
        // The move lasted one step; only falling goes on.
        if (hadMove) rigid.setLinearVelocity(ToBt(m.AlongGravity(FromBt(rigid.getLinearVelocity()) - b->moveVelocity)));
        // The first test catches a body that moved and then fell asleep within this step.
        if (b->awakeBeforeStep || rigid.isActive()) {
            moved_.push_back(b->id);
            m.FollowBody(*b);
        }
    }
    // Bounds of everything that moved, for the trigger and ray queries that follow.
    m.world.updateAabbs();
}

std::vector<ColliderPair> PhysicsWorld::FindTriggerOverlaps() const {
    // Gathers candidates by their bounds; returning true from process keeps the search going.
    struct Collector : btBroadphaseAabbCallback {
        std::vector<const btCollisionObject*> found;
        bool process(const btBroadphaseProxy* proxy) override {
            found.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
            return true;
        }
    };
    Impl& m = *impl_;
    std::vector<ColliderPair> pairs;
    Collector collector;
    auto consider = [&](ColliderRecord& trigger, ColliderRecord& other) {
        if (&other == &trigger) return;
        if (other.settings.trigger) {
            // Two triggers find each other, so only the one with the lower id tests the pair: 4
            // tests 9, but 9 does not test 4.
            if (other.id < trigger.id) return; // found from the other trigger's side
            if (!trigger.body && !other.body) return;
        }
        if (trigger.settings.group != 0 && trigger.settings.group == other.settings.group) return;
        // The object of a body's solid collider is outside the world and is not moved along, so
        // its place is computed from the body.
        const btTransform otherTransform = other.inWorld ? other.object->getWorldTransform() : m.WorldTransform(other);
        if (Overlaps(*trigger.shape, trigger.object->getWorldTransform(), *other.shape, otherTransform))
            pairs.push_back(ColliderPair{std::min(trigger.id, other.id), std::max(trigger.id, other.id)});
    };

    for (ColliderRecord* trigger : m.triggerOrder) {
        btVector3 low, high;
        trigger->shape->getAabb(trigger->object->getWorldTransform(), low, high);
        collector.found.clear();
        m.broadphase.aabbTest(low, high, collector);
        for (const btCollisionObject* o : collector.found) {
            // A body is found as a whole; its solid colliders are then tested one by one, so each
            // reports its own contact.
            if (ColliderRecord* c = AsCollider(o)) consider(*trigger, *c);
            else if (BodyRecord* b = AsBody(o))
                for (ColliderRecord* solid : b->solids) consider(*trigger, *solid);
        }
    }
    // Ordered by id, since the order in which the broadphase returns objects depends on its tree.
    std::sort(pairs.begin(), pairs.end());
    pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
    return pairs;
}

namespace {

// Collects either the nearest hit or all of them. Until CastRay converts it, a hit's distance
// holds the fraction along the ray.
struct RayCallback : btCollisionWorld::RayResultCallback {
    LayerMask mask;
    TriggerHits triggers;
    bool all;
    btVector3 from, to;
    std::vector<RayHit> hits;

    RayCallback(LayerMask m, TriggerHits t, bool allHits, const btVector3& a, const btVector3& b)
        : mask(m), triggers(t), all(allHits), from(a), to(b) {}

    bool Accepts(const ColliderRecord& c) const {
        if (!(LayerBit(c.settings.layer) & mask)) return false;
        return !c.settings.trigger || triggers == TriggerHits::Collide;
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (const ColliderRecord* c = AsCollider(o)) return Accepts(*c);
        // One acceptable solid is enough to test the body; addSingleResult then checks the solid
        // that was really hit.
        if (const BodyRecord* b = AsBody(o))
            return std::any_of(b->solids.begin(), b->solids.end(), [&](auto* c) { return Accepts(*c); });
        return false;
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        const ColliderRecord* c = AsCollider(r.m_collisionObject);
        if (const BodyRecord* b = AsBody(r.m_collisionObject)) {
            std::size_t index = 0;
            // For a compound Bullet puts the child's index into m_triangleIndex. Without a
            // compound the body's only solid has index 0.
            if (b->compound && r.m_localShapeInfo) index = static_cast<std::size_t>(r.m_localShapeInfo->m_triangleIndex);
            c = index < b->solids.size() ? b->solids[index] : nullptr;
        }
        // A rejected hit leaves the fraction unchanged, so the ray goes on and can find what lies
        // behind it.
        if (!c || !Accepts(*c)) return m_closestHitFraction;
        const btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                               : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        RayHit hit{c->id, FromBt(from.lerp(to, r.m_hitFraction)), glm::normalize(FromBt(n)), r.m_hitFraction};
        m_collisionObject = r.m_collisionObject;
        // Leaving the fraction unchanged lets the ray run its full length; in the other case below
        // it is shortened, so that just nearer hits follow.
        if (all) {
            hits.push_back(hit);
            return m_closestHitFraction;
        }
        hits.assign(1, hit);
        m_closestHitFraction = r.m_hitFraction;
        return m_closestHitFraction;
    }
};

std::vector<RayHit> CastRay(const btCollisionWorld& world, const Vec3& origin, const Vec3& direction, float maxDistance,
                            LayerMask mask, TriggerHits triggers, bool all) {
    const float length = glm::length(direction);
    // Written as negated comparisons so that NaN is turned away as well as zero and negative
    // values.
    if (!(length > 1e-8f) || !(maxDistance > 0.f)) return {};
    // An infinite end point could not be used in the arithmetic, so such a ray reaches 100000
    // units.
    const float reach = std::isfinite(maxDistance) ? maxDistance : 1e5f;
    // The length of direction does not matter: (0,0,2) with a distance of 10 ends 10 units away,
    // and a hit at fraction 0.25 is reported at 2.5.
    const Vec3 end = origin + direction / length * reach;
    RayCallback callback(mask, triggers, all, ToBt(origin), ToBt(end));
    world.rayTest(ToBt(origin), ToBt(end), callback);
    for (RayHit& h : callback.hits) h.distance *= reach; // fraction to distance
    // Hits at the same distance are ordered by collider id, which keeps the result the same on
    // each run.
    std::sort(callback.hits.begin(), callback.hits.end(), [](const RayHit& a, const RayHit& b) {
        return a.distance != b.distance ? a.distance < b.distance : a.collider < b.collider;
    });
    return std::move(callback.hits);
}

} // namespace

std::optional<RayHit> PhysicsWorld::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, LayerMask mask,
                                            TriggerHits triggers) const {
    auto hits = CastRay(impl_->world, origin, direction, maxDistance, mask, triggers, false);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::vector<RayHit> PhysicsWorld::RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance, LayerMask mask,
                                             TriggerHits triggers) const {
    return CastRay(impl_->world, origin, direction, maxDistance, mask, triggers, true);
}

std::size_t PhysicsWorld::BodyCount() const { return impl_->bodies.size(); }
std::size_t PhysicsWorld::ColliderCount() const { return impl_->colliders.size(); }

} // namespace engine
