#include <gtest/gtest.h>

#include <climits>

#include "engine/routines/RoutineSystem.h"
#include "game/characters/Player.h"
#include "game/characters/PlayerMoneyInteractions.h"
#include "tests/game_shop/ShopTestHelpers.h"

using namespace Kestrova;

namespace {

constexpr int kPileCoins = 45;
// Long enough for the first waves to land and the next ones to be in the air.
constexpr int kFramesBeforePause = 10;

struct Collecting {
    MoneyResourcesZone* zone = nullptr;
    engine::RoutineHandle routine;
};

// The player collects a pile of 45 ordinary coins for a few frames.
Collecting CollectForAWhile(ShopTestWorld& yard, int balance) {
    AddSavingLevel(yard);
    auto& player = yard.Add<Player>("Player");
    Collecting run;
    run.zone = &NewMoneyZone(yard);
    PayCoins(yard, *run.zone, kPileCoins);
    yard.wallet->AddMoney(balance);
    run.routine = engine::StartRoutine(player, AcceptingMoneyCoroutine(player, engine::Ref<MoneyResourcesZone>(run.zone)));
    yard.Frames(kFramesBeforePause);
    return run;
}

} // namespace

TEST(CollectSaving, APauseWhileCoinsFlyKeepsThemInTheRecord) {
    ShopTestWorld yard;
    Collecting run = CollectForAWhile(yard, 7);
    ASSERT_GT(yard.wallet->IncomingMoneyAmount(), 0);
    ASSERT_GT(yard.wallet->GetMoneyAmount(), 7) << "some coins have landed already";
    ASSERT_GT(run.zone->GetResourcesAmount(), 0);
    yard.localDB->OnApplicationPause(true);

    yard.Restart();
    MoneyResourcesZone& pile = NewMoneyZone(yard);
    EXPECT_EQ(yard.wallet->GetMoneyAmount() + pile.GetResourcesAmount(), 7 + kPileCoins);
}

// After the resume each coin is credited once, whether it lands after the resume or while
// the booking stands, and the wallet stays within 0 and its limit. The booking itself
// raises no wallet event: the wallet announces its balance once, then each landing.
TEST(CollectSaving, AfterTheResumeEachLandingCountsOnce) {
    struct Case {
        const char* name;
        int balance;
        int framesPaused;
        bool spendAllWhilePaused;
        int expectedBeforeSpending;
    };
    const Case cases[] = {
        {"resumed in the same frame", 7, 0, false, 7 + kPileCoins},
        {"landings while paused", 7, 4, false, 7 + kPileCoins},
        {"booking fills the wallet to its limit", INT_MAX - 10, 4, false, INT_MAX},
        {"booked coins spent, then all landed while paused", 7, 200, true, 7 + kPileCoins},
    };
    for (const Case& c : cases) {
        ShopTestWorld yard;
        int changes = 0;
        yard.wallet->OnMoneyAmountChanged.Subscribe([&] { ++changes; });
        Collecting run = CollectForAWhile(yard, c.balance);
        ASSERT_GT(yard.wallet->IncomingMoneyAmount(), 0) << c.name;

        yard.localDB->OnApplicationPause(true);
        int spent = 0;
        if (c.spendAllWhilePaused) {
            spent = yard.wallet->GetMoneyAmount();
            yard.wallet->RemoveMoney(spent);
        }
        yard.Frames(c.framesPaused);
        yard.localDB->OnApplicationPause(false);
        yard.FramesUntil([&] { return !run.zone->HasResources() && yard.wallet->IncomingMoneyAmount() == 0; });

        EXPECT_EQ(yard.wallet->GetMoneyAmount(), c.expectedBeforeSpending - spent) << c.name;
        EXPECT_EQ(yard.wallet->BookedIncomingMoney(), 0) << c.name;
        EXPECT_EQ(changes, 1 + kPileCoins + (c.spendAllWhilePaused ? 1 : 0)) << c.name;
        run.routine.Stop();
    }
}
