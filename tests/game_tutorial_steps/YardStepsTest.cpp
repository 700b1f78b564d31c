// The steps that reveal and sell parts of the bundled yard: a department, the first mine's
// unlock zone, the gem department, taking from the grinder's output, and the two coin steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Scene.h"
#include "game/managers/PurchasesManager.h"
#include "game/mining/entrances/MineEntrance.h"
#include "game/mining/grinder/Grinder.h"
#include "game/mining/shop/SalesDepartment.h"
#include "game/mining/shop/TradingZone.h"
#include "game/mining/shop/Truck.h"
#include "game/productions/MoneyResourcesZone.h"
#include "game/productions/Resource.h"
#include "game/productions/fabricators/Fabricator.h"
#include "game/productions/purchases/PurchaseZone.h"
#include "game/productions/zones/UnlockZone.h"
#include "game/productions/zones/UpgradeZone.h"
#include "game/managers/ResourcesManager.h"
#include "game/tutorial/steps/GemTutorialStep.h"
#include "game/tutorial/steps/MineUnlockTutorialStep.h"
#include "game/tutorial/steps/MoneyQuestTutorialStep.h"
#include "game/tutorial/steps/MoneyZoneTutorialStep.h"
#include "game/tutorial/steps/PurchaseTutorialStep.h"
#include "game/tutorial/steps/ResourcesAcceptTutorialStep.h"
#include "game/tutorial/steps/StepMotions.h"
#include "tests/game_core/GameTestWorld.h"
#include "tests/game_support/BundledGame.h"
#include "tests/game_tutorial_steps/StepsRig.h"

using namespace steps_test;
using Kestrova::PurchaseZone;
using Kestrova::SalesDepartment;

namespace {

// Plays tutorial steps against the bundled yard, each test or pass in a data folder of its own. A
// test fills in the step's fields, starts it through StepProbe, then causes the game event the
// step waits for, such as a purchase, an unlock, a landed gem or a coin change, mostly by calling
// the yard's objects directly. It reads the outcome from the completion count, the indicators, and
// the active state and scale of the targets. Saved state that has to exist at load is written with
// PrepareRecord before the game is built. Waits are bounded in frames, so a step that hangs ends
// in a failed check.
constexpr const char* kIngotDepartment = "Shop/Departments/IngotDepartment";
constexpr const char* kGemDepartment = "Shop/Departments/GemDepartment";
constexpr const char* kFirstEntrance = "Yard/MineEntrances/Entrance1";
// The gem step borrows this camera, which belongs to the first entrance, for its shot of the
// grinder's output.
constexpr const char* kRecyclingCamera = "Yard/MineEntrances/Entrance1/FocusCamera";
constexpr const char* kOreMoneyZone = "Shop/Departments/OreDepartment/MoneyZone";

// Frames until the target has popped (over 1.05, then back at 1); the largest scale seen.
float WaitForPop(BundledGame& game, const engine::Transform& target) {
    // Starts at zero, so if the target never grows the returned peak stays low and the callers'
    // comparison with the overshoot scale fails.
    float largest = 0.f;
    game.FramesUntil(
        [&] {
            // Updated before the test below, so the peak includes the current frame. Both
            // conditions are needed: a target that already rests at 1 would otherwise end the wait
            // before its pop had begun.
            largest = std::max(largest, target.LocalScale().x);
            return largest > 1.05f && target.LocalScale().x == 1.f;
        },
        900);
    return largest;
}

TEST(YardSteps, PurchaseStepRevealsTheDepartmentAfterItsDelayThenPointsAtItsZone) {
    // The second pass turns the indicators off. The reveal must run the same way, and only the
    // arrow and waypoint may be missing.
    for (const bool withIndicators : {true, false}) {
        SCOPED_TRACE(withIndicators);
        GameTestWorld::DataFolder data;
        BundledGame game(data.Path());
        auto& department = game.Part<SalesDepartment>(kIngotDepartment);
        auto& step = AddStep<Kestrova::PurchaseTutorialStep>(*game.world, "BuyIngots");
        step.targetPurchaseObject = kIngotDepartment;
        step.runDelay = 1.f;
        step.withTutorialIndicators = withIndicators;
        StepProbe probe(step);
        probe.Start();
        // Start() has already called Prepare(false), which hides the department until the delay is
        // over.
        EXPECT_FALSE(department.GetGameObject().ActiveSelf());
        game.Frames(55);
        EXPECT_FALSE(department.GetGameObject().ActiveSelf()) << "still within the delay";
        // Together with the 55 frames above, this pins the end of the one-second delay between
        // frame 55 and frame 65.
        ASSERT_TRUE(game.FramesUntil([&] { return department.GetGameObject().ActiveSelf(); }, 10));
        const engine::Transform& zone = step.TargetPurchaseZone()->GetTransform();
        // The zone appears at zero scale in the frame its department is shown, and the pop then
        // grows it from there.
        EXPECT_EQ(zone.LocalScale(), engine::Vec3(0.f));

        // The scale is sampled once a frame, so the true peak can fall between two samples. The
        // tolerance allows for that.
        EXPECT_NEAR(WaitForPop(game, zone), Kestrova::kPopOvershootScale, 0.02f);
        // The indicators come after the pop has settled, so they get one more frame to appear.
        game.Frames(1);
        EXPECT_EQ(probe.Points(zone), withIndicators);
        // Checked beside Points() because that is also false when just one of the two indicators
        // is present. With indicators off, neither may exist.
        EXPECT_EQ(probe.ShowsNothing(), !withIndicators);
        EXPECT_EQ(probe.completions, 0);
    }
}

struct PurchaseCase {
    const char* what;
    // Chooses both the object that is bought and the expected route: true completes inside the
    // purchase call, false waits for the activation animation.
    bool upgradeStand;
};

class PurchaseCompletion : public ::testing::TestWithParam<PurchaseCase> {};

// A stand completes on its purchase; anything else after its activation animation, with the
// saved index one ahead from the purchase on.
TEST_P(PurchaseCompletion, CompletesOnThePurchaseOrAfterTheActivation) {
    const PurchaseCase c = GetParam();
    GameTestWorld::DataFolder data;
    BundledGame game(data.Path());
    // Held through the common base class, so both cases are bought with the same Activate() call.
    Kestrova::PurchaseObjectBase* object = &game.Part<SalesDepartment>(kIngotDepartment);
    if (c.upgradeStand) {
        engine::GameObject& stand = game.world->GetScene().CreateObject("PlayerStand");
        object = &stand.AddComponent<Kestrova::UpgradeZone>();
        // Placed directly under the stand, because a purchase step accepts a purchase zone only
        // among the direct children of its target.
        game.world->GetScene().CreateObject("PurchaseZone", &stand.GetTransform()).AddComponent<PurchaseZone>();
    }
    // Any start value would do. From 4, a step that moves the index ahead itself leaves 5, and one
    // that does not leaves 4.
    game.Record().tutorialIndex = 4;
    auto& step = AddStep<Kestrova::PurchaseTutorialStep>(*game.world, "Buy");
    step.targetPurchaseObject = object->GetGameObject().Path();
    StepProbe probe(step);
    probe.Start();
    // Time for the reveal to finish. The arrow asserted next shows that the step is now waiting
    // for the purchase.
    game.Frames(120);
    ASSERT_TRUE(step.Arrow());

    // The returned task is not awaited, and no frame passes before the next checks, so they see
    // what the step does within the call itself.
    object->Activate().Forget();
    EXPECT_TRUE(probe.ShowsNothing());
    EXPECT_EQ(probe.completions, c.upgradeStand ? 1 : 0) << c.what;
    if (!c.upgradeStand) {
        EXPECT_EQ(game.Record().tutorialIndex, 5) << "counted as done during the activation";
        ASSERT_TRUE(game.FramesUntil([&] { return probe.completions == 1; }, 300));
        // Completion must not come before the animation has ended.
        EXPECT_FALSE(object->IsActivateAnimationProcess());
    }
    // No tutorial manager moves the index in this test, so the stand's index stays at 4. The
    // department's stays at 5, which shows that completion neither raises it a second time nor
    // takes it back.
    EXPECT_EQ(game.Record().tutorialIndex, c.upgradeStand ? 4 : 5) << "left for the manager, never lowered again";
}

INSTANTIATE_TEST_SUITE_P(YardSteps, PurchaseCompletion,
                         ::testing::Values(PurchaseCase{"Department", false}, PurchaseCase{"UpgradeStand", true}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(YardSteps, MineUnlockStepRevealsTheZoneAndCompletesOnTheUnlock) {
    GameTestWorld::DataFolder data;
    BundledGame game(data.Path());
    auto& entrance = game.Part<Kestrova::MineEntrance>(kFirstEntrance);
    Kestrova::UnlockZone* zone = entrance.GetUnlockZone();
    // Stops the test here if the entrance has no zone, since the pointer is used without further
    // checks.
    ASSERT_TRUE(zone);
    auto& step = AddStep<Kestrova::MineUnlockTutorialStep>(*game.world, "UnlockFirstMine");
    step.targetMineEntrance = kFirstEntrance;
    step.runDelay = 0.5f;
    StepProbe probe(step);
    probe.Start();
    EXPECT_FALSE(zone->GetGameObject().ActiveSelf());
    ASSERT_TRUE(game.FramesUntil([&] { return zone->GetGameObject().ActiveSelf(); }, 40));
    EXPECT_NEAR(WaitForPop(game, zone->GetTransform()), Kestrova::kPopOvershootScale, 0.02f);
    game.Frames(1);
    EXPECT_TRUE(probe.Points(zone->GetTransform()));

    // Opens the mine directly, without paying. The count is read with no frame in between, so the
    // step has to complete inside this call.
    zone->Unlock();
    EXPECT_EQ(probe.completions, 1);
    EXPECT_TRUE(probe.ShowsNothing());

    // The open mine's entrance has no zone left: a later run has nothing to do.
    ASSERT_TRUE(game.FramesUntil([&] { return !entrance.GetUnlockZone(); }, 600));
    auto& again = AddStep<Kestrova::MineUnlockTutorialStep>(*game.world, "UnlockAgain");
    again.targetMineEntrance = kFirstEntrance;
    StepProbe second(again);
    second.Start();
    // With no zone left the step completes during Start() itself, so the tutorial is not held up
    // by a mine that is already open.
    EXPECT_EQ(second.completions, 1);
}

// The gem department with the ingot department bought, so that its zone is on offer.
struct GemYard {
    // The order of these members matters. The game is built on this folder's path, and the
    // references below are looked up in the game, so each one needs those above it to be built
    // first.
    GameTestWorld::DataFolder data;
    BundledGame game{data.Path()};
    SalesDepartment& department = game.Part<SalesDepartment>(kGemDepartment);
    // The same camera the step receives by path, so the tests can watch the changes the step makes
    // to it.
    engine::VirtualCamera& camera = game.Part<engine::VirtualCamera>(kRecyclingCamera);
    Kestrova::Grinder& grinder = *Kestrova::Mediator::Instance()->Get<Kestrova::Grinder>();
    Kestrova::ResourcesZone& gemOutput = game.Part<Kestrova::ResourcesZone>("Shop/Grinder/ShopPart/GemGroup/GemOutputZone");
    // Filled in by the constructor, as the step needs a running world. The step belongs to its
    // game object, not to this struct.
    Kestrova::GemTutorialStep* step = nullptr;

    GemYard() {
        step = &AddStep<Kestrova::GemTutorialStep>(*game.world, "Gems");
        step->gemSalesDepartment = kGemDepartment;
        step->mineEntranceCamera = kRecyclingCamera;
        // Resolved here so that a test can ask CheckTargets() before starting. StepProbe::Start()
        // resolves again.
        step->ResolveTargets();
    }
    PurchaseZone& Offer() { return *department.GetComponentInChildren<PurchaseZone>(true); }
    // True only while the press's input zone and its output zone are both locked for staff.
    bool PressLocked() {
        return department.Fabricator()->RecyclingResourcesZone()->IsLockForStaffTarget &&
               department.Fabricator()->OutputResourcesZone()->IsLockForStaffTarget;
    }
    // Puts a Ruby into the grinder's gem output without running the grinder. The gem is parented
    // to the receive point first, because its position is set in that point's local space, and is
    // then added and applied in that order.
    void LandGem() {
        auto* resources = Kestrova::Mediator::Instance()->Get<Kestrova::ResourcesManager>();
        Kestrova::Resource* gem = resources->GetResource(Kestrova::ResourceType::Ruby, Kestrova::ResourceGradeType::OreClean);
        gem->GetTransform().SetParent(gemOutput.GetResourceReceiveRootPoint(), false);
        gem->GetTransform().SetLocalPosition(gemOutput.GetResourceReceivePosition(*gem));
        gemOutput.AddResource(*gem);
        gemOutput.ApplyAddResource(*gem);
    }
    // Raises the event of a product leaving the press's output without moving one, so the tests
    // need no finished product and no carrier.
    void TakeFirstProduct() { department.Fabricator()->OutputResourcesZone()->OnSentResource.Invoke(); }
};

// The hidden department's zone is found, so the step waits for the first gem, films it and
// sells the department before the product pick-up and the trading zone's shot.
TEST(YardSteps, GemStepWaitsForTheFirstGemWhileItsDepartmentIsHidden) {
    GemYard y;
    // An empty string means that nothing is missing.
    ASSERT_EQ(y.step->CheckTargets(), "");
    y.game.Shop().IncreaseScore(1000); // the departments before it bought
    y.game.Shop().UpdateScore();
    // The new score does not put the zone on offer at once, so the test waits for it before
    // starting the step.
    ASSERT_TRUE(y.game.FramesUntil([&] { return y.Offer().IsActive(); }, 600));
    StepProbe probe(*y.step);
    probe.Start();
    // Long enough to show that time alone does not reveal the department.
    y.game.Frames(60);
    EXPECT_FALSE(y.department.GetGameObject().ActiveSelf()) << "waiting for a gem, not shown at once";
    EXPECT_TRUE(y.PressLocked());

    // An ore arrives ahead of the first gem, so the step sees a type that is not the one it waits
    // for.
    y.grinder.OnAddedResource.Invoke(Kestrova::ResourceType::Copper);
    y.game.Frames(10);
    // Announces the gem at the grinder. Its landing in the output zone is a separate event that
    // LandGem() causes later, and the receive point is hidden between the two.
    y.grinder.OnAddedResource.Invoke(Kestrova::ResourceType::Ruby);
    y.game.Frames(2);
    engine::Transform* rootPoint = y.gemOutput.GetResourceReceiveRootPoint();
    EXPECT_FALSE(rootPoint->GetGameObject().ActiveSelf()) << "the gem lands out of sight";
    EXPECT_FALSE(y.department.GetGameObject().ActiveSelf());

    // Read before the gem lands, since the shot changes both the field of view and the follow
    // target. These copies later show that both were put back.
    const float fieldOfView = y.camera.fieldOfView;
    engine::Transform* follow = y.camera.follow.Get();
    y.LandGem();
    y.game.Frames(2);
    EXPECT_TRUE(y.camera.GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(y.camera.fieldOfView, fieldOfView - Kestrova::GemTutorialStep::kRecyclingShotFieldOfViewCut);
    EXPECT_EQ(y.camera.follow.Get(), &y.gemOutput.GetTransform());
    // The camera switching off marks the end of the shot, so the restored values are checked only
    // after it.
    ASSERT_TRUE(y.game.FramesUntil([&] { return !y.camera.GetGameObject().ActiveSelf(); }, 120));
    EXPECT_FLOAT_EQ(y.camera.fieldOfView, fieldOfView);
    EXPECT_EQ(y.camera.follow.Get(), follow);
    EXPECT_TRUE(rootPoint->GetGameObject().ActiveSelf());
    // The gem was out of sight during part of this, yet it must still count exactly once in its
    // zone.
    EXPECT_EQ(y.gemOutput.GetContainsAmount(), 1) << "the gem is back in its zone";

    EXPECT_TRUE(y.department.GetGameObject().ActiveSelf());
    EXPECT_NEAR(WaitForPop(y.game, y.Offer().GetTransform()), Kestrova::kPopOvershootScale, 0.02f);
    // Buys the department directly. The step must then sit through 120 frames without completing,
    // because it still waits for a product to leave the press.
    y.department.Activate().Forget();
    y.game.Frames(120);
    EXPECT_EQ(probe.completions, 0) << "waiting for the first product";
    y.TakeFirstProduct();
    // The trading zone's shot plays between the pick-up and the completion, hence the wide limit.
    ASSERT_TRUE(y.game.FramesUntil([&] { return probe.completions == 1; }, 600));
    EXPECT_FALSE(y.PressLocked()) << "movers come back after the step";
}

// A department bought before a restart is shown at once with its trucks; the step goes on
// to the pick-up without waiting for a gem.
TEST(YardSteps, GemStepWithItsDepartmentBoughtGoesStraightToThePickUp) {
    GemYard y;
    // Activates without the animation, in place of a purchase loaded from a save. It comes before
    // Start(), so the step finds the department already bought.
    y.department.ActivateImmediate();
    StepProbe probe(*y.step);
    probe.Start();
    EXPECT_TRUE(y.department.GetGameObject().ActiveSelf());
    // No gem has landed, and the step does not film one on this route.
    EXPECT_TRUE(y.camera.GetGameObject().ActiveSelf() == false);
    y.TakeFirstProduct();
    ASSERT_TRUE(y.game.FramesUntil([&] { return probe.completions == 1; }, 600));
}

// With a mine open the grinder's output zones stand beside its entrance, away from the path
// the content was written with: the step finds its zone through the grinder.
TEST(YardSteps, AcceptStepTakesFromTheGrinderOutputWhereverItStands) {
    GameTestWorld::DataFolder data;
    BundledGame::PrepareRecord(data.Path(), [](BundledGame& game, Kestrova::PlayerDB& record) {
        // An open mine is what moves the grinder's outputs under the entrance. It is set in the
        // record so that the game already loads that way.
        record.currentUnlockedMinesAmount = 1;
        // Three pieces of Copper give the player something to take. The zone is addressed by its
        // Id, which does not depend on where it stands.
        BundledGame::SeedZone(record, game.GrinderOreOutput().Id(), 3, Kestrova::ResourceType::Copper);
    });
    BundledGame game(data.Path());
    Kestrova::ResourcesZone& ore = game.GrinderOreOutput();
    // Confirms the set-up: a step that used the old path would find nothing in this yard.
    ASSERT_EQ(game.world->GetScene().Find("Shop/Grinder/ShopPart/OreGroup/OreOutputZone"), nullptr) << "moved under the entrance";
    auto& step = AddStep<Kestrova::ResourcesAcceptTutorialStep>(*game.world, "TakeCleanOre");
    step.targetResourceType = Kestrova::ResourceType::Copper;
    // The race type picks the zone through the grinder, while the field above names the resource
    // to be taken from it.
    step.grinderOutput = Kestrova::ResourceRaceType::Ore;
    StepProbe probe(step);
    probe.Start();
    EXPECT_EQ(step.CheckTargets(), "");
    ASSERT_TRUE(game.FramesUntil([&] { return probe.Points(ore.GetTransform()); }, 600));
    EXPECT_EQ(probe.completions, 0);
    // Completion has to come from the player reaching the zone, so the count was checked to be
    // zero just before.
    ASSERT_TRUE(game.WalkTo(ore.GetTransform().Position(), 900));
    ASSERT_TRUE(game.FramesUntil([&] { return probe.completions == 1; }, 120));
    EXPECT_TRUE(probe.ShowsNothing());
}

TEST(YardSteps, MoneyZoneStepCompletesWhenTheLastCoinIsTaken) {
    GameTestWorld::DataFolder data;
    BundledGame::PrepareRecord(data.Path(), [](BundledGame&, Kestrova::PlayerDB& record) {
        // The record knows the zone by its saved Id, which is not its path in the scene.
        BundledGame::SeedZone(record, "OreDepartment_MoneyZone", 3, Kestrova::ResourceType::Money);
    });
    BundledGame game(data.Path());
    auto& coins = game.Part<Kestrova::MoneyResourcesZone>("Shop/Departments/OreDepartment/MoneyZone");
    ASSERT_TRUE(coins.HasResources());
    auto& step = AddStep<Kestrova::MoneyZoneTutorialStep>(*game.world, "CollectCoins");
    step.moneyZone = kOreMoneyZone;
    step.runDelay = 0.5f;
    StepProbe probe(step);
    probe.Start();
    game.Frames(25);
    EXPECT_TRUE(probe.ShowsNothing()) << "within the delay";
    // Frames 25 and 35 enclose the end of the half-second delay: nothing is shown at the first,
    // both indicators at the second.
    game.Frames(10);
    EXPECT_TRUE(probe.Points(coins.GetTransform()));
    // Each call takes one coin. The three seeded coins go to 2, then 1, and only the third call
    // empties the zone and completes the step, with no frame in between.
    coins.GetResource();
    coins.GetResource();
    EXPECT_EQ(probe.completions, 0) << "a coin is left";
    coins.GetResource();
    EXPECT_EQ(probe.completions, 1);
    EXPECT_TRUE(probe.ShowsNothing());

    // Uses the zone just emptied, so this step has no coin to wait for and completes within
    // Start().
    auto& empty = AddStep<Kestrova::MoneyZoneTutorialStep>(*game.world, "CollectNothing");
    empty.moneyZone = kOreMoneyZone;
    StepProbe emptyProbe(empty);
    emptyProbe.Start();
    EXPECT_EQ(emptyProbe.completions, 1) << "an empty zone leaves nothing to do";
}

struct QuestCase {
    const char* what;
    // Coins in the wallet before the step starts. The value 30 equals the goal, so it also shows
    // that reaching the goal exactly is enough.
    int startCoins;
    // Puts one coin into the target step's money zone, so that step still has something to do.
    // Without it, the quest has nothing to save up for.
    bool targetStepValid;
    // The expected result: completed within Start(), with no hint left on screen.
    bool doneAtOnce;
};

class MoneyQuest : public ::testing::TestWithParam<QuestCase> {};

// The hint counts every coin change, spending too; the goal ends the step and its hint.
TEST_P(MoneyQuest, CountsTheCoinsUpToTheGoal) {
    const QuestCase c = GetParam();
    GameTestWorld::DataFolder data;
    BundledGame game(data.Path());
    auto* wallet = Kestrova::Mediator::Instance()->Get<Kestrova::PurchasesManager>();
    wallet->AddMoney(c.startCoins);
    auto& target = AddStep<Kestrova::MoneyZoneTutorialStep>(*game.world, "Target");
    auto& coins = game.Part<Kestrova::MoneyResourcesZone>("Shop/Departments/OreDepartment/MoneyZone");
    if (c.targetStepValid) {
        auto* resources = Kestrova::Mediator::Instance()->Get<Kestrova::ResourcesManager>();
        coins.AddResource(*resources->GetResource(Kestrova::ResourceType::Money, Kestrova::ResourceGradeType::Default));
    }
    target.moneyZone = kOreMoneyZone;
    // The target step is never started, and the probe resolves only the quest step, so its zone
    // has to be resolved here.
    target.ResolveTargets();
    auto& step = AddStep<Kestrova::MoneyQuestTutorialStep>(*game.world, "SaveUp");
    step.targetTutorialStep = &target;
    step.targetMoneyAmount = 30;
    step.hintText = "Coins {0}/{1}";
    StepProbe probe(step);
    probe.Start();
    EXPECT_EQ(probe.completions, c.doneAtOnce ? 1 : 0) << c.what;
    if (c.doneAtOnce) {
        EXPECT_TRUE(probe.ShowsNothing());
        return;
    }
    ASSERT_TRUE(step.Hint());
    // Only the case that starts with no coins gets this far, so the count begins at 0.
    EXPECT_EQ(step.Hint()->CurrentText(), "Coins 0/30");
    wallet->AddMoney(12);
    EXPECT_EQ(step.Hint()->CurrentText(), "Coins 12/30");
    // Spending lowers the count: 12 - 5 = 7.
    wallet->RemoveMoney(5);
    EXPECT_EQ(step.Hint()->CurrentText(), "Coins 7/30");
    EXPECT_EQ(probe.completions, 0);
    // 7 + 23 = 30 meets the goal exactly, and the step completes inside this call and removes its
    // hint.
    wallet->AddMoney(23);
    EXPECT_EQ(probe.completions, 1);
    EXPECT_TRUE(probe.ShowsNothing());
}

// One case earns its way to the goal; the other two complete at once, for different reasons:
// enough coins already, or a target step with nothing left.
INSTANTIATE_TEST_SUITE_P(YardSteps, MoneyQuest,
                         ::testing::Values(QuestCase{"Earns", 0, true, false}, QuestCase{"AlreadyRich", 30, true, true},
                                           QuestCase{"TargetStepHasNothingLeft", 0, false, true}),
                         [](const auto& info) { return std::string(info.param.what); });

} // namespace
