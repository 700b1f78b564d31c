#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/routines/RoutineSystem.h"
#include "game/characters/Player.h"
#include "game/characters/PlayerMoneyInteractions.h"
#include "game/productions/Money.h"
#include "tests/game_shop/PurchaseTestHelpers.h"
#include "tests/game_shop/ShopTestHelpers.h"

using namespace Kestrova;

// Paying eight coins of 1 on the 0.02 s step: the interval starts at 0.1 s and each coin
// shortens it by 5% before the wait, and each flight lasts three times the interval the
// coin was thrown with (0.3 s, 0.285 s, 0.27075 s ...).
TEST(CoinTimeline, EachCoinShortensTheIntervalAndTheFlight) {
    ShopTestWorld yard;
    auto& player = yard.Add<Player>("Player");
    Offer stall = AddOffer(yard, "Stall", 8, 1, 0);
    stall.object->Setup();
    stall.zone->GetTransform().SetPosition({5.f, 0.f, 0.f});
    yard.wallet->AddMoney(100);

    std::vector<int> thrownAt, landedAt;
    int remaining = 8, flying = 0;
    auto record = [&](int frame) {
        const int thrown = remaining - stall.zone->GetRemainingMoneyAmount();
        const int landed = thrown - (stall.zone->FlyMoneyAmount() - flying);
        thrownAt.insert(thrownAt.end(), static_cast<std::size_t>(thrown), frame);
        landedAt.insert(landedAt.end(), static_cast<std::size_t>(landed), frame);
        remaining = stall.zone->GetRemainingMoneyAmount();
        flying = stall.zone->FlyMoneyAmount();
    };
    engine::RoutineHandle paying = engine::StartRoutine(player, SendingMoneyCoroutine(player, engine::Ref<IMoneyReceiver>(stall.zone)));
    record(0);
    for (int frame = 1; frame <= 60; ++frame) {
        yard.Frames(1);
        record(frame);
    }
    EXPECT_FALSE(paying.IsRunning());
    EXPECT_EQ(thrownAt, (std::vector<int>{0, 5, 10, 15, 20, 24, 28, 32}));
    EXPECT_EQ(landedAt, (std::vector<int>{15, 20, 24, 28, 33, 36, 40, 43}));
    EXPECT_EQ(yard.wallet->GetMoneyAmount(), 92);
}

// A thrown coin starts beside the player (up to 0.5 right, 1 up) at a scale of 1 to 1.5 and
// jumps to the zone, shrinking to between 0.5 and 1.
TEST(CoinTimeline, AThrownCoinStartsBesideThePlayerAndEndsAtTheZone) {
    ShopTestWorld yard;
    auto& player = yard.Add<Player>("Player");
    player.GetTransform().SetPosition({1.f, 0.f, 2.f});
    Offer stall = AddOffer(yard, "Stall", 1, 1, 0);
    stall.object->Setup();
    stall.zone->GetTransform().SetPosition({6.f, 0.f, 2.f});
    yard.wallet->AddMoney(1);

    engine::StartRoutine(player, SendingMoneyCoroutine(player, engine::Ref<IMoneyReceiver>(stall.zone)));
    std::vector<Money*> coins = yard.Scene().FindObjectsOfType<Money>();
    ASSERT_EQ(coins.size(), 1u);
    engine::Transform& coin = coins[0]->GetTransform();
    const engine::Vec3 offset = coin.Position() - player.GetTransform().Position();
    EXPECT_GE(offset.x, 0.f);
    EXPECT_LE(offset.x, 0.5f);
    EXPECT_GE(offset.y, 0.f);
    EXPECT_LE(offset.y, 1.f);
    EXPECT_FLOAT_EQ(offset.z, 0.f);
    EXPECT_GE(coin.LocalScale().x, 1.f);
    EXPECT_LE(coin.LocalScale().x, 1.5f);

    yard.Frames(14);
    ASSERT_GT(stall.zone->FlyMoneyAmount(), 0) << "still in the air just before 0.3 s";
    EXPECT_NEAR(coin.Position().x, 6.f, 0.5f);
    EXPECT_GE(coin.LocalScale().x, 0.5f);
    EXPECT_LE(coin.LocalScale().x, 1.f);
    yard.Frames(1);
    EXPECT_EQ(stall.zone->FlyMoneyAmount(), 0);
    EXPECT_FALSE(coin.GetGameObject().ActiveSelf()) << "back in its pool";
}

// A shown zone grows from nothing to full size in 0.5 s; a bought object's looks change at
// once and its collider follows 500 ms later.
TEST(CoinTimeline, GrowInAndTheBoughtCollider) {
    ShopTestWorld yard;
    Offer stall = AddOffer(yard, "Stall", 5, 1, 0);
    auto& collider = stall.object->GetGameObject().AddComponent<engine::BoxCollider>();
    stall.object->Setup();
    EXPECT_FALSE(collider.Enabled()) << "off while not bought";
    EXPECT_FLOAT_EQ(stall.zone->GetTransform().LocalScale().x, 0.f);
    const int growFrames = yard.FramesUntil([&] { return stall.zone->GetTransform().LocalScale().x >= 1.f; }, 100);
    EXPECT_NEAR(growFrames * ShopTestWorld::kDt, 0.5f, 0.021f);

    PayAndLand(*stall.zone, 5);
    EXPECT_TRUE(stall.boughtLook->ActiveSelf());
    EXPECT_FALSE(collider.Enabled());
    const int colliderFrames = yard.FramesUntil([&] { return collider.Enabled(); }, 100);
    EXPECT_NEAR(colliderFrames * ShopTestWorld::kDt, 0.5f, 0.021f);
}

// A scene without the service registry still gets a wallet that reports its misuse.
TEST(CoinTimeline, AWalletWithoutTheRegistryReportsInsteadOfCrashing) {
    engine::World world;
    engine::LogCapture log;
    auto& wallet = world.GetScene().CreateObject("PurchasesManager").AddComponent<PurchasesManager>();
    wallet.Setup();
    wallet.AddMoney(5);
    EXPECT_EQ(wallet.GetMoneyAmount(), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Wallet used before the player record was loaded"));
}

// Collecting 45 coins: waves of three, the first wave's coins fly about 0.15 s (the homing
// flight varies it by -10% to +20%), and the waits after the waves are 0.05 × 0.95 s,
// 0.05 × 0.95² s ... with no extra frame between them.
TEST(CoinTimeline, CollectingWavesComeFasterEachTime) {
    ShopTestWorld yard;
    auto& player = yard.Add<Player>("Player");
    MoneyResourcesZone& pile = NewMoneyZone(yard);
    PayCoins(yard, pile, 45);

    std::vector<int> waveFrames;
    int held = 45;
    int firstLanding = -1;
    auto record = [&](int frame) {
        if (pile.GetResourcesAmount() != held) {
            EXPECT_EQ(held - pile.GetResourcesAmount(), 3) << "frame " << frame;
            waveFrames.push_back(frame);
            held = pile.GetResourcesAmount();
        }
        if (firstLanding < 0 && yard.wallet->GetMoneyAmount() > 0) firstLanding = frame;
    };
    engine::RoutineHandle collecting = engine::StartRoutine(player, AcceptingMoneyCoroutine(player, engine::Ref<MoneyResourcesZone>(&pile)));
    record(0);
    for (int frame = 1; frame <= 60; ++frame) {
        yard.Frames(1);
        record(frame);
    }
    EXPECT_EQ(waveFrames, (std::vector<int>{0, 3, 6, 9, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32}));
    EXPECT_GE(firstLanding, 7);
    EXPECT_LE(firstLanding, 9);
    EXPECT_EQ(yard.wallet->GetMoneyAmount(), 45);
    collecting.Stop();
}
