// The physics components in the frame loop: trigger callbacks, walking into walls,
// settling pieces, layers and run-time changes.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine {
namespace {

// The tests count on one physics step per tick of this length: nine ticks inside a zone, for
// example, must give one enter and eight stays.
constexpr float kFrame = 0.02f;

// Writes "enter other", "stay other", "exit other" for each callback it gets.
struct TriggerLog : Component {
    // Kept in the order of arrival and for all partners together, so a test can compare the whole
    // sequence and not just the counts.
    std::vector<std::string> events;
    void OnTriggerEnter(Collider& other) override { events.push_back("enter " + other.GetGameObject().Name()); }
    void OnTriggerStay(Collider& other) override { events.push_back("stay " + other.GetGameObject().Name()); }
    void OnTriggerExit(Collider& other) override { events.push_back("exit " + other.GetGameObject().Name()); }
    int Count(const std::string& e) const { return static_cast<int>(std::count(events.begin(), events.end(), e)); }
};

// Walks its body along `velocity` in every physics step, or rests it when the velocity is zero.
struct Walker : Component {
    Vec3 velocity{0.f};
    // The zero case has to leave before LookRotation, which has no direction to work with for a
    // zero vector. Sleeping the body again in every idle step also stops a push from building up
    // into drift.
    void FixedUpdate() override {
        Rigidbody& body = *GetComponent<Rigidbody>();
        if (velocity == Vec3(0.f)) {
            body.Sleep();
            return;
        }
        body.MoveRotation(math::LookRotation(velocity));
        // The target is one step's travel ahead: 4 m/s over 0.02 s is 0.08 m. Walking by
        // MovePosition lets walls stop the body, which setting the Transform would not do.
        body.MovePosition(body.Position() + velocity * GetTime().fixedDeltaTime);
    }
};

// A floor and helpers to put zones, a walking player and pieces on it.
struct Yard {
    // Must stay first: the two references below are initialised from it in the order of
    // declaration.
    World world;
    Scene& scene = world.GetScene();
    PhysicsSystem& physics = world.GetOrAddSystem<PhysicsSystem>();

    // The floor's centre at -0.5 with a height of 1 puts its top at y = 0. A 0.3 m piece therefore
    // rests at y = 0.15, and the 1.8 m player stands at 0.9.
    Yard() {
        GameObject& floor = scene.CreateObject("Floor");
        floor.GetTransform().SetPosition({0.f, -0.5f, 0.f});
        floor.AddComponent<BoxCollider>().SetSize({60.f, 1.f, 60.f});
    }

    // A trigger box without a Rigidbody, so it stays where it is put and other bodies move into
    // it. The scene owns the object; callers end it with Destroy.
    GameObject& Zone(const std::string& name, Vec3 at, Vec3 size = Vec3(2.f)) {
        GameObject& o = scene.CreateObject(name);
        o.GetTransform().SetPosition(at);
        auto& box = o.AddComponent<BoxCollider>();
        box.SetSize(size);
        box.SetIsTrigger(true);
        o.AddComponent<TriggerLog>();
        return o;
    }
    GameObject& Player(Vec3 at) {
        GameObject& o = scene.CreateObject("Player");
        o.GetTransform().SetPosition(at);
        auto& capsule = o.AddComponent<CapsuleCollider>();
        capsule.SetRadius(0.4f);
        capsule.SetHeight(1.8f);
        auto& body = o.AddComponent<Rigidbody>();
        // Keeps contacts from tipping the capsule over; the Walker's MoveRotation still turns it.
        body.SetConstraints(BodyConstraints::FreezeRotation());
        o.AddComponent<Walker>();
        o.AddComponent<TriggerLog>();
        return o;
    }
    // A kinematic piece stays where it is put, even in the air, while the default one falls. It
    // carries no TriggerLog, so a test that wants to read its events has to add one.
    GameObject& Piece(const std::string& name, Vec3 at, bool kinematic = false) {
        GameObject& o = scene.CreateObject(name);
        o.GetTransform().SetPosition(at);
        o.AddComponent<BoxCollider>().SetSize(Vec3(0.3f));
        o.AddComponent<Rigidbody>().SetIsKinematic(kinematic);
        return o;
    }
    // Dereferences without a check, so the object must have a TriggerLog.
    static TriggerLog& Log(GameObject& o) { return *o.GetComponent<TriggerLog>(); }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) world.Tick(kFrame);
    }
};

// Each test gets a world of its own through the Yard base. testing::Test has a member called Run
// too, so the using-declaration is needed to make the plain name mean the yard's.
struct Physics : ::testing::Test, Yard {
    using Yard::Run;
};

TEST_F(Physics, TriggerReportsEnterOnceStayWhileInsideExitOnce) {
    GameObject& zone = Zone("Zone", {0.f, 1.f, 3.f});
    GameObject& player = Player({0.f, 0.9f, 0.f});
    player.GetComponent<Walker>()->velocity = {0.f, 0.f, 4.f};
    int stepsInside = 0;
    for (int i = 0; i < 75; ++i) {
        world.Tick(kFrame);
        const float z = player.GetTransform().Position().z;
        // The zone spans z from 2 to 4 and the capsule reaches 0.4 m either way, so they overlap
        // while the player's centre is between 1.6 and 4.4. The small margin leaves out steps in
        // which they merely touch.
        if (z + 0.4f > 2.f + 1e-3f && z - 0.4f < 4.f - 1e-3f) ++stepsInside;
    }
    EXPECT_GT(player.GetTransform().Position().z, 5.f) << "the walk goes through the zone";
    const TriggerLog& log = Log(zone);
    EXPECT_EQ(log.Count("enter Player"), 1);
    EXPECT_EQ(log.Count("exit Player"), 1);
    // The first step inside reports the enter in place of a stay, hence one less; the tolerance
    // covers a step at either border.
    EXPECT_NEAR(log.Count("stay Player"), stepsInside - 1, 1);
    ASSERT_FALSE(log.events.empty());
    EXPECT_EQ(log.events.front(), "enter Player");
    EXPECT_EQ(log.events.back(), "exit Player");
    EXPECT_EQ(Log(player).Count("enter Zone"), 1) << "both objects hear of it";
    EXPECT_EQ(Log(player).Count("exit Zone"), 1);
}

TEST_F(Physics, SwitchingBetweenSolidAndTriggerDoesNotReEnter) {
    GameObject& zone = Zone("Zone", {0.f, 1.f, 0.f}, Vec3(3.f));
    GameObject& piece = Piece("Piece", {0.f, 0.15f, 0.f});
    auto& collider = *piece.GetComponent<BoxCollider>();
    Run(3);
    // As a trigger nothing holds the piece up, so this phase is kept to three short steps in which
    // it cannot fall out of the zone.
    collider.SetIsTrigger(true); // the pass-through phase of a thrown piece
    Run(3);
    collider.SetIsTrigger(false);
    Run(3);
    const TriggerLog& log = Log(zone);
    EXPECT_EQ(log.Count("enter Piece"), 1);
    EXPECT_EQ(log.Count("exit Piece"), 0);
    // Nine ticks less the one that reported the enter. Neither switch may cost a stay or cause an
    // exit.
    EXPECT_EQ(log.Count("stay Piece"), 8);
    EXPECT_NEAR(piece.GetTransform().Position().y, 0.15f, 0.02f) << "solid again: it rests on the floor";
}

TEST_F(Physics, ACollidersEndInsideATriggerRaisesOneExitAndAFreshEnterLater) {
    enum class Ending { DisableCollider, DeactivateObject, DestroyObject };
    // The three ways out share one course: enter, end, one exit for the zone. The first two can be
    // undone, so they also check that coming back inside gives a second enter.
    for (Ending ending : {Ending::DisableCollider, Ending::DeactivateObject, Ending::DestroyObject}) {
        SCOPED_TRACE(static_cast<int>(ending));
        GameObject& zone = Zone("Zone", {0.f, 1.f, 0.f}, Vec3(3.f));
        GameObject& piece = Piece("Piece", {0.f, 0.15f, 0.f}, true);
        piece.AddComponent<TriggerLog>();
        Run(2);
        ASSERT_EQ(Log(zone).Count("enter Piece"), 1);
        switch (ending) {
        case Ending::DisableCollider: piece.GetComponent<BoxCollider>()->SetEnabled(false); break;
        case Ending::DeactivateObject: piece.SetActive(false); break;
        case Ending::DestroyObject: scene.Destroy(piece); break;
        }
        world.Tick(kFrame);
        EXPECT_EQ(Log(zone).Count("exit Piece"), 1);
        if (ending == Ending::DisableCollider) {
            EXPECT_EQ(Log(piece).Count("exit Zone"), 1) << "the object itself is still active";
            piece.GetComponent<BoxCollider>()->SetEnabled(true);
            Run(2);
            EXPECT_EQ(Log(zone).Count("enter Piece"), 2) << "enabled again inside: a fresh enter";
        }
        if (ending == Ending::DeactivateObject) {
            EXPECT_EQ(Log(piece).Count("exit Zone"), 0) << "an inactive object hears nothing";
            piece.SetActive(true);
            Run(2);
            EXPECT_EQ(Log(zone).Count("enter Piece"), 2);
        }
        // Holds for all three endings: coming back must not have raised another exit.
        EXPECT_EQ(Log(zone).Count("exit Piece"), 1);
        scene.Destroy(zone);
        // In the third case the piece is gone already and its reference must not be used again.
        if (ending != Ending::DestroyObject) scene.Destroy(piece);
        world.Tick(kFrame);
    }
}

TEST_F(Physics, SwitchedOffOnAndMovedInOneFrameExitsWhereItWasAndEntersWhereItEnds) {
    GameObject& entrance = Zone("Entrance", {0.f, 1.f, 0.f});
    GameObject& lift = Zone("Lift", {20.f, 1.f, 0.f});
    GameObject& player = Player({0.f, 0.9f, 0.f});
    Run(3);
    ASSERT_EQ(Log(entrance).Count("enter Player"), 1);

    // Going off ends the contact within the call itself, which is why the exit is checked before
    // any tick. The enter waits for the next step and is judged by where the body is then, so
    // Entrance hears nothing new and Lift gets its first enter.
    player.SetActive(false);
    player.SetActive(true);
    player.GetTransform().SetPosition({20.f, 0.9f, 0.f});
    EXPECT_EQ(Log(entrance).Count("exit Player"), 1) << "at once, when it went off";
    world.Tick(kFrame);
    EXPECT_EQ(Log(entrance).Count("enter Player"), 1) << "no enter back where it was";
    EXPECT_EQ(Log(entrance).Count("exit Player"), 1);
    EXPECT_EQ(Log(lift).Count("enter Player"), 1);
    EXPECT_NEAR(player.GetTransform().Position().x, 20.f, 1e-4f) << "the body went along with the Transform";

    // A trigger switched off under the player: the player sees it end.
    lift.GetComponent<BoxCollider>()->SetEnabled(false);
    // The same holds from the trigger's side: disabling it tells the player at once, with no tick
    // in between.
    EXPECT_EQ(Log(player).Count("exit Lift"), 1);
    world.Tick(kFrame);
    lift.GetComponent<BoxCollider>()->SetEnabled(true);
    world.Tick(kFrame);
    // The trigger comes back on with the player standing still inside it, and this counts as a new
    // contact.
    EXPECT_EQ(Log(player).Count("enter Lift"), 2);
}

// Switches a collider off when its object hears that it entered `zone`.
struct SwitchOffOnEnter : Component {
    // A view and not a copy, so the text must outlive the component; the test gives it a literal.
    std::string_view zone;
    // Has to be set before the named zone is entered, because the callback uses it unchecked.
    Collider* target = nullptr;
    void OnTriggerEnter(Collider& other) override {
        if (other.GetGameObject().Name() == zone) target->SetEnabled(false);
    }
};

TEST_F(Physics, ColliderSwitchedOffInATriggerCallbackEndsItsContactsAtOnce) {
    struct Case {
        const char* name;
        bool ownCollider; // the player's own capsule, else the second zone's trigger
        std::vector<std::string> zoneA, zoneB, player;
    };
    // In the first case zone B is switched off while the enter of A is being told, before its own
    // has been heard, so nobody hears of B at all. In the second the player's capsule goes off: A
    // gets its exit straight after the enter, and the second tick brings no stay.
    const std::vector<Case> cases{
        {"the other zone, whose enter is still due", false, {"enter Player", "stay Player"}, {}, {"enter A", "stay A"}},
        {"the player's own", true, {"enter Player", "exit Player"}, {}, {"enter A", "exit A"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& a = Zone("A", {0.f, 1.f, 0.f});
        // B covers z from -0.5 to 1.5 and A from -1 to 1, so both contacts begin in the same step
        // and one is still waiting when the other is reported.
        GameObject& b = Zone("B", {0.f, 1.f, 0.5f});
        GameObject& player = Player({0.f, 0.9f, 0.f});
        auto& switcher = player.AddComponent<SwitchOffOnEnter>();
        switcher.zone = "A";
        // The cast gives the conditional a common type; pointers to two different collider classes
        // would not convert to each other.
        switcher.target = c.ownCollider ? static_cast<Collider*>(player.GetComponent<CapsuleCollider>())
                                        : b.GetComponent<BoxCollider>();
        // Components hear a callback in the order they were added. The player's first log comes
        // before the switcher and hears the enter in both cases; this one comes after it and must
        // be passed over once the capsule is off.
        TriggerLog& later = player.AddComponent<TriggerLog>(); // after the switch: the enter is stale news
        Run(2);
        EXPECT_EQ(Log(a).events, c.zoneA);
        EXPECT_EQ(Log(b).events, c.zoneB) << "a contact ended before its enter was heard ends silently";
        EXPECT_EQ(Log(player).events, c.player);
        EXPECT_EQ(later.Count("enter A"), c.ownCollider ? 0 : 1);
        scene.Destroy(a);
        scene.Destroy(b);
        scene.Destroy(player);
        world.Tick(kFrame);
    }
}

TEST_F(Physics, WalkingPlayerStopsAtWallsAndRestsWhenIdle) {
    GameObject& wall = scene.CreateObject("Wall");
    wall.GetTransform().SetPosition({0.f, 1.5f, 3.f});
    wall.AddComponent<BoxCollider>().SetSize({8.f, 3.f, 0.2f});
    GameObject& machine = Piece("Machine", {-3.f, 0.5f, 0.f}, true);
    machine.GetComponent<BoxCollider>()->SetSize(Vec3(1.f));

    GameObject& player = Player({0.f, 0.9f, 0.f});
    Walker& walker = *player.GetComponent<Walker>();
    // At 12 m/s a step covers 0.24 m, more than the wall's thickness of 0.2, so a body checked
    // just at the end of its steps could jump across.
    walker.velocity = {0.f, 0.f, 12.f};
    Run(60);
    const Vec3 atWall = player.GetTransform().Position();
    // The wall's centre less half its thickness and the capsule's radius: 3 - 0.1 - 0.4 = 2.5.
    EXPECT_NEAR(atWall.z, 3.f - 0.1f - 0.4f, 0.05f) << "stopped by the wall";
    EXPECT_NEAR(atWall.y, 0.9f, 0.05f);

    walker.velocity = {-12.f, 0.f, 0.f};
    player.GetTransform().SetPosition({0.f, 0.9f, 0.f});
    Run(60);
    // The same sum from the other side: the machine's face is at x = -2.5, and the radius brings
    // the player to rest at -2.1.
    EXPECT_NEAR(player.GetTransform().Position().x, -3.f + 0.5f + 0.4f, 0.05f) << "stopped by a kinematic machine";
    EXPECT_NEAR(player.GetTransform().Forward().x, -1.f, 1e-4f) << "turned by its move-rotation";

    // Idle: another body pushing in does not drift it.
    walker.velocity = Vec3(0.f);
    // Gives the Walker time to see the zero velocity and put the body to sleep before the resting
    // place is noted.
    Run(2);
    const Vec3 rest = player.GetTransform().Position();
    // The crate starts with a gap of 0.05 m, since 0.6 less the radius 0.4 and its own half size
    // 0.15 is left, and it flies at the player with 3 m/s.
    GameObject& crate = Piece("Crate", rest + Vec3(0.6f, 0.f, 0.f));
    crate.GetComponent<Rigidbody>()->SetVelocity({-3.f, 0.f, 0.f});
    Run(150);
    EXPECT_LT(glm::distance(player.GetTransform().Position(), rest), 0.05f);
    EXPECT_TRUE(player.GetComponent<Rigidbody>()->IsSleeping()) << "once nothing moves against it";
}

TEST_F(Physics, ThrownPieceSettlesAndTheTransformFollows) {
    GameObject& piece = Piece("Piece", {0.f, 1.f, 0.f});
    Rigidbody& body = *piece.GetComponent<Rigidbody>();
    body.AddForce({1.f, 2.f, 0.f}, ForceMode::Impulse);
    Run(300);
    EXPECT_TRUE(body.IsSleeping());
    EXPECT_GT(piece.GetTransform().Position().x, 0.3f);
    EXPECT_NEAR(piece.GetTransform().Position().y, 0.15f, 0.03f);
    // Exact equality is meant: after a step the Transform holds the body's own position and not a
    // value computed separately.
    EXPECT_EQ(body.Position(), piece.GetTransform().Position());

    // Made kinematic, it follows its Transform (a tween flying it into the backpack).
    body.SetIsKinematic(true);
    // For a kinematic body the Transform leads: setting it moves the body, and ten ticks without a
    // fall show that gravity leaves it alone.
    piece.GetTransform().SetPosition({0.f, 3.f, 0.f});
    Run(10);
    EXPECT_EQ(body.Position(), Vec3(0.f, 3.f, 0.f));
    // Here the body leads instead. The move is a request for the next step, so a tick has to run
    // before the Transform shows it.
    body.MovePosition({1.f, 3.f, 0.f});
    world.Tick(kFrame);
    EXPECT_NEAR(piece.GetTransform().Position().x, 1.f, 1e-5f) << "a kinematic move reaches the Transform";
}

TEST_F(Physics, GrowingSphereEntersPiecesAndChildTriggersRideTheirBody) {
    GameObject& player = Player({0.f, 0.9f, 0.f});
    GameObject& collector = scene.CreateObject("Collector", &player.GetTransform());
    // Local to the player, whose centre is at 0.9, so the sphere sits at y = 0.1, close to the
    // floor where pieces lie.
    collector.GetTransform().SetLocalPosition({0.f, -0.8f, 0.f});
    auto& sphere = collector.AddComponent<SphereCollider>();
    sphere.SetIsTrigger(true);
    sphere.SetRadius(0.5f);
    TriggerLog& log = collector.AddComponent<TriggerLog>();
    Piece("Piece", {1.5f, 0.15f, 0.f}, true);
    Run(3);
    EXPECT_EQ(log.Count("enter Piece"), 0);
    // The sphere overlaps the player's capsule from the start, but both belong to the same
    // Rigidbody, and such pairs are not reported.
    EXPECT_EQ(log.Count("enter Player"), 0) << "never its own body";
    for (int i = 0; i < 10; ++i) {
        // The piece's near face is at x = 1.35. The radius is 1.25 at i = 5 and 1.4 at i = 6, so
        // the enter comes there, and the further growth to 1.85 must not cause another. The
        // player's Walker keeps its body asleep meanwhile, which must not hide the contact.
        sphere.SetRadius(0.5f + 0.15f * static_cast<float>(i));
        world.Tick(kFrame);
    }
    EXPECT_EQ(log.Count("enter Piece"), 1);

    // Walking away takes the child trigger along: the piece is left behind.
    player.GetComponent<Walker>()->velocity = {-5.f, 0.f, 0.f};
    // Thirty steps at 5 m/s take the player 3 m away, well beyond the sphere's final radius of
    // 1.85.
    Run(30);
    EXPECT_EQ(log.Count("exit Piece"), 1);
    // The collider's pose in the simulation has to move with the parent body too, not just the
    // child's Transform.
    EXPECT_NEAR(physics.Simulation().GetColliderWorldPose(sphere.Id()).position.x, player.GetTransform().Position().x, 1e-4f);
}

TEST_F(Physics, BoxCentreAndSizeChangedAtRunTimeCountAtTheNextStep) {
    GameObject& zone = Zone("Zone", {0.f, 1.f, 0.f});
    Piece("Piece", {3.f, 0.15f, 0.f}, true);
    auto& box = *zone.GetComponent<BoxCollider>();
    Run(2);
    // The zone then covers x from 1 to 3 and the piece begins at 2.85, so they overlap by 0.15 m.
    box.SetCenter({2.f, 0.f, 0.f}); // copied from another zone's box, as a sized zone is
    world.Tick(kFrame);
    EXPECT_EQ(Log(zone).Count("enter Piece"), 1);
    box.SetCenter(Vec3(0.f));
    // Centred again but 6.5 m wide, the box reaches x = 3.25. Both changes fall between two steps,
    // so the moment without overlap is never seen and the contact goes on as a stay.
    box.SetSize({6.5f, 2.f, 2.f});
    world.Tick(kFrame);
    box.SetSize(Vec3(2.f));
    world.Tick(kFrame);
    EXPECT_EQ(Log(zone).events, (std::vector<std::string>{"enter Piece", "stay Piece", "exit Piece"}));
}

TEST_F(Physics, VelocitiesReadBackAndDriveTheBody) {
    GameObject& piece = Piece("Piece", {0.f, 2.f, 0.f});
    Rigidbody& body = *piece.GetComponent<Rigidbody>();
    // Gravity and angular drag are taken out so that both velocities stay constant over the ten
    // steps and the distances can be worked out exactly.
    body.SetUseGravity(false);
    body.SetAngularDrag(0.f);
    body.SetVelocity({1.f, 0.f, 0.5f});
    body.SetAngularVelocity({0.f, 2.f, 0.f});
    EXPECT_EQ(body.Velocity(), Vec3(1.f, 0.f, 0.5f));
    EXPECT_EQ(body.AngularVelocity(), Vec3(0.f, 2.f, 0.f));
    Run(10);
    EXPECT_NEAR(piece.GetTransform().Position().x, 0.2f, 1e-4f);
    EXPECT_NEAR(piece.GetTransform().Position().z, 0.1f, 1e-4f);
    // Ten steps make 0.2 s, so 2 rad/s turns the piece by 0.4 rad, about 22.9 degrees.
    EXPECT_NEAR(math::ToEuler(piece.GetTransform().Rotation()).y, 0.4f * 180.f / 3.14159265f, 0.1f) << "degrees";

    // Slowed down frame by frame and then put to rest, as a settling piece is.
    body.SetUseGravity(true);
    for (int i = 10; i >= 0; --i) {
        // Sets all three axes, y included, so the speed gravity added in the last step is
        // overwritten each time. The values fall from 1 to 0 m/s.
        body.SetVelocity(Vec3(0.1f * static_cast<float>(i)));
        world.Tick(kFrame);
    }
    body.Sleep();
    body.SetIsKinematic(true);
    const Vec3 rest = piece.GetTransform().Position();
    // The piece is still about 2 m above the floor, so it would fall visibly if the switch to
    // kinematic had woken it or left it under gravity.
    Run(20);
    EXPECT_EQ(piece.GetTransform().Position(), rest);
    EXPECT_TRUE(body.IsSleeping());
    EXPECT_EQ(body.Velocity(), Vec3(0.f));
}

TEST_F(Physics, RaycastHitsOnlyItsLayersNearestFirst) {
    auto block = [&](const std::string& name, float z, int layer) -> GameObject& {
        GameObject& o = scene.CreateObject(name);
        o.SetLayer(layer);
        o.GetTransform().SetPosition({0.f, 0.5f, z});
        o.AddComponent<BoxCollider>();
        return o;
    };
    // Made out of order on purpose: Far is created before Piece but lies behind it, so the result
    // below has to be sorted by distance and not by creation.
    block("Near", 2.f, 8);
    block("Wall", 1.f, 3);
    block("Far", 5.f, 8);
    GameObject& piece = Piece("Piece", {0.f, 0.5f, 3.5f}, true);
    piece.SetLayer(8);
    // A trigger on the searched layer, right in the ray's way; it must not appear among the hits.
    Zone("Zone", {0.f, 0.5f, 0.f}, Vec3(0.5f)).SetLayer(8);
    // Lets the simulation take in the new colliders and layers before the rays are cast.
    world.Tick(kFrame);

    const auto hits = physics.RaycastAll({0.f, 0.5f, -1.f}, {0.f, 0.f, 1.f}, 10.f, LayerBit(8));
    std::vector<std::string> names;
    for (const RaycastHit& h : hits) names.push_back(h.GetGameObject().Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Near", "Piece", "Far"}));
    EXPECT_EQ(hits[1].AttachedRigidbody(), piece.GetComponent<Rigidbody>());
    const auto nearest = physics.Raycast({0.f, 0.5f, -1.f}, {0.f, 0.f, 1.f}, 10.f, LayerBit(8) | LayerBit(3));
    ASSERT_TRUE(nearest.has_value());
    EXPECT_EQ(nearest->GetGameObject().Name(), "Wall");
    // The wall's near face is at z = 0.5 and the ray starts at -1. With layer 3 added to the mask,
    // the wall that the first query passed through is now the nearest hit.
    EXPECT_NEAR(nearest->distance, 1.5f, 1e-3f);
}

TEST(PhysicsDeterminism, SameInputsGiveTheSameEventsAndTheSameBits) {
    // A walk through two zones into a wall while pieces are thrown about it.
    auto play = [] {
        // A new world for each run, so nothing from the first can carry over into the second.
        Yard yard;
        GameObject& wall = yard.scene.CreateObject("Wall");
        wall.GetTransform().SetPosition({0.f, 1.5f, 6.f});
        wall.AddComponent<BoxCollider>().SetSize({8.f, 3.f, 0.2f});
        GameObject& near = yard.Zone("Near", {0.f, 1.f, 2.f});
        GameObject& far = yard.Zone("Far", {0.5f, 1.f, 4.5f});
        GameObject& player = yard.Player({0.f, 0.9f, 0.f});
        player.GetComponent<Walker>()->velocity = {0.3f, 0.f, 5.f};
        std::vector<Rigidbody*> pieces;
        for (int i = 0; i < 12; ++i) {
            const float f = static_cast<float>(i);
            // The pieces are 0.3 m wide but just 0.2 m apart and 0.1 m higher one by one, so
            // neighbours start out overlapping. Many contacts are solved at once, which is where a
            // changing order would show.
            pieces.push_back(yard.Piece("Piece", {-1.f + 0.2f * f, 0.5f + 0.1f * f, 3.f}).GetComponent<Rigidbody>());
            pieces.back()->AddForce({1.f - 0.15f * f, 2.f, 0.7f - 0.1f * f}, ForceMode::Impulse);
        }
        yard.Run(150);
        // Events and positions are copied out, because the yard and its objects end with this
        // function.
        std::vector<std::string> events = Yard::Log(near).events;
        for (const std::string& e : Yard::Log(far).events) events.push_back(e);
        for (const std::string& e : Yard::Log(player).events) events.push_back(e);
        std::vector<Vec3> positions{player.GetTransform().Position()};
        for (const Rigidbody* piece : pieces) positions.push_back(piece->Position());
        return std::pair{events, positions};
    };
    const auto [events, positions] = play();
    const auto [eventsAgain, positionsAgain] = play();
    // Two runs in which nothing happened would also be equal, so a fair number of events is asked
    // for first.
    EXPECT_GT(events.size(), 10u);
    EXPECT_EQ(events, eventsAgain);
    ASSERT_EQ(positions.size(), positionsAgain.size());
    // Compares the bytes, which is stricter than ==: 0 and -0 count as different here. The sizes
    // must be known to match first, since the length is taken from one of the vectors alone.
    EXPECT_EQ(std::memcmp(positions.data(), positionsAgain.data(), positions.size() * sizeof(Vec3)), 0);
}

} // namespace
} // namespace engine
