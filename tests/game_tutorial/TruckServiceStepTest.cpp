// The first truck on the bundled game: the ore department's trucks wait for the step, the
// indicators lead from the grinder's ore output to the trading zone and hide in a mine, and
// the step is done when the truck has paid.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/WaypointIndicator.h"
#include "game/characters/Player.h"
#include "game/characters/backpack/Backpack.h"
#include "game/managers/GameModeSwitcher.h"
#include "game/mining/shop/SalesDepartment.h"
#include "game/mining/shop/TradingZone.h"
#include "game/mining/shop/Truck.h"
#include "game/tutorial/TruckServiceTutorialStep.h"
#include "game/tutorial/TutorialArrow.h"
#include "game/tutorial/TutorialHint.h"
#include "tests/game_core/TempDataFolder.h"
#include "tests/game_support/BundledGame.h"

using namespace Kestrova;

namespace {

constexpr int kTruckStep = 2;
const char* const kDepartment = "Shop/Departments/OreDepartment";

// A save whose current step is the first truck: the first mine is open (so the grinder's
// output stands in the yard) and ore waits there.
void PrepareTruckStep(const std::filesystem::path& data, int servedTrucks) {
    BundledGame::PrepareRecord(data, [servedTrucks](BundledGame& game, PlayerDB& record) {
        record.tutorialIndex = kTruckStep;
        record.currentUnlockedMinesAmount = 1;
        record.truckServicedAmountById[game.Part<SalesDepartment>(kDepartment).GetGameObject().Name()] = servedTrucks;
        BundledGame::SeedZone(record, game.GrinderOreOutput().Id(), 20, ResourceType::Copper);
    });
}

// Steers toward `target` until `done`, then lets go.
template <class Done>
bool SteerUntil(BundledGame& game, engine::Transform& target, Done done, int frameLimit) {
    const bool reached = game.FramesUntil(
        [&] {
            if (done()) return true;
            game.Steer(target.Position() - game.PlayerPosition());
            return false;
        },
        frameLimit);
    game.Release();
    return reached;
}

engine::Transform* ParentOf(engine::Component* indicator) { return indicator ? indicator->GetTransform().Parent() : nullptr; }

} // namespace

TEST(TruckServiceStep, LeadsFromTheOreToTheTruckAndCompletesWhenItHasPaid) {
    TempDataFolder data;
    PrepareTruckStep(data.Path(), 0);
    BundledGame game(data.Path(), 1, BundledGame::PlayTutorial);
    ASSERT_TRUE(game.loaded);
    auto& step = game.Part<TruckServiceTutorialStep>("Tutorial/FirstTruck");
    auto& department = game.Part<SalesDepartment>(kDepartment);
    auto* switcher = Mediator::Instance()->Get<GameModeSwitcher>();
    engine::Transform& oreZone = game.GrinderOreOutput().GetTransform();
    engine::Transform& tradingRoot = *department.TradingZone()->GetResourceRootPoint();

    ASSERT_TRUE(game.FramesUntil([&] { return department.Truck()->IsTrading(); }, 900)) << "the step lets the truck in";
    ASSERT_TRUE(game.FramesUntil([&] { return step.CurrentTarget() == &oreZone; }, 300));
    EXPECT_EQ(ParentOf(step.Arrow()), &oreZone);
    EXPECT_EQ(ParentOf(step.Waypoint()), &oreZone);
    ASSERT_NE(step.Hint(), nullptr);
    EXPECT_EQ(step.Hint()->CurrentText(), step.fetchHint);

    ASSERT_TRUE(SteerUntil(game, oreZone, [&] { return step.CurrentTarget() == &tradingRoot; }, 60 * 30))
        << "full hands: on to the truck; carried " << game.Part<Player>("Yard/Player").GetBackpack()->GetResourcesAmount() << " left "
        << game.GrinderOreOutput().GetResourcesAmount();
    EXPECT_FALSE(game.Part<Player>("Yard/Player").GetBackpack()->HasSpace());
    EXPECT_EQ(ParentOf(step.Arrow()), &tradingRoot);

    // A trip down hides the indicators; the return shows them on the same target.
    switcher->TransitionToMine();
    ASSERT_TRUE(game.FramesUntil([&] { return !switcher->IsSwitching(); }, 600));
    EXPECT_EQ(step.Arrow(), nullptr);
    EXPECT_EQ(step.Waypoint(), nullptr);
    switcher->TransitionToShop();
    ASSERT_TRUE(game.FramesUntil([&] { return !switcher->IsSwitching(); }, 600));
    EXPECT_EQ(ParentOf(step.Arrow()), &tradingRoot);

    // The order may take more than one handful: carry until the truck has paid.
    Backpack& hands = *game.Part<Player>("Yard/Player").GetBackpack();
    const auto paid = [&] { return game.Record().tutorialIndex == kTruckStep + 1; };
    for (int trip = 0; trip < 6 && !paid(); ++trip) {
        SteerUntil(game, tradingRoot, [&] { return paid() || !hands.HasResources(); }, 60 * 20);
        if (!paid()) SteerUntil(game, oreZone, [&] { return paid() || !hands.HasSpace(); }, 60 * 20);
    }
    ASSERT_TRUE(game.FramesUntil(paid, 60 * 10)) << "the truck pays";
    game.Frames(1);
    EXPECT_EQ(step.Arrow(), nullptr);
    EXPECT_EQ(step.Waypoint(), nullptr);
    EXPECT_EQ(game.Part<TutorialManager>("Tutorial").CurrentStep()->GetGameObject().Name(), "CollectTruckCoins") << "on to the truck's coins";
}

// The step became current after its department had served a truck: it completes at once and
// the trucks it held back since start-up run again.
TEST(TruckServiceStep, AfterAServedTruckCompletesAtOnceAndReleasesTheTrucks) {
    TempDataFolder data;
    PrepareTruckStep(data.Path(), 1);
    BundledGame game(data.Path(), 1, BundledGame::PlayTutorial);
    ASSERT_TRUE(game.loaded);
    EXPECT_GT(game.Record().tutorialIndex, kTruckStep);
    EXPECT_TRUE(game.Part<SalesDepartment>(kDepartment).IsTruckCycleRunning());
}

TEST(TruckServiceStep, ADepartmentThatIsNotThereIsRefusedByName) {
    TempDataFolder data;
    PrepareTruckStep(data.Path(), 0);
    engine::LogCapture log;
    BundledGame game(data.Path(), 1, [](engine::World& world) {
        BundledGame::PlayTutorial(world);
        world.GetScene().Find("Tutorial/FirstTruck")->GetComponent<TruckServiceTutorialStep>()->targetSalesDepartment = "Shop/Departments/Nowhere";
    });
    ASSERT_TRUE(game.loaded);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "FirstTruck"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Shop/Departments/Nowhere"));
    EXPECT_GT(game.Record().tutorialIndex, kTruckStep) << "skipped, not waited on";
    EXPECT_TRUE(game.Part<SalesDepartment>(kDepartment).IsTruckCycleRunning()) << "a refused step holds nothing back";
}

// A restart before the first truck's step holds the ore department's trucks back until the
// step runs; the earlier step replays from its beginning.
TEST(TruckServiceStep, ARestartBeforeItHoldsTheTrucksBack) {
    TempDataFolder data;
    BundledGame::PrepareRecord(data.Path(), [](BundledGame&, PlayerDB& record) {
        record.tutorialIndex = kTruckStep - 1; // the mining trip
        record.currentUnlockedMinesAmount = 1;
    });
    BundledGame game(data.Path(), 1, BundledGame::PlayTutorial);
    ASSERT_TRUE(game.loaded);
    game.Frames(600);
    EXPECT_FALSE(game.Part<SalesDepartment>(kDepartment).IsTruckCycleRunning());
    EXPECT_EQ(game.Part<SalesDepartment>(kDepartment).Phase(), SalesDepartment::CyclePhase::Waiting);
    EXPECT_EQ(game.Record().tutorialIndex, kTruckStep - 1);
}
