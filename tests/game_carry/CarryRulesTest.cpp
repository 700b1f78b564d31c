// The carrying rules seen through the player: routines that never end by themselves, the
// order in which a zone's use is decided, re-entering a zone, owner bookings across a
// restart, and the push-out of an object switched on again.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Transform.h"
#include "game/helpers/CollisionResolver.h"
#include "tests/game_carry/PlayerRig.h"

using namespace carry_test;
using Kestrova::Resource;
using Kestrova::ResourcesZone;

namespace {

struct RulesFixture : ::testing::Test {
    CarryTestWorld w;
    PlayerRig rig{w};
    Kestrova::Player& player = *rig.player;

    void Drag(bool on) { (on ? rig.input->OnStartJoystickDrag : rig.input->OnStopJoystickDrag).Invoke(); }
    void Enter(ResourcesZone& zone) { player.OnTriggerEnter(*zone.GetComponent<engine::Collider>()); }
    void Exit(ResourcesZone& zone) { player.OnTriggerExit(*zone.GetComponent<engine::Collider>()); }

    void Fill(ResourcesZone& zone, int count) {
        for (int i = 0; i < count; ++i) {
            Resource* item = w.Take(ResourceType::Copper, zone.GetResourceGradeType());
            item->GetTransform().SetParent(zone.GetResourceReceiveRootPoint(), false);
            item->GetTransform().SetLocalPosition(zone.GetResourceReceivePosition(*item));
            zone.AddResource(*item);
        }
    }
    void Carry(int count) {
        for (int i = 0; i < count; ++i) rig.stack->AcceptResource(*w.Take(ResourceType::Copper, ResourceGradeType::Ore));
    }
};

} // namespace

// With the player's unlimited target and no completion, taking idles while the pile is empty
// or the hands are full, and takes again as soon as an item can move.
TEST_F(RulesFixture, TakingResumesWhenThePileRefillsOrTheHandsFree) {
    ResourcesZone& pile = rig.Zone("Pile", {10.f, 1.f, 10.f}, false, true);
    Drag(true);
    Enter(pile);
    w.Frames(30);
    ASSERT_TRUE(player.InteractionRoutineOf(pile.GetGameObject()));
    EXPECT_TRUE(rig.stack->IsEmpty());

    Fill(pile, 7);
    w.Frames(60);
    EXPECT_EQ(rig.stack->GetResourcesAmount(), 5) << "up to the hand capacity";
    EXPECT_EQ(pile.GetResourcesAmount(), 2);

    Resource* given = rig.stack->TryGetLastResource();
    rig.stack->RemoveResource(*given);
    w.resources->ReturnResource(*given);
    w.Frames(3);
    EXPECT_EQ(rig.stack->GetResourcesAmount(), 5) << "the freed place is filled at once";
    EXPECT_EQ(pile.GetResourcesAmount(), 1);
}

// Giving idles while nothing matching is carried or the zone is full, and resumes likewise.
TEST_F(RulesFixture, GivingResumesWhenItemsAreCarriedOrTheZoneHasSpace) {
    ResourcesZone& bin = rig.Zone("Bin", {10.f, 1.f, 10.f}, true, false);
    bin.SetCapacity(2);
    Drag(true);
    Enter(bin);
    w.Frames(30);
    ASSERT_TRUE(player.InteractionRoutineOf(bin.GetGameObject()));

    Carry(4);
    w.Frames(60);
    EXPECT_EQ(bin.GetResourcesAmount(), 2) << "stops at the zone's capacity";
    EXPECT_EQ(rig.stack->GetResourcesAmount(), 2);

    bin.SetCapacity(3);
    w.Frames(3);
    EXPECT_EQ(bin.GetResourcesAmount(), 3);
    EXPECT_EQ(rig.stack->GetResourcesAmount(), 1);
}

struct DispatchCase {
    const char* name;
    bool receiving;
    bool sending;
    int carried;
    bool starts;
    int carriedAfter; // in the hands once everything has moved
};

class Dispatch : public RulesFixture, public ::testing::WithParamInterface<DispatchCase> {};

// A zone that can receive is given to (even with nothing to give, when it can also send);
// else one that can send is taken from; a zone that does neither is only marked.
TEST_P(Dispatch, ReceivingComesBeforeSendingAndNeitherStartsNothing) {
    const DispatchCase& c = GetParam();
    ResourcesZone& zone = rig.Zone("Zone", {10.f, 1.f, 10.f}, c.receiving, c.sending);
    Fill(zone, 3);
    Carry(c.carried);
    Drag(true);
    Enter(zone);
    EXPECT_EQ(static_cast<bool>(player.InteractionRoutineOf(zone.GetGameObject())), c.starts);
    EXPECT_EQ(player.CurrentInteractable(), nullptr) << "decided, pending no longer";
    w.Frames(120);
    EXPECT_EQ(rig.stack->GetResourcesAmount(), c.carriedAfter);
    EXPECT_EQ(zone.GetResourcesAmount(), 3 + c.carried - c.carriedAfter);
}

INSTANTIATE_TEST_SUITE_P(Player, Dispatch,
                         ::testing::Values(DispatchCase{"GivesToABoth", true, true, 2, true, 0},
                                           DispatchCase{"BothWithEmptyHandsTakesNothing", true, true, 0, true, 0},
                                           DispatchCase{"TakesFromASender", false, true, 0, true, 3},
                                           DispatchCase{"GivesToAReceiver", true, false, 2, true, 0},
                                           DispatchCase{"NeitherIsOnlyMarked", false, false, 2, false, 2}),
                         [](const ::testing::TestParamInfo<DispatchCase>& info) { return std::string(info.param.name); });

// Re-entering a zone stops its old routine and starts a new one with a fresh first wait.
TEST_F(RulesFixture, ReenteringAZoneRestartsItsRoutine) {
    w.interaction->InteractionsCooldown = 0.2f;
    player.Setup();
    ResourcesZone& pile = rig.Zone("Pile", {10.f, 1.f, 10.f}, false, true);
    Fill(pile, 5);
    Drag(true);
    Enter(pile);
    engine::RoutineHandle first = player.InteractionRoutineOf(pile.GetGameObject());
    w.Frames(12); // the first item leaves after 0.2 s
    ASSERT_EQ(rig.stack->GetResourcesAmount(), 1);
    ASSERT_GT(player.PinchIteration(), 0);

    Enter(pile);
    engine::RoutineHandle second = player.InteractionRoutineOf(pile.GetGameObject());
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    EXPECT_EQ(player.PinchIteration(), 0);
    w.Frames(9);
    EXPECT_EQ(rig.stack->GetResourcesAmount(), 1) << "the new routine waits the whole cooldown first";
    w.Frames(3);
    EXPECT_EQ(rig.stack->GetResourcesAmount(), 2);
}

// An owner's booking is saved like an item: a restart before the booking is removed restores
// one item more than the zone showed.
TEST_F(RulesFixture, BookedItemIsRestoredAfterARestart) {
    ResourcesZone& output = w.Zone("Output", ResourceRaceType::Ore, ResourceGradeType::OreClean);
    Fill(output, 1);
    output.AddCachedResource(ResourceType::Silver);
    EXPECT_EQ(output.GetResourcesAmount(), 1);

    engine::GameObject& again = w.world.GetScene().CreateObject("Output");
    auto& restarted = again.AddComponent<ResourcesZone>();
    CarryTestWorld::ReadFields(restarted, {{"resourceRaceType", "Ore"}, {"resourceGradeType", "OreClean"}});
    restarted.Setup("Yard_Output");
    ASSERT_EQ(restarted.GetResourcesAmount(), 2);
    EXPECT_EQ(restarted.Contents()[1]->GetResourceType(), ResourceType::Silver);
    EXPECT_EQ(restarted.Contents()[1]->GetResourceGradeType(), ResourceGradeType::OreClean);
}

// Switched off and on again during play, an object has only its trigger for 3 seconds (the
// player is pushed out toward -z), then becomes solid and the helper goes.
TEST_F(RulesFixture, CollisionResolverOfAReenabledObjectTurnsSolidAfterThreeSeconds) {
    engine::Scene& scene = w.world.GetScene();
    engine::GameObject& machine = scene.CreateObject("Machine");
    machine.GetTransform().SetPosition({0.f, 0.9f, 3.f});
    PlayerRig::Trigger(machine, {1.f, 3.f, 1.f});
    engine::GameObject& body = scene.CreateObject("MachineBody");
    body.GetTransform().SetParent(&machine.GetTransform(), false);
    auto& solid = body.AddComponent<engine::BoxCollider>();
    solid.SetSize({0.5f, 0.5f, 0.5f});
    auto& resolver = machine.AddComponent<Kestrova::CollisionResolver>();
    const engine::Ref<Kestrova::CollisionResolver> resolverRef = resolver;
    struct SceneNames : engine::ReferenceResolver {
        engine::Scene& scene;
        explicit SceneNames(engine::Scene& s) : scene(s) {}
        engine::GameObject* FindObject(std::string_view path) override { return scene.Find(path); }
        std::string PathOf(const engine::GameObject& object) override { return object.Name(); }
    } names(scene);
    nlohmann::json fields = {{"triggerCollider", "Machine#BoxCollider"}, {"rigidCollider", "Machine/MachineBody#BoxCollider"}};
    engine::Archive archive(engine::Archive::Mode::Load, fields, &names);
    resolver.Fields(archive);
    w.Frames(1);

    machine.SetActive(false);
    w.Frames(1);
    player.GetTransform().SetPosition({0.f, 0.9f, 3.f}); // it appears where the player stands
    machine.SetActive(true);
    EXPECT_FALSE(solid.Enabled()) << "only the trigger at first";
    w.Frames(5);
    EXPECT_LT(player.GetTransform().Position().z, 3.f - 0.2f) << "pushed out toward -z";

    w.Frames(143);
    EXPECT_NE(resolverRef.Get(), nullptr) << "2.96 s after the enable";
    EXPECT_FALSE(solid.Enabled());
    w.Frames(2); // 3 s after the enable
    EXPECT_TRUE(solid.Enabled());
    EXPECT_EQ(resolverRef.Get(), nullptr);
    EXPECT_EQ(machine.GetComponent<engine::BoxCollider>(), nullptr) << "the trigger went with it";
}

// A new jump of an item still in a jump finishes the first one at once: its landing runs,
// once, before the new flight starts.
TEST_F(RulesFixture, NewJumpLandsThePreviousOneFirst) {
    w.interaction->ResourceJumpTime = 1.f;
    w.interaction->InteractionsCooldown = 0.f;
    player.Setup();
    ResourcesZone& first = rig.Zone("First", {10.f, 1.f, 10.f}, true, false);
    ResourcesZone& second = rig.Zone("Second", {-10.f, 1.f, 10.f}, true, false);
    int firstLandings = 0, secondLandings = 0;
    first.OnReceiveResource.Subscribe([&] { ++firstLandings; });
    Carry(1);
    Resource* item = rig.stack->TryGetLastResource();
    Drag(true);
    Enter(first);
    w.Frames(5);
    ASSERT_EQ(first.GetResourcesAmount(), 1);
    ASSERT_EQ(firstLandings, 0);

    player.AttachResourceStaticTarget(*item, *second.GetResourceReceiveRootPoint(), engine::Vec3(0.f), engine::math::Identity(),
                                      0.2f, [&] { ++secondLandings; });
    EXPECT_EQ(firstLandings, 1) << "the first jump landed at once";
    EXPECT_EQ(item->GetTransform().Parent(), second.GetResourceReceiveRootPoint());
    w.Frames(100);
    EXPECT_EQ(firstLandings, 1);
    EXPECT_EQ(secondLandings, 1);
}

// A scripted walk through three points reaches point 0, then the midpoint of points 0 and 1,
// then the centroid of all three.
TEST_F(RulesFixture, ForceMovePassesThePointZeroAndTheMidpointOnTheWay) {
    const engine::Vec3 at[] = {{2.f, 0.9f, 0.f}, {2.f, 0.9f, 4.f}, {-4.f, 0.9f, 2.f}};
    std::vector<engine::Transform*> points;
    for (const engine::Vec3& position : at) {
        engine::GameObject& point = w.world.GetScene().CreateObject("Point");
        point.GetTransform().SetPosition(position);
        points.push_back(&point.GetTransform());
    }
    const engine::Vec3 goals[] = {at[0], (at[0] + at[1]) / 2.f, (at[0] + at[1] + at[2]) / 3.f};
    float nearest[] = {1e9f, 1e9f, 1e9f};
    float nearestToPointOne = 1e9f;
    engine::Task<> walk = player.ForceMove(points);
    for (int i = 0; i < 400 && !walk.IsCompleted(); ++i) {
        w.Frames(1);
        for (int g = 0; g < 3; ++g)
            nearest[g] = std::min(nearest[g], engine::math::Distance(player.GetTransform().Position(), goals[g]));
        nearestToPointOne = std::min(nearestToPointOne, engine::math::Distance(player.GetTransform().Position(), at[1]));
    }
    ASSERT_TRUE(walk.IsCompleted());
    for (float distance : nearest) EXPECT_LT(distance, 0.1f);
    EXPECT_GT(nearestToPointOne, 1.f) << "point 1 itself is never a goal";
}
