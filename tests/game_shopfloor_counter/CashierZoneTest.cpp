// The cashier zone: hiring a cashbox's cashier and selling its speed level by level, across
// restarts; and the refusal of a speed configuration the serving pose cannot divide by.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Level.h"
#include "game/localdb/PlayerDB.h"
#include "game/managers/shop/ShopFloorTypes.h"
#include "game/localdb/PurchaseData.h"
#include "tests/game_shopfloor_counter/CounterWorld.h"

using Kestrova::Cashbox;
using Kestrova::CashierActivator;
using Kestrova::CashierUpgrader;

namespace {

constexpr int kActivatorPrice = 50;
const std::vector<int> kOffers{100, 250, 600};
constexpr const char* kUpgraderId = "Cashbox_Upgrader";

using Counter = CounterWorld::Counter;

// The counter as the shop floor's start-up sets it up; the upgrader before or after the activator.
Counter SetUpCounter(CounterWorld& yard, bool upgraderFirst = false) {
    Counter c = yard.AddCounter(kActivatorPrice, kOffers);
    c.cashbox->Setup();
    if (upgraderFirst) c.upgrader->Setup();
    c.activator->Setup();
    if (!upgraderFirst) c.upgrader->Setup();
    yard.Frames(30);
    return c;
}

} // namespace

TEST(CashierZone, TheUpgraderShowsOnceTheCashierIsHiredAndOffersEachLevelInTurn) {
    CounterWorld yard;
    Counter counter = SetUpCounter(yard);
    EXPECT_EQ(yard.OfferedPrice(*counter.activator), kActivatorPrice);
    EXPECT_FALSE(counter.upgrader->GetGameObject().ActiveSelf());

    yard.Buy(*counter.activator);
    ASSERT_NE(counter.Cashier(), nullptr);
    EXPECT_TRUE(counter.upgrader->GetGameObject().ActiveSelf());
    EXPECT_EQ(yard.OfferedPrice(*counter.upgrader), 100);
    EXPECT_FLOAT_EQ(counter.Cashier()->GetServiceSpeed(), 1.f);

    yard.Buy(*counter.upgrader);
    EXPECT_EQ(yard.OfferedPrice(*counter.upgrader), 250);
    EXPECT_EQ(yard.SpeedLevel(), 1.f) << "the bought level is stored";
    EXPECT_FLOAT_EQ(counter.Cashier()->GetServiceSpeed(), 1.5f);
}

// The cashier comes from its own template and is no mover: no mover count, no saved hire.
TEST(CashierZone, TheHiredCashierIsNotAMover) {
    CounterWorld yard;
    Counter counter = SetUpCounter(yard);
    yard.Buy(*counter.activator);

    ASSERT_NE(counter.Cashier(), nullptr);
    EXPECT_EQ(counter.Cashier()->GetCashbox(), counter.cashbox);
    EXPECT_EQ(yard.workers->GetWorkersAmount(), 0);
    EXPECT_EQ(yard.workers->Cashiers().size(), 1u);
    EXPECT_FALSE(yard.Record().purchasedWorkersAmountByType.ContainsKey(Kestrova::WorkerType::Cashier));
    const int* movers = yard.Record().purchasedWorkersAmountByType.Find(Kestrova::WorkerType::Mover);
    EXPECT_TRUE(!movers || *movers == 0);
    const engine::Vec3 at = counter.Cashier()->GetTransform().Position();
    EXPECT_NEAR(engine::math::Distance(at, counter.cashbox->GetCashierPoint().Position()), 0.f, 1e-5f);
}

// The shop floor's start-up sets up every cashbox before any cashier zone, so a restored
// cashbox is active when its activator looks.
TEST(CashierZone, TheShopFloorStartUpSetsUpTheCounter) {
    CounterWorld yard;
    Counter counter = yard.AddCounter(kActivatorPrice, kOffers);
    engine::GameObject& levelObject = yard.Scene().CreateObject("Level");
    levelObject.SetActive(false); // its own start-up sequence is not run
    Kestrova::ShopFloorContext floor{levelObject.AddComponent<Kestrova::Level>(), *yard.shopManager};
    ASSERT_TRUE(Kestrova::ShopFloorStartup::Defaults().Has(Kestrova::ShopFloorStage::Counter));
    Kestrova::ShopFloorStartup::Defaults().Run(floor);
    yard.Frames(30);

    EXPECT_TRUE(counter.cashbox->IsActive());
    EXPECT_EQ(counter.cashbox->QueuePointsCount(), 3);
    EXPECT_EQ(yard.OfferedPrice(*counter.activator), kActivatorPrice);
    EXPECT_FALSE(counter.upgrader->GetGameObject().ActiveSelf()) << "waiting for a cashier";
}

// Without a cashier template the hire is named and refused; the player keeps serving there.
TEST(CashierZone, WithoutACashierTemplateTheCounterStaysThePlayers) {
    CounterWorld yard;
    yard.workers->SetCashierPrefab(nullptr);
    Counter counter = SetUpCounter(yard);
    engine::LogCapture capture;
    yard.Buy(*counter.activator);

    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "WorkersManager: no cashierPrefab"));
    EXPECT_EQ(counter.Cashier(), nullptr);
    EXPECT_TRUE(counter.cashbox->CanPlayerInteraction());
    EXPECT_FALSE(counter.upgrader->GetGameObject().ActiveSelf());
}

// After a restart the paid activator hires the cashier at once and the upgrader, set up
// before or after it, goes on from the stored level.
TEST(CashierZone, ABoughtLevelSurvivesARestartWhicheverIsSetUpFirst) {
    for (const bool upgraderFirst : {false, true}) {
        SCOPED_TRACE(upgraderFirst ? "upgrader first" : "activator first");
        CounterWorld yard;
        Counter counter = SetUpCounter(yard);
        yard.Buy(*counter.activator);
        yard.Buy(*counter.upgrader);

        yard.Restart();
        Counter restored = SetUpCounter(yard, upgraderFirst);
        ASSERT_NE(restored.Cashier(), nullptr);
        EXPECT_EQ(yard.SpeedLevel(), 1.f);
        EXPECT_FLOAT_EQ(restored.Cashier()->GetServiceSpeed(), 1.5f);
        EXPECT_EQ(yard.OfferedPrice(*restored.upgrader), 250);
        EXPECT_EQ(restored.upgrader->CurrentUpgradeIndex(), 1);
    }
}

// A save taken between the last coin and the level change holds the offered level as paid:
// at set-up that level counts as bought, and the next one is offered (not the same again).
TEST(CashierZone, ALevelAlreadyPaidInTheRecordIsMovedPastAtSetUp) {
    CounterWorld yard;
    Counter counter = SetUpCounter(yard);
    yard.Buy(*counter.activator);
    yard.Buy(*counter.upgrader);
    yard.Record().purchaseData[kUpgraderId] = Kestrova::PurchaseData{250, 0};
    yard.Save();

    yard.Restart();
    Counter restored = SetUpCounter(yard);
    EXPECT_EQ(yard.SpeedLevel(), 2.f);
    EXPECT_FLOAT_EQ(restored.Cashier()->GetServiceSpeed(), 2.f);
    EXPECT_EQ(yard.OfferedPrice(*restored.upgrader), 600);
    EXPECT_EQ(*yard.Record().purchaseData.Find(kUpgraderId), (Kestrova::PurchaseData{600, 600}));
}

// Past the last offer nothing is offered, then or after a restart, and the speed stays.
TEST(CashierZone, AfterTheLastLevelNothingIsOffered) {
    CounterWorld yard;
    Counter counter = SetUpCounter(yard);
    yard.Buy(*counter.activator);
    for (std::size_t i = 0; i < kOffers.size(); ++i) yard.Buy(*counter.upgrader);
    EXPECT_EQ(yard.SpeedLevel(), 3.f);
    EXPECT_EQ(yard.OfferedPrice(*counter.upgrader), -1);

    yard.Restart();
    Counter restored = SetUpCounter(yard);
    EXPECT_EQ(yard.SpeedLevel(), 3.f);
    EXPECT_EQ(yard.OfferedPrice(*restored.upgrader), -1);
    EXPECT_FLOAT_EQ(restored.Cashier()->GetServiceSpeed(), 2.5f);
}

// The serving pose divides by the speed: a configuration whose speed is not above 0 at some
// level is refused at load, naming the asset and the field.
TEST(CashierZone, ASpeedConfigurationThatReachesZeroIsRefused) {
    struct Case {
        const char* what;
        nlohmann::json params;
        const char* message; // empty: loads
    };
    auto speed = [](float value, float coefficient, int levels) {
        return nlohmann::json{{"UpgradeType", "Speed"}, {"DefaultValue", value}, {"UpgradeCoefficient", coefficient}, {"UpgradesAmount", levels}};
    };
    const Case cases[] = {
        {"zero at level 0", {speed(0.f, 0.5f, 3)}, "UpgradeParamsData[0].DefaultValue: the cashier's service speed must be above 0"},
        {"negative", {speed(-1.f, 0.f, 0)}, "UpgradeParamsData[0].DefaultValue: the cashier's service speed must be above 0"},
        {"zero at level 2", {speed(1.f, -0.5f, 3)}, "UpgradeParamsData[0].UpgradeCoefficient: the cashier's service speed must be above 0 at every level, is 0 at level 2"},
        {"no speed", {{{"UpgradeType", "HandCapacity"}, {"DefaultValue", 1}}}, "UpgradeParamsData: needs a Speed parameter"},
        {"above 0 at every level", {speed(1.f, 0.5f, 3)}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CounterWorld yard;
        std::filesystem::create_directories(yard.Folder() / "configs");
        std::ofstream(yard.Folder() / "configs/Speed.json")
            << nlohmann::json{{"type", "CashierUpgradeConfig"}, {"fields", {{"Id", "Cashier"}, {"UpgradeParamsData", c.params}}}}.dump();
        yard.World().Assets().SetRoot(yard.Folder());
        engine::LogCapture capture;
        const auto config = yard.World().Assets().Load<Kestrova::CashierUpgradeConfig>("configs/Speed.json");
        if (std::string(c.message).empty()) {
            EXPECT_NE(config, nullptr);
            EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0);
        } else {
            EXPECT_EQ(config, nullptr);
            EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, std::string("Asset 'configs/Speed.json' (CashierUpgradeConfig): ") + c.message));
        }
    }
}
