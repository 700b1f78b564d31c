// Serving at the counter: by the player standing in the cashbox's zone and by a cashier at
// its speed; what a service counts and what the customer pays.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/routines/RoutineSystem.h"
#include "game/characters/Player.h"
#include "game/characters/PlayerZoneInteractions.h"
#include "game/characters/workers/Seller.h"
#include "game/localdb/PlayerDB.h"
#include "tests/game_shopfloor_counter/CounterWorld.h"

using Kestrova::Cashbox;
using Kestrova::Cashier;
using Kestrova::Customer;
using Kestrova::CustomerState;
using Kestrova::ResourceType;

namespace {

int Coins(Cashbox& cashbox) { return cashbox.MoneyStorageZone()->GetResourcesAmount(); }

std::optional<engine::RoutineHandle> StartServing(Kestrova::Player& player, Cashbox& cashbox) {
    return Kestrova::PlayerZoneInteractions::Defaults().startServing(player, cashbox.GetGameObject());
}

} // namespace

// Two copper customers in a row on a new record: each served, each paying 4 coins.
TEST(Service, ThePlayerServesEveryWaitingCustomerAndEachOrderIsCounted) {
    CounterWorld yard;
    Cashbox& cashbox = yard.AddCashbox();
    cashbox.Setup();
    auto& player = yard.Add<Kestrova::Player>("Player");
    int serviced = 0;
    cashbox.OnServiced.Subscribe([&] { ++serviced; });
    Customer& first = yard.QueueingCustomer(ResourceType::Copper);
    Customer& second = yard.QueueingCustomer(ResourceType::Copper);

    const auto serving = StartServing(player, cashbox);
    ASSERT_TRUE(serving.has_value());
    yard.FramesUntil([&] { return serviced == 2; }, 200);

    EXPECT_EQ(serviced, 2);
    EXPECT_EQ(*yard.Record().serviceOrdersAmountData.Find(ResourceType::Copper), 2);
    EXPECT_EQ(Coins(cashbox), 2 * counter_test::kCopperPrice);
    yard.Frames(20);
    EXPECT_EQ(first.CustomerState(), CustomerState::Leave);
    EXPECT_EQ(second.CustomerState(), CustomerState::Leave);
    EXPECT_TRUE(serving->IsRunning()) << "serving runs until the player leaves the zone";
}

// The player may serve only at a cashbox without a cashier, and only at a cashbox.
TEST(Service, ThePlayersServingStartsOnlyAtACashboxWithoutACashier) {
    CounterWorld yard;
    Cashbox& cashbox = yard.AddCashbox();
    cashbox.Setup();
    auto& player = yard.Add<Kestrova::Player>("Player");
    EXPECT_FALSE(Kestrova::PlayerZoneInteractions::Defaults().startServing(player, player.GetGameObject()).has_value());

    Cashier& cashier = yard.AddCashier();
    cashier.UpdateServiceSpeedValue(1.f);
    cashier.RunForTargetCashbox(cashbox);
    EXPECT_FALSE(StartServing(player, cashbox).has_value());
}

// The customer pays when served; the pose then blends in over 0.5 / speed s, holds
// serviceAnimationTime (0.25 s) / speed and blends out over 0.5 / speed s. Measured in
// frames of 0.02 s, within two frames (the timer counts down in floats).
TEST(Service, TheCashiersPoseFollowsItsSpeedAfterTheCustomerHasPaid) {
    struct Case {
        float speed;
        float blendSeconds;
        float holdSeconds;
    };
    for (const Case c : {Case{0.5f, 1.f, 0.5f}, Case{1.f, 0.5f, 0.25f}}) {
        SCOPED_TRACE(c.speed);
        CounterWorld yard;
        Cashbox& cashbox = yard.AddCashbox();
        cashbox.Setup();
        Customer& customer = yard.QueueingCustomer(ResourceType::Copper);
        yard.FramesUntil([&] { return cashbox.CanService(); }, 50);
        ASSERT_TRUE(cashbox.CanService());

        Cashier& cashier = yard.AddCashier();
        cashier.UpdateServiceSpeedValue(c.speed);
        cashier.RunForTargetCashbox(cashbox);
        EXPECT_EQ(cashier.ServedAmount(), 1) << "a customer already waiting is served at once";
        EXPECT_EQ(Coins(cashbox), counter_test::kCopperPrice) << "paid before the pose";
        EXPECT_NE(customer.CustomerState(), CustomerState::ShelfInteraction);

        auto secondsIn = [&](Cashier::Pose pose) {
            EXPECT_EQ(cashier.CurrentPose(), pose);
            return static_cast<float>(yard.FramesUntil([&] { return cashier.CurrentPose() != pose; }, 200)) * ShopTestWorld::kDt;
        };
        constexpr float kTwoFrames = 2.f * ShopTestWorld::kDt + 1e-4f;
        EXPECT_NEAR(secondsIn(Cashier::Pose::BlendingIn), c.blendSeconds, kTwoFrames);
        EXPECT_NEAR(secondsIn(Cashier::Pose::Holding), c.holdSeconds, kTwoFrames);
        EXPECT_NEAR(secondsIn(Cashier::Pose::BlendingOut), c.blendSeconds, kTwoFrames);
        EXPECT_EQ(cashier.CurrentPose(), Cashier::Pose::None);
    }
}

// Working, the cashier serves each customer who later reaches the counter.
TEST(Service, AWorkingCashierServesEachLaterTrade) {
    CounterWorld yard;
    Cashbox& cashbox = yard.AddCashbox();
    cashbox.Setup();
    Cashier& cashier = yard.AddCashier();
    cashier.UpdateServiceSpeedValue(2.f);
    cashier.RunForTargetCashbox(cashbox);
    EXPECT_EQ(cashier.ServedAmount(), 0);

    yard.QueueingCustomer(ResourceType::Copper);
    yard.QueueingCustomer(ResourceType::Silver);
    yard.FramesUntil([&] { return cashier.ServedAmount() == 2; }, 200);
    EXPECT_EQ(cashier.ServedAmount(), 2);
    EXPECT_EQ(Coins(cashbox), counter_test::kCopperPrice + counter_test::kSilverPrice);
    EXPECT_EQ(*yard.Record().serviceOrdersAmountData.Find(ResourceType::Silver), 1);
}

// A speed of 0 would divide by zero in the pose: the cashier serves nobody and says so once.
TEST(Service, ACashierWithoutSpeedServesNobody) {
    CounterWorld yard;
    Cashbox& cashbox = yard.AddCashbox();
    cashbox.Setup();
    yard.QueueingCustomer(ResourceType::Copper);
    yard.FramesUntil([&] { return cashbox.CanService(); }, 50);
    Cashier& cashier = yard.AddCashier();
    engine::LogCapture capture;
    cashier.RunForTargetCashbox(cashbox);
    yard.QueueingCustomer(ResourceType::Copper);
    yard.Frames(50);

    EXPECT_EQ(cashier.ServedAmount(), 0);
    EXPECT_TRUE(cashbox.CanService());
    EXPECT_EQ(Coins(cashbox), 0);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "service speed is 0, it must be above 0"));
}

TEST(Service, ASellerToldToRunDoesNothing) {
    CounterWorld yard;
    auto& seller = yard.Add<Kestrova::Seller>("Seller");
    seller.Setup();
    seller.Run(0.f);
    const engine::Vec3 start = seller.GetTransform().Position();
    yard.Frames(50);
    EXPECT_EQ(seller.TargetData(), nullptr);
    EXPECT_EQ(seller.GetTransform().Position(), start);
}
