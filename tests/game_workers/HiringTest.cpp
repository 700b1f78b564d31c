// Hiring movers: the price list, a hire the wallet cannot cover, staff upgrades reaching
// every mover, and the hires coming back after a restart.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/configs/WorkerUpgradeConfig.h"
#include "tests/game_workers/WorkersYard.h"

using namespace Kestrova;

// Walks the whole price list and one step beyond it. The refused attempt comes first, so that it
// can be checked against zero workers and a zero record.
TEST(Hiring, PricesFollowTheListThenTheSentinelAndAShortWalletHiresNobody) {
    WorkersYard yard;
    yard.Start({});
    WorkersManager& workers = yard.Workers();
    const std::vector<int> prices = workers.GetWorkerUpgradeConfig()->PurchasesPriceData;
    ASSERT_FALSE(prices.empty());

    // One coin below the first price, the nearest amount that must still be refused.
    yard.Wallet().AddMoney(prices[0] - 1);
    EXPECT_FALSE(workers.TryPurchaseWorker());
    EXPECT_EQ(workers.GetWorkersAmount(), 0);
    EXPECT_EQ(yard.Wallet().GetMoneyAmount(), prices[0] - 1);
    EXPECT_EQ(yard.game->Record().purchasedWorkersAmountByType[WorkerType::Mover], 0);
    // Empties the wallet again, so the zero expected after each hire below shows that exactly the
    // listed price was spent.
    yard.Wallet().RemoveMoney(prices[0] - 1);

    for (int price : prices) {
        EXPECT_TRUE(workers.HasAvailableWorkerPurchase());
        EXPECT_EQ(workers.GetNextWorkerPurchasePrice(), price);
        // Hire() brings its own money: nothing else here fills the wallet.
        yard.Hire();
        EXPECT_EQ(yard.Wallet().GetMoneyAmount(), 0);
    }
    EXPECT_FALSE(workers.HasAvailableWorkerPurchase());
    // With the list used up, the price is a fixed constant and not a read past the end.
    EXPECT_EQ(workers.GetNextWorkerPurchasePrice(), WorkersManager::kPriceBeyondList);
    EXPECT_EQ(workers.GetWorkersAmount(), static_cast<int>(prices.size()));
}

// One mover comes from the starting record and one is hired during play, so both ways of getting a
// mover are covered.
TEST(Hiring, StaffUpgradeValuesReachEveryMover) {
    WorkersYard yard;
    yard.Start({.hiredMovers = 1});
    yard.Hire();
    WorkersManager& workers = yard.Workers();
    // Replaces the value lookup after the movers exist: Speed gives 1.5, and the other types give
    // 5. The new values can reach them only through UpdateUpgradeValues().
    workers.Peers().currentUpgradeValue = [](const UpgradeConfig&, UpgradeType type) {
        return type == UpgradeType::Speed ? 1.5f : 5.f;
    };
    workers.UpdateUpgradeValues();
    for (int i = 0; i < workers.GetWorkersAmount(); ++i) {
        // Speed is a factor on the base, 3.5 * 1.5 = 5.25, while the hand capacity is taken as the
        // value itself.
        EXPECT_FLOAT_EQ(yard.MoverAt(i).Agent()->Speed(), 3.5f * 1.5f);
        EXPECT_EQ(yard.MoverAt(i).Capacity(), 5);
    }
}

// There is enough ore for both movers, so a mover without a job is one that waits and not one that
// finds no work.
TEST(Hiring, HiresComeBackAfterARestartAndStartAtOnce) {
    WorkersYard yard;
    yard.Start({.cleanedOre = 12});
    Mover& hired = yard.Hire();
    // At 60 frames a second this is a third of a second, still inside the wait.
    yard.game->Frames(20); // a new hire waits half a second before its first job
    EXPECT_EQ(hired.TargetData(), nullptr);
    yard.Hire();
    yard.SaveByPause();

    yard.Restart();
    WorkersManager& workers = yard.Workers();
    ASSERT_EQ(workers.GetWorkersAmount(), 2);
    EXPECT_EQ(yard.game->Record().purchasedWorkersAmountByType[WorkerType::Mover], 2);
    // Two are hired, so index 2 is the third price; at() throws if the list is shorter.
    EXPECT_EQ(workers.GetNextWorkerPurchasePrice(), workers.GetWorkerUpgradeConfig()->PurchasesPriceData.at(2));
    const engine::Vec3 invite = yard.game->Object("Workers/InvitePoint").GetTransform().Position();
    for (int i = 0; i < 2; ++i) {
        const engine::Vec3 at = yard.MoverAt(i).GetTransform().Position();
        // Checked before the test runs another frame, while the restored movers still stand near
        // the invite point.
        EXPECT_LE(std::hypot(at.x - invite.x, at.z - invite.z), WorkersManager::kSpawnSpread);
        // The missing wait is the difference from a new hire, which had no job after 20 frames.
        EXPECT_NE(yard.MoverAt(i).TargetData(), nullptr) << "restored movers start working at once";
    }
}
