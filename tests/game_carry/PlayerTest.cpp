// The player: upgrade values, walking and turning, and how zones start and stop.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Transform.h"
#include "game/abstract/IUpgradeZone.h"
#include "game/mining/shop/ShopController.h"
#include "tests/game_carry/PlayerRig.h"
#include "tests/game_support/StubInteractable.h"

using namespace carry_test;
using Kestrova::ResourcesZone;

namespace {

// A zone that does not allow a fast start and opens a screen: counts its calls.
class ScreenZone : public game_test::StubInteractable, public Kestrova::IUpgradeZone {
public:
    int opened = 0, closed = 0;
    void Interact() override { ++opened; }
    void StopInteract() override { ++closed; }
};

// The order of the members matters: rig needs w, and player is bound through a pointer that the
// rig's constructor fills in.
struct PlayerFixture : ::testing::Test {
    CarryTestWorld w;
    PlayerRig rig{w};
    Kestrova::Player& player = *rig.player;

    // Raises the joystick events directly, with no key and no frame. Subscribers react at once,
    // while the stick stays centred and gives no direction, which lets tests separate dragging
    // from walking.
    void Drag(bool on) { (on ? rig.input->OnStartJoystickDrag : rig.input->OnStopJoystickDrag).Invoke(); }

    ResourcesZone& Pile(const std::string& name, int items) {
        // The pile only sends. It stands at (10, 10) on the ground with a box 2 wide, far from the
        // player at the origin, so physics does not trigger it and tests report entry and exit by
        // hand.
        ResourcesZone& zone = rig.Zone(name, {10.f, 1.f, 10.f}, false, true);
        for (int i = 0; i < items; ++i) {
            Kestrova::Resource* item = w.Take(ResourceType::Copper, ResourceGradeType::Ore);
            // The receive position has to be asked for before AddResource: asking reserves the
            // item's slot, adding counts the item.
            item->GetTransform().SetLocalPosition(zone.GetResourceReceivePosition(*item));
            zone.AddResource(*item);
        }
        return zone;
    }
    // The zone must already have a collider, since the result is dereferenced unchecked.
    engine::Collider& ColliderOf(engine::Component& zone) { return *zone.GetComponent<engine::Collider>(); }
};

} // namespace

TEST_F(PlayerFixture, AppliesUpgradeValuesRoundingCapacityDown) {
    // No frame has run yet, so Setup alone must have applied the upgrade values.
    EXPECT_EQ(rig.stack->Capacity(), 5);
    EXPECT_FLOAT_EQ(player.CurrentSpeed(), 4.f);
}

// In the four cases used, startsAtOnce is true exactly when fastZone equals dragging.
struct StartCase {
    bool fastZone;
    bool dragging;
    bool startsAtOnce;
};

class StartRule : public PlayerFixture, public ::testing::WithParamInterface<StartCase> {};

// A fast zone starts when entered during a drag, any other when entered without one;
// otherwise it waits and starts when the joystick is next released inside it.
TEST_P(StartRule, ZoneStartsAtOnceOrOnTheNextRelease) {
    const StartCase c = GetParam();
    ResourcesZone& pile = Pile("Pile", 3);
    engine::GameObject& screenObject = w.world.GetScene().CreateObject("Screen");
    PlayerRig::Trigger(screenObject);
    ScreenZone& screen = screenObject.AddComponent<ScreenZone>();
    // A fast zone shows that it started by having a routine on the player, a screen by its count
    // of openings. Both objects exist in every case, but only one is entered.
    auto started = [&] { return c.fastZone ? static_cast<bool>(player.InteractionRoutineOf(pile.GetGameObject())) : screen.opened > 0; };
    engine::Collider& zone = c.fastZone ? ColliderOf(pile) : ColliderOf(screen);

    if (c.dragging) Drag(true);
    player.OnTriggerEnter(zone);
    EXPECT_EQ(started(), c.startsAtOnce);
    // A waiting zone is held as the current interactable, and one that has started is not.
    EXPECT_EQ(player.CurrentInteractable() != nullptr, !c.startsAtOnce) << "a zone that did not start waits";
    // Cases that entered standing still need a drag before there is anything to release. All four
    // then end with the same release, which starts a waiting zone and must leave a started one
    // running.
    if (!c.dragging) Drag(true);
    Drag(false);
    EXPECT_TRUE(started());
    EXPECT_EQ(player.CurrentInteractable(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Player, StartRule,
                         ::testing::Values(StartCase{true, true, true}, StartCase{true, false, false},
                                           StartCase{false, false, true}, StartCase{false, true, false}),
                         [](const ::testing::TestParamInfo<StartCase>& info) {
                             // Test names must be unique within the suite, and zone kind plus drag
                             // state is enough for that, as in "FastDragging" or "SlowStanding".
                             return std::string(info.param.fastZone ? "Fast" : "Slow") + (info.param.dragging ? "Dragging" : "Standing");
                         });

TEST_F(PlayerFixture, PendingZoneIsReplacedByTheNextAndForgottenOnLeaving) {
    ResourcesZone& first = Pile("First", 1);
    ResourcesZone& second = Pile("Second", 1);
    player.OnTriggerEnter(ColliderOf(first));
    // Both zones are fast and are entered without a drag, so each one waits. There is room for one
    // waiting zone only: the second entry replaces the first, and the release starts just the
    // second.
    player.OnTriggerEnter(ColliderOf(second));
    Drag(true);
    Drag(false);
    EXPECT_FALSE(player.InteractionRoutineOf(first.GetGameObject()));
    EXPECT_TRUE(player.InteractionRoutineOf(second.GetGameObject()));

    ResourcesZone& third = Pile("Third", 1);
    player.OnTriggerEnter(ColliderOf(third));
    // Leaving before any release clears the waiting zone, so the next drag and release find
    // nothing to start.
    player.OnTriggerExit(ColliderOf(third));
    Drag(true);
    Drag(false);
    EXPECT_FALSE(player.InteractionRoutineOf(third.GetGameObject()));
}

TEST_F(PlayerFixture, LeavingStopsTheZoneRoutineUnlessPinned) {
    ResourcesZone& pile = Pile("Pile", 4);
    Drag(true);
    player.OnTriggerEnter(ColliderOf(pile));
    engine::RoutineHandle taking = player.InteractionRoutineOf(pile.GetGameObject());
    ASSERT_TRUE(taking);
    player.OnTriggerExit(ColliderOf(pile));
    // The handle taken before the exit turns false by itself once its routine has been stopped, so
    // it needs no new lookup.
    EXPECT_FALSE(taking);

    // Pinning makes the exit below leave the routine alone. Only ForceStopInteraction with the
    // same transform ends it, and that also sets the pinch count back to 0.
    player.SetForceStopInteractionTarget(pile.GetTransform());
    player.OnTriggerEnter(ColliderOf(pile));
    w.Frames(20);
    EXPECT_GT(player.PinchIteration(), 0);
    player.OnTriggerExit(ColliderOf(pile));
    // Fetched again because the earlier handle belongs to the routine that was stopped before the
    // zone was pinned.
    taking = player.InteractionRoutineOf(pile.GetGameObject());
    EXPECT_TRUE(taking) << "a pinned zone keeps its routine";
    player.ForceStopInteraction(pile.GetTransform());
    EXPECT_FALSE(taking);
    EXPECT_EQ(player.PinchIteration(), 0);
}

TEST_F(PlayerFixture, ReceivingZoneGetsTheCarriedItemsAndSenderFillsTheHands) {
    ResourcesZone& pile = Pile("Pile", 8);
    Drag(true);
    player.OnTriggerEnter(ColliderOf(pile));
    w.Frames(150);
    // Of the 8 items in the pile, 5 fill the hands and 3 stay behind. The drag is on, so this fast
    // zone starts on entry.
    EXPECT_EQ(rig.stack->GetResourcesAmount(), 5) << "up to the hand capacity";
    EXPECT_EQ(pile.GetResourcesAmount(), 3);
    player.OnTriggerExit(ColliderOf(pile));

    // The bin may both receive and send. Receiving wins, so the full hands are emptied into it.
    ResourcesZone& bin = rig.Zone("Bin", {-10.f, 1.f, 10.f}, true, true);
    player.OnTriggerEnter(ColliderOf(bin));
    w.Frames(150);
    EXPECT_EQ(bin.GetResourcesAmount(), 5) << "a zone that can receive is given to, not taken from";
    EXPECT_TRUE(rig.stack->IsEmpty());
}

TEST_F(PlayerFixture, UpgradeZoneOpensOnEntryAndClosesOnExit) {
    engine::GameObject& object = w.world.GetScene().CreateObject("Screen");
    PlayerRig::Trigger(object);
    ScreenZone& screen = object.AddComponent<ScreenZone>();
    player.OnTriggerEnter(ColliderOf(screen));
    EXPECT_EQ(screen.opened, 1);
    // A screen is opened by a direct call and leaves no routine on the player, so closing it
    // depends on the exit call alone.
    EXPECT_FALSE(player.InteractionRoutineOf(object));
    player.OnTriggerExit(ColliderOf(screen));
    EXPECT_EQ(screen.closed, 1);
}

TEST_F(PlayerFixture, WalksWithTheStickAndKeepsItsFacingWithoutDirection) {
    const engine::Vec3 start = player.GetTransform().Position();
    rig.Hold(engine::Key::D);
    w.Frames(25);
    EXPECT_TRUE(player.IsDragging());
    const engine::Vec3 moved = player.GetTransform().Position() - start;
    // At 4 m/s and 0.02 s a step covers 0.08 m, and 24 steps cover 1.92 m. One of the 25 frames is
    // left out for the drag to begin, and the tolerance allows about three steps either way.
    EXPECT_NEAR(moved.x, 4.f * 0.02f * 24.f, 0.25f);
    EXPECT_NEAR(moved.z, 0.f, 1e-3f);
    const engine::Vec3 facing = player.GetTransform().Forward();
    EXPECT_NEAR(facing.x, 1.f, 1e-3f) << "turned toward +x";

    // A drag whose direction falls back to zero keeps the facing.
    rig.Release(engine::Key::D);
    w.Frames(2);
    EXPECT_FALSE(player.IsDragging());
    player.GetTransform().SetRotation(engine::math::LookRotation({0.f, 0.f, -1.f}));
    const engine::Vec3 before = player.GetTransform().Position();
    // The event alone starts a drag while no key is held, so the direction is zero. The player
    // must neither move nor turn away from the -z set by hand.
    Drag(true);
    w.Frames(5);
    EXPECT_NEAR(player.GetTransform().Forward().z, -1.f, 1e-3f);
    EXPECT_NEAR(glm::length(player.GetTransform().Position() - before), 0.f, 1e-4f);
    Drag(false);

    const engine::Vec3 rest = player.GetTransform().Position();
    // Left alone, 3 m/s over five steps of 0.02 s would carry the body 0.3 m. Without a drag the
    // player has to cancel such a velocity.
    rig.rigidbody->SetVelocity({3.f, 0.f, 0.f});
    w.Frames(5);
    EXPECT_NEAR(glm::length(player.GetTransform().Position() - rest), 0.f, 1e-3f) << "a released player rests";
}

// Mining mode: every carried item goes at once, without a flight, into the first registered
// zone of its race, and is counted there.
TEST(PlayerMining, ActivatingPutsTheCarriedItemsIntoTheirZones) {
    CarryTestWorld w;
    auto& shop = w.Add<Kestrova::ShopController>("ShopController");
    shop.Setup();
    PlayerRig rig(w);
    Kestrova::ResourcesZone& ores = rig.Zone("Ores", {8.f, 0.f, 0.f}, true, true);
    Kestrova::ResourcesZone& gems = rig.Zone("Gems", {-8.f, 0.f, 0.f}, true, true, ResourceRaceType::Gem);
    // Copper and silver are ores and ruby is a gem, which gives the counts of 2 and 1 below. Three
    // items fit into the capacity of 5.
    for (ResourceType type : {ResourceType::Copper, ResourceType::Ruby, ResourceType::Silver}) {
        Kestrova::Resource* item = w.Take(type, ResourceGradeType::Ore);
        rig.stack->AcceptResource(*item);
    }
    // No frame runs between this call and the checks, so the hands must be empty and the zones'
    // contents and saved lists filled by the time it returns.
    rig.player->ActivateMining();
    EXPECT_TRUE(rig.player->IsMining());
    EXPECT_TRUE(rig.stack->IsEmpty());
    EXPECT_EQ(ores.GetResourcesAmount(), 2);
    EXPECT_EQ(gems.GetResourcesAmount(), 1);
    EXPECT_EQ(ores.SavedContents()->size(), 2u);
    for (const Kestrova::Resource* item : ores.Contents()) EXPECT_FALSE(item->IsInFlight());
    rig.player->DeactivateMining();
    EXPECT_FALSE(rig.player->IsMining());
}

// While mining, a step moves the body unless the move factor is not above 0, and every
// step that moves it counts as moved, also along a centred stick: after a stop in front of
// a block, a held drag starts again as soon as the factor lets the body move.
TEST_F(PlayerFixture, MiningStopThenCentredDragStartsMovementAgain) {
    float factor = 0.f;
    // The factor is captured by reference, so assigning the variable later changes the following
    // steps without setting the callback again.
    player.SetMiningMoveFactor([&](const engine::Vec3&, const engine::Vec3&) { return factor; });
    player.ActivateMining();
    // Both events go into one string, so the checks cover their order as well as their number.
    std::string events;
    player.OnStartMovement.Subscribe([&] { events += "start "; });
    player.OnStopMovement.Subscribe([&] { events += "stop "; });

    Drag(true); // no key held: the stick stays centred
    w.Frames(4);
    // The drag gives the start, the first blocked step gives the stop, and the remaining steps add
    // nothing because the body already rests.
    EXPECT_EQ(events, "start stop ") << "a factor of 0 stops the body and raises only the stop";
    EXPECT_FALSE(player.IsCurrentMove());

    events.clear();
    factor = 1.f;
    w.Frames(1);
    EXPECT_EQ(events, "start ");
    EXPECT_TRUE(player.IsCurrentMove());

    events.clear();
    factor = 0.3f; // moves, but slow enough to stop: start and stop alternate step by step
    w.Frames(4);
    // Each slow step flips the state: the body was moving, so the first raises the stop, the next
    // moves it again and raises the start, and four steps make two such pairs.
    EXPECT_EQ(events, "stop start stop start ");
    Drag(false);
}

// A scripted walk heads for the mean of the points reached so far.
TEST_F(PlayerFixture, ForceMoveHeadsForTheMeanOfThePointsReached) {
    std::vector<engine::Transform*> points;
    for (engine::Vec3 at : {engine::Vec3(2.f, 0.9f, 0.f), engine::Vec3(2.f, 0.9f, 4.f), engine::Vec3(-4.f, 0.9f, 2.f)}) {
        engine::GameObject& point = w.world.GetScene().CreateObject("Point");
        point.GetTransform().SetPosition(at);
        points.push_back(&point.GetTransform());
    }
    engine::Task<> walk = player.ForceMove(points);
    // The limit of 400 frames turns a walk that never ends into a failed check instead of a
    // hanging test.
    for (int i = 0; i < 400 && !walk.IsCompleted(); ++i) w.Frames(1);
    ASSERT_TRUE(walk.IsCompleted());
    // The three points average to (0, 0.9, 2). The last point is 4 m away from there, so a walk
    // that simply visited the points in turn would fail.
    const engine::Vec3 centroid = (points[0]->Position() + points[1]->Position() + points[2]->Position()) / 3.f;
    EXPECT_LT(glm::length(player.GetTransform().Position() - centroid), 0.1f);
}
