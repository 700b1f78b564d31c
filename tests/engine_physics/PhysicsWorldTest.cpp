// The Bullet world wrapper on its own: settling, walking into walls, triggers, rays.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

// One simulation step in seconds, so Run(50) covers one second of world time. The distances asked
// of MoveBody are worked out per step from it.
constexpr float kStep = 0.02f;

// The size is full edge length, not half extents: a 0.3 box is expected to rest with its centre at
// 0.15.
ShapeSize Box(Vec3 size) { return ShapeSize{ShapeKind::Box, size}; }
ShapeSize Sphere(float r) { return ShapeSize{ShapeKind::Sphere, Vec3(1.f), r}; }
// The height takes in both round caps: a capsule of 1.8 stands on the floor when its centre is at
// 0.9.
ShapeSize Capsule(float r, float h) { return ShapeSize{ShapeKind::Capsule, Vec3(1.f), r, h, 1}; }

// No body is set, so the collider belongs to none and its pose is its place in the world.
// Colliders that ride on a body are built by hand or through AddBody.
ColliderSettings Fixed(ShapeSize shape, Vec3 at, bool trigger = false, int layer = 0) {
    ColliderSettings s;
    s.shape = shape;
    s.pose.position = at;
    s.trigger = trigger;
    s.layer = layer;
    return s;
}

// googletest builds a new fixture for each test, so every TEST_F here starts with its own world
// holding just the floor. The floor's initialiser calls into world, so world must stay declared
// before it.
struct World : ::testing::Test {
    PhysicsWorld world;
    // The top face lies at y = 0: the centre is at -0.5 and half the height is 0.5. Being the
    // first collider made, it comes first in the pair lists compared below.
    ColliderId floor = world.CreateCollider(Fixed(Box({40.f, 1.f, 40.f}), {0.f, -0.5f, 0.f}));

    BodyId AddBody(ShapeSize shape, Vec3 at, BodyKind kind = BodyKind::Dynamic, ColliderId* collider = nullptr) {
        BodySettings b;
        b.kind = kind;
        b.pose.position = at;
        const BodyId id = world.CreateBody(b);
        ColliderSettings c;
        c.shape = shape;
        c.body = id;
        // Body ids differ, so each body gets a group of its own and its collider can meet those of
        // other bodies. A further collider joins the same body's group by reading this value back.
        c.group = 1000 + id.value;
        const ColliderId cid = world.CreateCollider(c);
        if (collider) *collider = cid;
        return id;
    }
    void Run(int steps) {
        for (int i = 0; i < steps; ++i) world.Step(kStep);
    }
};

TEST_F(World, ThrownBodyComesToRestOnTheFloorAndSleeps) {
    const BodyId piece = AddBody(Box(Vec3(0.3f)), {0.f, 1.f, 0.f});
    world.AddForce(piece, {1.5f, 2.f, 0.5f}, ForceMode::Impulse);
    // Checked early, after 0.4 s, while the effect of the impulse can be told apart from the final
    // resting place.
    Run(20);
    EXPECT_GT(world.GetBodyPose(piece).position.x, 0.2f) << "the impulse throws it";
    Run(400);
    EXPECT_TRUE(world.IsSleeping(piece));
    // Half of the 0.3 edge is 0.15, the centre height of a box lying flat on the floor at 0.
    EXPECT_NEAR(world.GetBodyPose(piece).position.y, 0.15f, 0.03f);
    EXPECT_LT(glm::length(world.GetLinearVelocity(piece)), 0.05f);
    EXPECT_TRUE(world.MovedBodies().empty()) << "a sleeping body is not reported as moved";
}

TEST_F(World, WalkingBodyIsStoppedByAThinWallEvenWhenFast) {
    // The wall is 0.1 thick around z = 2, so its near face is at 1.95.
    world.CreateCollider(Fixed(Box({10.f, 3.f, 0.1f}), {0.f, 1.5f, 2.f}));
    BodySettings settings;
    settings.pose.position = {0.f, 0.9f, 0.f};
    settings.constraints = BodyConstraints::FreezeRotation();
    const BodyId player = world.CreateBody(settings);
    ColliderSettings capsule;
    capsule.shape = Capsule(0.4f, 1.8f);
    capsule.body = player;
    world.CreateCollider(capsule);

    // At 25 a step asks for 25 * 0.02 = 0.5, five times the wall's thickness, so a move that only
    // looked at its end point could land on the far side. At 3 a step is 0.06.
    for (const float speed : {3.f, 25.f}) {
        // Each speed starts from the same place; without this the second pass would begin at the
        // wall.
        world.TeleportBody(player, Pose{{0.f, 0.9f, 0.f}});
        for (int i = 0; i < 100; ++i) {
            // The target is taken from where the body really is, so distance refused by the wall
            // does not pile up over the steps.
            const Vec3 at = world.GetBodyPose(player).position;
            world.MoveBody(player, at + Vec3(0.f, 0.f, speed * kStep));
            world.Step(kStep);
            // The near face at 1.95 less the capsule radius of 0.4 gives 1.55 for the centre, plus
            // 0.02 of tolerance. It is tested on each step so that a brief pass through the wall
            // is caught too.
            ASSERT_LT(world.GetBodyPose(player).position.z, 2.f - 0.05f - 0.4f + 0.02f) << "speed " << speed;
        }
        EXPECT_GT(world.GetBodyPose(player).position.z, 1.45f - 0.4f) << "it walks up to the wall, speed " << speed;
    }
    // Walking diagonally into the wall slides along it.
    const float x0 = world.GetBodyPose(player).position.x;
    // 25 steps of 0.05 ask for 1.25 along x. More than 1 must be covered, so the blocked z part
    // may cost only a little of the sideways motion.
    for (int i = 0; i < 25; ++i) {
        const Vec3 at = world.GetBodyPose(player).position;
        world.MoveBody(player, at + Vec3(0.05f, 0.f, 0.05f));
        world.Step(kStep);
    }
    EXPECT_GT(world.GetBodyPose(player).position.x - x0, 1.f);
    // The product clears y, leaving vertical speed out of the check.
    EXPECT_LT(glm::length(world.GetLinearVelocity(player) * Vec3(1.f, 0.f, 1.f)), 1e-4f) << "no sideways drift left behind";
    EXPECT_EQ(world.GetBodyPose(player).rotation, math::Identity()) << "rotation frozen";
}

TEST_F(World, TriggerMeetsFixedKinematicSleepingAndMovingColliders) {
    // The zone spans -2 to 2 in x and z and 0 to 4 in y. The block, the kinematic sphere and the
    // sleeping box lie inside it, the falling sphere starts above it and the last sphere stands at
    // x = 5.
    const ColliderId zone = world.CreateCollider(Fixed(Box(Vec3(4.f)), {0.f, 2.f, 0.f}, true));
    const ColliderId block = world.CreateCollider(Fixed(Box(Vec3(1.f)), {1.f, 0.5f, 0.f}));
    ColliderId kinematic, sleeping, moving, outside;
    AddBody(Sphere(0.2f), {-1.f, 1.f, 0.f}, BodyKind::Kinematic, &kinematic);
    world.Sleep(AddBody(Box(Vec3(0.2f)), {0.f, 0.1f, 1.f}, BodyKind::Dynamic, &sleeping));
    const BodyId falling = AddBody(Sphere(0.2f), {0.f, 6.f, -1.f}, BodyKind::Dynamic, &moving);
    AddBody(Sphere(0.2f), {5.f, 0.2f, 0.f}, BodyKind::Kinematic, &outside);
    const ColliderId otherZone = world.CreateCollider(Fixed(Box(Vec3(1.f)), {0.5f, 2.f, 0.f}, true));

    auto overlaps = [&] { return world.FindTriggerOverlaps(); };
    // The overlaps are queried afresh on each call, so answers follow the world as it is now.
    // Pairs hold the smaller id first, hence min and max: the caller may name the two in either
    // order.
    auto has = [&](ColliderId a, ColliderId b) {
        const auto pairs = overlaps();
        return std::find(pairs.begin(), pairs.end(), ColliderPair{std::min(a, b), std::max(a, b)}) != pairs.end();
    };
    EXPECT_TRUE(has(zone, block));
    EXPECT_TRUE(has(zone, kinematic));
    EXPECT_TRUE(has(zone, sleeping));
    EXPECT_FALSE(has(zone, moving)) << "still above the zone";
    EXPECT_FALSE(has(zone, outside));
    EXPECT_FALSE(has(zone, otherZone)) << "two fixed triggers never meet";
    EXPECT_FALSE(has(zone, floor)) << "the floor's top face only touches the zone's bottom face";

    Run(40);
    // Confirms that the sphere has dropped below the zone's top face at 4 before the overlap is
    // expected.
    EXPECT_LT(world.GetBodyPose(falling).position.y, 4.f);
    EXPECT_TRUE(has(zone, moving)) << "falling into the zone";
    // Unlike otherZone, this collider has a body, which is what lets two triggers form a pair.
    world.SetColliderTrigger(sleeping, true);
    EXPECT_TRUE(has(zone, sleeping)) << "a trigger-trigger pair with a body still counts";
}

TEST_F(World, CollidersOfOneGroupNeverReportEachOther) {
    ColliderId body;
    const BodyId player = AddBody(Capsule(0.4f, 1.8f), {0.f, 0.9f, 0.f}, BodyKind::Dynamic, &body);
    ColliderSettings sphere;
    sphere.shape = Sphere(1.5f);
    sphere.body = player;
    sphere.trigger = true;
    // Sharing the group is the point of the test: the sphere encloses the capsule's centre, so in
    // another group the two would add a third pair.
    sphere.group = world.GetCollider(body).group;
    const ColliderId collect = world.CreateCollider(sphere);
    const ColliderId piece = world.CreateCollider(Fixed(Box(Vec3(0.2f)), {1.f, 0.1f, 0.f}));

    const auto pairs = world.FindTriggerOverlaps();
    ASSERT_EQ(pairs.size(), 2u); // the floor and the piece
    // The list is ordered by id: the floor's pair comes first, and collect was made before piece,
    // so it is the smaller id here. Creating them in another order would change this expectation.
    EXPECT_EQ(pairs[1], (ColliderPair{collect, piece}));
    // The trigger follows its body.
    world.TeleportBody(player, Pose{{10.f, 0.9f, 0.f}});
    // x = 10 is still over the floor, which reaches to 20, but far from the piece at 1. No Step
    // lies between the teleport and the query, so the new pose must count at once.
    EXPECT_EQ(world.FindTriggerOverlaps(), (std::vector<ColliderPair>{{floor, collect}}));
}

TEST_F(World, RaycastHitsOnlyItsLayersNearestFirst) {
    // Along the ray the front faces come at z = 0.5 for the zone, 1.5 for the wall, 2.5 for
    // nearBlock, 4.2 for the sphere and 5.5 for farBlock. They are created in a different order,
    // so the sorting by distance is really exercised.
    const ColliderId nearBlock = world.CreateCollider(Fixed(Box(Vec3(1.f)), {0.f, 0.5f, 3.f}, false, 5));
    const ColliderId farBlock = world.CreateCollider(Fixed(Box(Vec3(1.f)), {0.f, 0.5f, 6.f}, false, 5));
    const ColliderId wall = world.CreateCollider(Fixed(Box(Vec3(1.f)), {0.f, 0.5f, 2.f}, false, 2));
    const ColliderId zone = world.CreateCollider(Fixed(Box(Vec3(1.f)), {0.f, 0.5f, 1.f}, true, 5));
    ColliderId piece;
    AddBody(Sphere(0.3f), {0.f, 0.5f, 4.5f}, BodyKind::Kinematic, &piece);
    world.SetColliderLayer(piece, 5);

    const Vec3 from{0.f, 0.5f, 0.f}, forward{0.f, 0.f, 1.f};
    const auto blocks = world.RaycastAll(from, forward, 10.f, LayerBit(5));
    // The zone is on layer 5 as well, yet is not counted: triggers are left out unless the call
    // asks for them.
    ASSERT_EQ(blocks.size(), 3u);
    EXPECT_EQ(blocks[0].collider, nearBlock);
    // The block's centre at 3 less half its edge gives 2.5; the normal points back towards the
    // ray's start.
    EXPECT_NEAR(blocks[0].distance, 2.5f, 1e-3f);
    EXPECT_NEAR(blocks[0].normal.z, -1.f, 1e-3f);
    EXPECT_EQ(blocks[1].collider, piece);
    EXPECT_EQ(blocks[2].collider, farBlock);

    EXPECT_EQ(world.Raycast(from, forward, 10.f)->collider, wall) << "all layers: the wall comes first";
    EXPECT_EQ(world.Raycast(from, forward, 10.f, kAllLayers, TriggerHits::Collide)->collider, zone);
    // The reach of 2.4 ends just short of the face at 2.5.
    EXPECT_FALSE(world.Raycast(from, forward, 2.4f, LayerBit(5)).has_value()) << "out of reach";
    EXPECT_FALSE(world.Raycast(from, forward, 10.f, LayerBit(7)).has_value());
}

TEST_F(World, KinematicMovePushesADynamicBody) {
    const BodyId pusher = AddBody(Box(Vec3(1.f)), {-2.f, 0.5f, 0.f}, BodyKind::Kinematic);
    const BodyId crate = AddBody(Box(Vec3(0.5f)), {0.f, 0.25f, 0.f});
    // Lets the crate settle before the push, so its later motion comes from the pusher.
    Run(10);
    for (int i = 0; i < 50; ++i) {
        world.MoveBody(pusher, world.GetBodyPose(pusher).position + Vec3(2.f * kStep, 0.f, 0.f));
        world.Step(kStep);
    }
    EXPECT_NEAR(world.GetBodyPose(pusher).position.x, 0.f, 1e-4f);
    // 50 moves of 0.04 bring the pusher from -2 to 0 and its front face to 0.5. The crate's half
    // edge of 0.25 then puts its centre at 0.75 or beyond; 0.7 leaves some slack.
    EXPECT_GT(world.GetBodyPose(crate).position.x, 0.7f);
    Run(5);
    EXPECT_TRUE(world.IsSleeping(pusher)) << "a kinematic body rests when nobody moves it";
}

TEST_F(World, SwitchingKindKeepsTheColliderAndWakesADynamicBody) {
    ColliderId collider;
    const BodyId piece = AddBody(Box(Vec3(0.3f)), {0.f, 2.f, 0.f}, BodyKind::Kinematic, &collider);
    Run(20);
    // Exact equality is meant: the height of an unmoved kinematic body must not change even by
    // rounding.
    EXPECT_EQ(world.GetBodyPose(piece).position.y, 2.f) << "kinematic: no gravity";
    world.SetBodyKind(piece, BodyKind::Dynamic);
    EXPECT_FALSE(world.IsSleeping(piece));
    Run(50);
    EXPECT_NEAR(world.GetBodyPose(piece).position.y, 0.15f, 0.03f);
    EXPECT_TRUE(world.HasCollider(collider));
}

// Builds and runs the same scene twice in separate worlds and compares the final poses as raw
// bytes, so a difference in the last bit of one float fails.
TEST(PhysicsWorldDeterminism, SameInputsGiveTheSameBits) {
    auto simulate = [] {
        PhysicsWorld world;
        world.CreateCollider(Fixed(Box({20.f, 1.f, 20.f}), {0.f, -0.5f, 0.f}));
        std::vector<BodyId> bodies;
        for (int i = 0; i < 30; ++i) {
            BodySettings b;
            // The bodies start 0.4 apart in height and cycle through five x positions, so they
            // fall onto one another and make many contacts. For i = 7 the start is x = 0.2, y =
            // 3.3.
            b.pose.position = {0.1f * static_cast<float>(i % 5), 0.5f + 0.4f * static_cast<float>(i), 0.f};
            bodies.push_back(world.CreateBody(b));
            ColliderSettings c;
            c.shape = i % 2 ? Box(Vec3(0.3f)) : Sphere(0.2f);
            c.body = bodies.back();
            world.CreateCollider(c);
            world.AddForce(bodies.back(), {0.3f, 0.f, 0.2f * static_cast<float>(i % 3)}, ForceMode::Impulse);
        }
        for (int i = 0; i < 200; ++i) world.Step(kStep);
        std::vector<Pose> poses;
        for (BodyId b : bodies) poses.push_back(world.GetBodyPose(b));
        return poses;
    };
    const auto a = simulate();
    const auto b = simulate();
    ASSERT_EQ(a.size(), b.size());
    EXPECT_EQ(std::memcmp(a.data(), b.data(), a.size() * sizeof(Pose)), 0);
}

} // namespace
} // namespace engine
