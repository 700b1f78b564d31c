/*
 * Runs the player's paying and collecting routines frame by frame and checks where the money is at
 * each moment. Paying goes from the wallet to a recording receiver, which keeps thrown and landed
 * money apart. Collecting goes the other way, from a real money zone into the wallet. In both
 * directions the source loses the coin at the throw and the target gains it on landing, so the
 * sums only match once nothing is in the air.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "engine/routines/RoutineSystem.h"
#include "game/abstract/IMoneyReceiver.h"
#include "game/characters/Player.h"
#include "game/characters/PlayerMoneyInteractions.h"
#include "tests/game_shop/ShopTestHelpers.h"
#include "tests/game_support/StubInteractable.h"

using namespace Kestrova;

namespace {

// A purchase zone stand-in that records what it is paid.
class RecordingReceiver : public game_test::StubInteractable, public IMoneyReceiver {
public:
    // An amount moves from remaining to flying at the throw and from flying to landed on arrival,
    // so the sum of the three stays at the price the test set.
    int remaining = 0;
    int flying = 0;
    int landed = 0;
    std::vector<int> thrown;

    void AddMoney(int amount) override {
        remaining -= amount;
        flying += amount;
        thrown.push_back(amount);
    }
    void ApplyAddMoney(int amount) override {
        flying -= amount;
        landed += amount;
    }
    engine::Vec3 GetReceivePosition() override { return GetTransform().Position(); }
    int GetRemainingMoneyAmount() override { return remaining; }
    // Remaining already excludes coins in the air, so money on its way cannot be thrown a second
    // time.
    bool CanReceiveMoneyAmount(int amount) override { return remaining >= amount; }
};

std::vector<int> Repeat(int value, int times) { return std::vector<int>(static_cast<std::size_t>(times), value); }

std::vector<int> Concat(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace

TEST(PlayerPaying, CoinValuesFollowTheRemainingPriceAndTheWallet) {
    struct Case {
        int remaining;
        int wallet;
        std::vector<int> coins;
    };
    // 37 is paid as seven 5s and two 1s. With 150 to pay but only 7 in the wallet, the coins are
    // 1s. 250 against a price of 600 goes out as two 100s and five 10s, leaving 350 unpaid. A zero
    // price or an empty wallet must throw nothing and still let the routine end.
    const Case cases[] = {
        {37, 1000, Concat(Repeat(5, 7), Repeat(1, 2))},
        {150, 7, Repeat(1, 7)},
        {600, 250, Concat(Repeat(100, 2), Repeat(10, 5))},
        {0, 50, {}},
        {30, 0, {}},
    };
    for (const Case& c : cases) {
        ShopTestWorld yard;
        auto& player = yard.Add<Player>("Player");
        auto& zone = yard.Add<RecordingReceiver>("Zone");
        zone.GetTransform().SetPosition({4.f, 0.f, 0.f});
        zone.remaining = c.remaining;
        yard.wallet->AddMoney(c.wallet);

        engine::RoutineHandle paying = engine::StartRoutine(player, SendingMoneyCoroutine(player, engine::Ref<IMoneyReceiver>(&zone)));
        // The end of the routine does not show that its coins have landed, so the wait also
        // requires that none is flying.
        yard.FramesUntil([&] { return !paying.IsRunning() && zone.flying == 0; });

        const int paid = std::accumulate(c.coins.begin(), c.coins.end(), 0);
        EXPECT_EQ(zone.thrown, c.coins) << c.remaining << " from " << c.wallet;
        EXPECT_EQ(zone.landed, paid);
        EXPECT_EQ(zone.remaining, c.remaining - paid);
        EXPECT_EQ(yard.wallet->GetMoneyAmount(), c.wallet - paid);
    }
}

// The wallet is debited at the throw, the receiver credited on landing, 0.3 s later.
TEST(PlayerPaying, DebitsAtTheThrowAndCreditsOnLanding) {
    ShopTestWorld yard;
    auto& player = yard.Add<Player>("Player");
    auto& zone = yard.Add<RecordingReceiver>("Zone");
    zone.remaining = 3;
    yard.wallet->AddMoney(3);
    engine::RoutineHandle paying = engine::StartRoutine(player, SendingMoneyCoroutine(player, engine::Ref<IMoneyReceiver>(&zone)));
    // No frame has run yet: StartRoutine itself carries the routine through the first throw, so
    // the wallet drops from 3 to 2 at once.
    EXPECT_EQ(yard.wallet->GetMoneyAmount(), 2);
    EXPECT_EQ(zone.flying, 1);
    EXPECT_EQ(zone.landed, 0);
    const int framesToLand = yard.FramesUntil([&] { return zone.landed > 0; });
    // 0.3 s is 15 frames of 0.02 s, and the tolerance allows one frame either way.
    EXPECT_NEAR(framesToLand * ShopTestWorld::kDt, 0.3f, 0.021f);
    yard.FramesUntil([&] { return !paying.IsRunning() && zone.flying == 0; });
    EXPECT_EQ(zone.landed, 3);
}

TEST(PlayerCollecting, TakesCoinsInWavesAndCreditsThemOnLanding) {
    struct Case {
        int held;
        int perWave;
    };
    // The wave size depends on how many coins are held: 20 still go one at a time, 21 go in twos
    // and 45 in threes. For 45 the zone holds 42 after the first wave and 39 after the second.
    for (const Case c : {Case{20, 1}, Case{21, 2}, Case{45, 3}}) {
        ShopTestWorld yard;
        auto& player = yard.Add<Player>("Player");
        MoneyResourcesZone& zone = NewMoneyZone(yard);
        PayCoins(yard, zone, c.held);

        engine::RoutineHandle collecting = engine::StartRoutine(player, AcceptingMoneyCoroutine(player, engine::Ref<MoneyResourcesZone>(&zone)));
        EXPECT_EQ(zone.GetResourcesAmount(), c.held - c.perWave) << c.held;
        EXPECT_EQ(yard.wallet->GetMoneyAmount(), 0);
        // The first wait is 0.05 × 0.95 s: the next wave goes three frames later.
        yard.Frames(2);
        EXPECT_EQ(zone.GetResourcesAmount(), c.held - c.perWave) << c.held;
        yard.Frames(1);
        EXPECT_EQ(zone.GetResourcesAmount(), c.held - 2 * c.perWave) << c.held;

        yard.FramesUntil([&] { return yard.wallet->GetMoneyAmount() == c.held; });
        EXPECT_EQ(yard.wallet->GetMoneyAmount(), c.held);
        EXPECT_EQ(zone.GetResourcesAmount(), 0);
        EXPECT_TRUE(collecting.IsRunning()) << "an empty zone keeps the routine idling";
        // The routine does not end when the zone runs empty, so the test has to stop it.
        collecting.Stop();
    }
}

TEST(PlayerCollecting, ARaisedCoinCreditsItsWholeValue) {
    ShopTestWorld yard;
    auto& player = yard.Add<Player>("Player");
    MoneyResourcesZone& zone = NewMoneyZone(yard);
    PayCoins(yard, zone, 4);
    // The last coin becomes worth 1 + 96 = 97, and with the three others the wallet must reach
    // 100. Crediting one per coin would stop at 4.
    zone.RaiseLastResourceValue(96);
    engine::RoutineHandle collecting = engine::StartRoutine(player, AcceptingMoneyCoroutine(player, engine::Ref<MoneyResourcesZone>(&zone)));
    yard.FramesUntil([&] { return yard.wallet->GetMoneyAmount() == 100; }, 200);
    EXPECT_EQ(yard.wallet->GetMoneyAmount(), 100);
    collecting.Stop();
}
