// The steps that teach the yard's moves, on a player made in code: taking items of a
// type, handing everything over, and the two stand steps (an upgrade and a hire) with
// their screens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/Canvas.h"
#include "game/configs/UpgradeConfig.h"
#include "game/productions/zones/UpgradeZone.h"
#include "game/ui/MainCanvas.h"
#include "game/tutorial/steps/HireStaffTutorialStep.h"
#include "game/tutorial/steps/ResourcesAcceptTutorialStep.h"
#include "game/tutorial/steps/ResourcesSendTutorialStep.h"
#include "game/tutorial/steps/UpgradeTutorialStep.h"
#include "tests/game_carry/PlayerRig.h"
#include "tests/game_tutorial_steps/StepsRig.h"

using namespace carry_test;
using namespace steps_test;
using Kestrova::ResourcesZone;

namespace {

// Drives a real player in a small world by calling its trigger handlers directly, so a test walks
// in and out of a zone without moving anything. Tests build piles, add a step, wrap it in a
// StepProbe, and call Start only once the step's fields are set. Time passes only through
// w.Frames, so the frame counts decide how far carrying and indicators have got.
struct CarrySteps : ::testing::Test {
    CarryTestWorld w;
    // Built from w, so w has to stay declared above it: members are constructed in declaration
    // order and destroyed in reverse.
    PlayerRig rig{w};

    // Runs before a test body can add a step, so the indicator data and the canvas are in place by
    // the time a step starts.
    CarrySteps() {
        (void)IndicatorData();
        engine::GameObject& canvas = w.world.GetScene().CreateObject("MainCanvas");
        canvas.AddComponent<engine::Canvas>();
        canvas.AddComponent<Kestrova::MainCanvas>();
    }

    // A zone that gives items out: the flags false, true are the reverse of the receiving zones in
    // SendStep. The race has to suit the type, Gem for Ruby and Ore for Copper. With items at 0
    // the zone starts empty and can be filled later.
    ResourcesZone& Pile(const std::string& name, engine::Vec3 at, ResourceType type, ResourceRaceType race, int items) {
        ResourcesZone& zone = rig.Zone(name, at, false, true, race, ResourceGradeType::Ore);
        Fill(zone, type, items);
        return zone;
    }
    // Puts items in without a player. Both halves of the add run back to back with no frame
    // between them, so a caller can use the pile straight away. Calling it again adds to what the
    // zone holds.
    void Fill(ResourcesZone& zone, ResourceType type, int items) {
        for (int i = 0; i < items; ++i) {
            Kestrova::Resource* item = w.Take(type, ResourceGradeType::Ore);
            item->GetTransform().SetParent(zone.GetResourceReceiveRootPoint(), false);
            // Set after the parenting, because the position is relative to the zone's receive
            // root.
            item->GetTransform().SetLocalPosition(zone.GetResourceReceivePosition(*item));
            zone.AddResource(*item);
            zone.ApplyAddResource(*item);
        }
    }
    // Dereferenced unchecked, so the zone passed in must carry a collider.
    engine::Collider& ColliderOf(engine::Component& zone) { return *zone.GetComponent<engine::Collider>(); }
    // Walking in: item zones start under a drag.
    void Enter(engine::Component& zone) {
        rig.input->OnStartJoystickDrag.Invoke();
        rig.player->OnTriggerEnter(ColliderOf(zone));
    }
    void Leave(engine::Component& zone) { rig.player->OnTriggerExit(ColliderOf(zone)); }
    int Carried() const { return rig.player->GetResourcesAmountInBackpack(); }
    // The step finds its zone by scene path, not by reference, so the zone must already exist with
    // its final name and parent.
    Kestrova::ResourcesAcceptTutorialStep& TakeCopperFrom(ResourcesZone& zone) {
        auto& step = AddStep<Kestrova::ResourcesAcceptTutorialStep>(w.world, "TakeCopper");
        step.targetResourceType = ResourceType::Copper;
        step.targetZoneTransform = zone.GetGameObject().Path();
        return step;
    }
};

TEST_F(CarrySteps, AcceptPointsOnceTheZoneHoldsItemsAndCompletesOnTheFirstOfItsType) {
    ResourcesZone& rubies = Pile("Rubies", {-10.f, 1.f, 10.f}, ResourceType::Ruby, ResourceRaceType::Gem, 2);
    ResourcesZone& copper = Pile("Copper", {10.f, 1.f, 10.f}, ResourceType::Copper, ResourceRaceType::Ore, 0);
    auto& step = TakeCopperFrom(copper);
    step.hint = "Pick up the copper";
    StepProbe probe(step);
    probe.Start();

    // Long enough to outlast the opening wait, so it is the empty zone that holds the indicators
    // back. That is why two frames are enough once the copper is in.
    w.Frames(50);
    EXPECT_TRUE(probe.ShowsNothing()) << "an empty zone gets no indicators";
    Fill(copper, ResourceType::Copper, 3);
    w.Frames(2);
    EXPECT_TRUE(probe.Points(copper.GetTransform()));
    ASSERT_TRUE(step.Hint());
    EXPECT_EQ(step.Hint()->CurrentText(), "Pick up the copper");

    // Taking both rubies proves that a pickup did happen and was ignored because of its type, not
    // that nothing was picked up.
    Enter(rubies);
    w.Frames(30);
    Leave(rubies);
    EXPECT_EQ(Carried(), 2);
    EXPECT_EQ(probe.completions, 0) << "rubies are not the type asked for";

    // Ten frames are enough for a first copper, and one is all the step needs: the count is 1 and
    // stays there even if more of the three follow.
    Enter(copper);
    w.Frames(10);
    EXPECT_EQ(probe.completions, 1);
    EXPECT_TRUE(probe.ShowsNothing());
}

// Copper carried into the step has done what it asks; rubies in hand have not.
TEST_F(CarrySteps, AcceptWithTheTypeAlreadyInHandCompletesAtOnce) {
    for (const ResourceType held : {ResourceType::Copper, ResourceType::Ruby}) {
        SCOPED_TRACE(static_cast<int>(held));
        // The player is shared by both passes. Without this the second pass would begin with the
        // first one's copper in hand, and the count of 2 below would be wrong.
        rig.player->GetBackpack()->Clear();
        const ResourceRaceType race = held == ResourceType::Ruby ? ResourceRaceType::Gem : ResourceRaceType::Ore;
        ResourcesZone& pile = Pile("Held", {-10.f, 1.f, 10.f}, held, race, 2);
        Enter(pile);
        w.Frames(30);
        Leave(pile);
        ASSERT_EQ(Carried(), 2);
        StepProbe probe(TakeCopperFrom(Pile("Copper", {10.f, 1.f, 10.f}, ResourceType::Copper, ResourceRaceType::Ore, 3)));
        probe.Start();
        // Checked before a single frame runs, so the copper pass has to complete inside Start
        // itself.
        EXPECT_EQ(probe.completions, held == ResourceType::Copper ? 1 : 0);
        w.Frames(60);
        // True for copper, where the step is over, and false for rubies, where by now the
        // indicators must be up.
        EXPECT_EQ(probe.ShowsNothing(), held == ResourceType::Copper);
    }
}

TEST_F(CarrySteps, AcceptDoneDuringTheOpeningWaitNeverShowsItsIndicators) {
    ResourcesZone& copper = Pile("Copper", {10.f, 1.f, 10.f}, ResourceType::Copper, ResourceRaceType::Ore, 3);
    StepProbe probe(TakeCopperFrom(copper));
    probe.Start();
    Enter(copper);
    w.Frames(10); // within the half second before the indicators
    EXPECT_EQ(probe.completions, 1);
    // Runs past the moment the indicators were due, so a delayed show left pending by the finished
    // step would be caught here.
    w.Frames(60);
    EXPECT_TRUE(probe.ShowsNothing());
}

// One hand-over of four copper. Ten frames in the zone are too few to empty the hands and sixty
// are enough, so the two early cases differ only in the pin.
struct SendCase {
    const char* what;
    bool pinned;
    bool toOtherZone;
    int framesInZone; // then the player walks out
    bool completes;
};

// Each case gets its own fixture, so no items or zones carry over from one to the next.
class SendStep : public CarrySteps, public ::testing::WithParamInterface<SendCase> {};

// The hands must be empty after a hand-over; the pin keeps the delivery going outside the zone.
TEST_P(SendStep, CompletesWhenTheHandsAreEmpty) {
    const SendCase c = GetParam();
    ResourcesZone& pile = Pile("Pile", {-10.f, 1.f, 10.f}, ResourceType::Copper, ResourceRaceType::Ore, 4);
    ResourcesZone& target = rig.Zone("Target", {10.f, 1.f, 10.f}, true, false);
    // A second receiver the step does not point at. Emptying the hands here must count as well,
    // since the step looks at the hands and not at where the items went.
    ResourcesZone& other = rig.Zone("Other", {10.f, 1.f, -10.f}, true, false);
    Enter(pile);
    w.Frames(60);
    Leave(pile);
    ASSERT_EQ(Carried(), 4);

    auto& step = AddStep<Kestrova::ResourcesSendTutorialStep>(w.world, "Deliver");
    step.targetZoneTransform = target.GetGameObject().Path();
    step.withForcePlayerInteraction = c.pinned;
    StepProbe probe(step);
    probe.Start();
    w.Frames(30);
    EXPECT_TRUE(probe.Points(target.GetTransform()));

    ResourcesZone& into = c.toOtherZone ? other : target;
    Enter(into);
    w.Frames(c.framesInZone);
    Leave(into);
    // Time for a pinned delivery to finish from outside. In LeavesEarlyPinned the rest of the four
    // items go over during these frames; in LeavesEarly they stay in hand and the step stays open.
    w.Frames(60);
    EXPECT_EQ(probe.completions, c.completes ? 1 : 0) << c.what;
    EXPECT_EQ(Carried() == 0, c.completes);
    EXPECT_EQ(probe.ShowsNothing(), c.completes);
    // Expected in the unpinned cases too, including LeavesEarly, where items are still held but
    // walking out ended the interaction.
    EXPECT_FALSE(rig.player->InteractionRoutineOf(target.GetGameObject())) << "the pin is gone once the hands are empty";
}

// The what text becomes part of the test name, so it must be unique and made of letters and
// digits, without spaces.
INSTANTIATE_TEST_SUITE_P(Steps, SendStep,
                         ::testing::Values(SendCase{"StaysUntilEmpty", false, false, 60, true},
                                           SendCase{"LeavesEarly", false, false, 10, false},
                                           SendCase{"LeavesEarlyPinned", true, false, 10, true},
                                           SendCase{"AnyReceiverCounts", false, true, 60, true}),
                         [](const auto& info) { return std::string(info.param.what); });

// A stand whose screens are plain objects with one button; the test buys and hires.
struct StandSteps : CarrySteps {
    Kestrova::UpgradeZone* zone = nullptr;
    // Raised by the close hook itself, so a test can see a closing at once, without running a
    // frame.
    int closedScreens = 0;

    explicit StandSteps(Kestrova::UpgradeZoneType type = Kestrova::UpgradeZoneType::PlayerUpgrade) {
        engine::GameObject& stand = w.world.GetScene().CreateObject("Stand");
        stand.GetTransform().SetPosition({0.f, 0.f, 20.f});
        zone = &stand.AddComponent<Kestrova::UpgradeZone>();
        zone->SetUpgradeZoneType(type);
        // The button is the screen's only child, and the hire test relies on finding it as child
        // 0.
        zone->Screens().open = [this](const std::string& screenClass) {
            engine::GameObject& screen = w.world.GetScene().CreateObject(screenClass);
            w.world.GetScene().CreateObject("Button").GetTransform().SetParent(&screen.GetTransform(), false);
            return &screen;
        };
        zone->Screens().close = [this](engine::GameObject& screen) {
            ++closedScreens;
            w.world.GetScene().Destroy(screen);
        };
    }
    engine::GameObject* Screen() const { return zone->CurrentUpgradeScreen(); }
    // Runs the callback between opening and closing, with two frames after each for the step to
    // react. A failed ASSERT inside the callback leaves only the callback, so the screen is still
    // closed afterwards.
    void OpenAndClose(const std::function<void()>& whileOpen) {
        zone->Interact();
        w.Frames(2);
        whileOpen();
        zone->StopInteract();
        w.Frames(2);
    }
};

// Two upgrades under one id, so a test can buy the wrong one. Id and type join into the bought id,
// as in Player_HandCapacity.
std::shared_ptr<Kestrova::UpgradeConfig> PlayerUpgrades() {
    auto config = std::make_shared<Kestrova::UpgradeConfig>();
    config->Id = "Player";
    config->UpgradeParamsData = {{Kestrova::UpgradeType::Speed, 1.f}, {Kestrova::UpgradeType::HandCapacity, 3.f}};
    return config;
}

TEST_F(StandSteps, UpgradeStepHidesItsIndicatorsWhileTheScreenIsOpenAndCompletesOnItsUpgrade) {
    engine::Event<std::string> bought;
    auto& step = AddStep<Kestrova::UpgradeTutorialStep>(w.world, "FirstUpgrade");
    // Stands in for the game's purchase event and must be set before Start, so that bought.Invoke
    // reaches the step.
    step.Peers().subscribeUpgradeBought = [&](std::function<void(const std::string&)> handler) {
        return bought.SubscribeScoped(std::move(handler));
    };
    step.targetUpgradeZone = zone->GetGameObject().Path();
    step.targetUpgradeConfig = PlayerUpgrades();
    step.targetUpgradeType = Kestrova::UpgradeType::HandCapacity;
    StepProbe probe(step);
    probe.Start();
    EXPECT_EQ(step.TargetUpgradeId(), "Player_HandCapacity");
    EXPECT_TRUE(probe.Points(zone->GetTransform()));

    OpenAndClose([&] {
        EXPECT_TRUE(probe.ShowsNothing()) << "the screen is open";
        bought.Invoke("Player_Speed");
    });
    EXPECT_EQ(probe.completions, 0) << "another upgrade";
    EXPECT_TRUE(probe.Points(zone->GetTransform())) << "closed without the purchase: the indicators are back";

    // Opened by hand instead of through OpenAndClose, because the completion has to be seen while
    // the screen is still up.
    zone->Interact();
    w.Frames(2);
    bought.Invoke("Player_HandCapacity");
    EXPECT_EQ(probe.completions, 1);
    zone->StopInteract();
    w.Frames(2);
    EXPECT_TRUE(probe.ShowsNothing()) << "nothing comes back after the purchase";
    // A repeated purchase event must not complete the step a second time.
    bought.Invoke("Player_HandCapacity");
    EXPECT_EQ(probe.completions, 1);
}

TEST_F(StandSteps, UpgradeStepWithItsUpgradeAlreadyBoughtIsDoneAtOnce) {
    auto& step = AddStep<Kestrova::UpgradeTutorialStep>(w.world, "FirstUpgrade");
    // Only Player_Speed reports a level. No purchase event is raised in this test, so the
    // completion can come only from this lookup during Start.
    step.Peers().upgradeLevel = [](const std::string& id) { return id == "Player_Speed" ? 1 : 0; };
    step.targetUpgradeZone = zone->GetGameObject().Path();
    step.targetUpgradeConfig = PlayerUpgrades();
    step.targetUpgradeType = Kestrova::UpgradeType::Speed;
    StepProbe probe(step);
    probe.Start();
    EXPECT_EQ(probe.completions, 1);
    EXPECT_TRUE(probe.ShowsNothing());
}

struct HireCase {
    const char* what;
    bool forceClose;
};

class HireStep : public StandSteps, public ::testing::WithParamInterface<HireCase> {
public:
    HireStep() : StandSteps(Kestrova::UpgradeZoneType::StaffUpgrade) {}
};

// The hand waits for the screen to be ready, leaves with it, and the hire ends the step.
TEST_P(HireStep, HandOnTheReadyScreenIndicatorsBackOnCloseAndAnyHireCompletes) {
    const HireCase c = GetParam();
    engine::Event<> hired;
    int workers = 0;
    bool screenReady = false;
    auto& step = AddStep<Kestrova::HireStaffTutorialStep>(w.world, "FirstMover");
    step.Peers().workersAmount = [&] { return workers; };
    step.Peers().subscribeWorkerHired = [&](std::function<void()> handler) { return hired.SubscribeScoped(std::move(handler)); };
    // Null means the screen is not ready. The flag turns true after the screen has opened, so the
    // step has to keep asking while it is open, not just once.
    step.Peers().hireButton = [&](engine::GameObject& screen) -> engine::Transform* {
        return screenReady ? screen.GetTransform().GetChild(0) : nullptr;
    };
    step.targetUpgradeZone = zone->GetGameObject().Path();
    step.targetWorkersAmount = 1;
    step.withForceCloseScreen = c.forceClose;
    StepProbe probe(step);
    probe.Start();
    EXPECT_TRUE(probe.Points(zone->GetTransform()));

    OpenAndClose([&] { EXPECT_TRUE(probe.Points(zone->GetTransform())) << "still opening: the indicators stay"; });
    OpenAndClose([&] {
        screenReady = true;
        w.Frames(2);
        ASSERT_NE(step.Hand(), nullptr);
        EXPECT_EQ(step.Hand()->GetTransform().Parent(), Screen()->GetTransform().GetChild(0));
        EXPECT_TRUE(probe.ShowsNothing());
    });
    EXPECT_TRUE(probe.Points(zone->GetTransform())) << "closed without a hire";

    zone->Interact();
    w.Frames(2);
    ASSERT_NE(step.Hand(), nullptr);
    // The earlier openings have already raised the counter, so only the difference shows whether
    // the hire closed this screen.
    const int closedBefore = closedScreens;
    // Raised before the event, so a handler that reads the amount already sees 1, the target.
    ++workers;
    hired.Invoke();
    EXPECT_EQ(probe.completions, 1);
    EXPECT_EQ(step.Hand(), nullptr);
    EXPECT_TRUE(probe.ShowsNothing());
    EXPECT_EQ(closedScreens - closedBefore, c.forceClose ? 1 : 0);
    w.Frames(1);
    EXPECT_EQ(Screen() == nullptr, c.forceClose) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Steps, HireStep, ::testing::Values(HireCase{"KeepsTheScreen", false}, HireCase{"ClosesTheScreen", true}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(StandSteps, HireStepWithEnoughMoversIsDoneAtOnce) {
    auto& step = AddStep<Kestrova::HireStaffTutorialStep>(w.world, "FirstMover");
    // Two workers against a target of two: reaching the target is enough, and no hire event is
    // needed.
    step.Peers().workersAmount = [] { return 2; };
    step.targetUpgradeZone = zone->GetGameObject().Path();
    step.targetWorkersAmount = 2;
    StepProbe probe(step);
    probe.Start();
    EXPECT_EQ(probe.completions, 1);
    EXPECT_TRUE(probe.ShowsNothing());
}

} // namespace
