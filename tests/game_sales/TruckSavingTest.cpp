// What a save records while a truck trades, pays and drives away, and what an interrupted
// trade becomes.
#include <gtest/gtest.h>

#include "game/productions/Money.h"
#include "tests/game_sales/SalesTestWorld.h"

using namespace Kestrova;

namespace {

// Saved entries while a pause books the truck's debt (the bookings are taken back after).
int EntriesSavedOnPause(SalesTestWorld& w) {
    // The entries have to be read between the two calls: PrepareSave adds the bookings and
    // ResetCacheSave takes them away. The pile is left as it was, so a test can call this on every
    // frame without the entries adding up.
    w.department->PrepareSave();
    const int entries = w.SavedCoinEntries();
    w.department->ResetCacheSave();
    return entries;
}

} // namespace

// Five cleaned copper at 5 coins make 25, and every coin is saved as an entry of its own.
TEST(TruckSaving, ATradingLoadWorthTwentyFiveCoinsBooksTwentyFiveEntriesAndResumeTakesThemBack) {
    SalesTestWorld w;
    w.ArriveAndTrade();
    for (int i = 0; i < SalesTestWorld::kBaseOrder; ++i) {
        Resource* item = w.carry->Take(ResourceType::Copper, ResourceGradeType::OreClean);
        w.trading->AddResource(*item); // still in the air: counted all the same
    }
    w.department->PrepareSave();
    EXPECT_EQ(w.SavedCoinEntries(), 25);
    EXPECT_EQ(w.money->GetResourcesAmount(), 0) << "the pile on the floor does not change";
    w.department->ResetCacheSave();
    EXPECT_EQ(w.SavedCoinEntries(), 0);
}

// Money already in the pile and money still owed must add up to 25 at any moment. After the first
// wave of 6 coins, for example, 6 entries belong to the pile and 19 are booked for the truck.
TEST(TruckSaving, APauseBetweenPaymentAndTheEndOfTradingBooksOnlyWhatIsStillOwed) {
    SalesTestWorld w;
    w.ArriveAndTrade();
    // Deliver lands the items at once, so the order completes and the first wave is paid inside
    // this call.
    w.Deliver(SalesTestWorld::kBaseOrder);
    int checkedFrames = 0;
    // Every frame of the payment and of the 500 ms after completion.
    while (w.truck->IsTrading() || w.money->GetResourcesAmount() < 25) {
        EXPECT_EQ(EntriesSavedOnPause(w), 25) << "after " << checkedFrames << " frames of paying";
        w.Frames(1);
        // Keeps a payment that does not finish from looping forever; 100 frames are 2 s.
        if (++checkedFrames > 100) break;
    }
    // The 500 ms after completion alone take 25 frames, so a smaller count would mean that the
    // loop had missed that stretch.
    EXPECT_GT(checkedFrames, 20);
    EXPECT_EQ(EntriesSavedOnPause(w), 25);
    EXPECT_EQ(w.PileWorth(), 25);
}

TEST(TruckSaving, DrivingAwayBooksNothing) {
    SalesTestWorld w;
    w.ArriveAndTrade();
    w.Deliver(SalesTestWorld::kBaseOrder);
    // Both conditions are needed: the truck must be leaving and the last coin must be in the pile,
    // so that nothing is owed any more.
    w.FramesUntil([&] { return w.department->Phase() == SalesDepartment::CyclePhase::Departing && w.money->GetResourcesAmount() == 25; });
    // The five sold items are still aboard. Were they booked a second time, the count below would
    // be 50 and not 25.
    ASSERT_EQ(w.truck->LoadedAmount(), SalesTestWorld::kBaseOrder);
    w.department->PrepareSave();
    EXPECT_EQ(w.SavedCoinEntries(), 25);
    w.department->ResetCacheSave();
    EXPECT_EQ(w.SavedCoinEntries(), 25);
}

TEST(TruckSaving, APaymentRemainderSurvivesARestart) {
    SalesTestWorld w;
    // Stocked before the truck arrives, so it pulls the silver from the zone: 5 × 120 = 600. Ten
    // waves of 50 pay 500, and the other 100 are added to the last coin, which then is worth 101.
    w.Stock(SalesTestWorld::kBaseOrder, ResourceType::Silver); // 600 coins: ten waves of 50 and a last coin of 101
    w.ArriveAndTrade();
    w.FramesUntil([&] { return w.department->Phase() == SalesDepartment::CyclePhase::Departing; });
    // Ten waves 100 ms apart span 0.9 s, but trading ends 0.5 s after completion, so coins are
    // still due when the truck leaves. Forty frames give them another 0.8 s.
    w.Frames(40);
    ASSERT_EQ(w.money->GetResourcesAmount(), 500);
    // Of the 500 coins, 300 are shown and 200 are just counted. The worth is 299 + 101 + 200 =
    // 600.
    ASSERT_EQ(w.money->GetShownAmount(), 300);
    EXPECT_EQ(w.money->GetLastResource()->CurrentValue(), 101);
    EXPECT_EQ(w.PileWorth(), 600);
    EXPECT_EQ(w.SavedCoinEntries(), 600);
    w.Save();

    // The world is built anew on the same data folder, and the pointers in w are set again.
    // Pointers taken from the old world must not be used from here on.
    w.Restart();
    w.department->Setup();
    // The amount was 500 before the restart. The 100 that rode on the top coin now count as coins,
    // while the worth is unchanged.
    EXPECT_EQ(w.money->GetResourcesAmount(), 600);
    EXPECT_EQ(w.PileWorth(), 600);
}

TEST(TruckSaving, CollectingTheCoinThatCarriesARemainderTakesItsEntriesWithIt) {
    SalesTestWorld w;
    w.department->Setup();
    w.money->CarryPaymentRemainder(7, 1); // an empty pile: a coin of its own worth 7
    ASSERT_EQ(w.money->GetShownAmount(), 1);
    EXPECT_EQ(w.money->GetLastResource()->CurrentValue(), 7);
    EXPECT_EQ(w.SavedCoinEntries(), 7);
    Resource* coin = w.money->GetResource();
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(w.SavedCoinEntries(), 0);
    w.carry->resources->ReturnResource(*coin);

    // Two remainders on the same top coin add up, and so do its entries.
    w.money->CarryPaymentRemainder(3, 1);
    // The first coin has been collected, so the 3 start a new coin and the 4 join it: 3 + 4 = 7.
    w.money->CarryPaymentRemainder(4, 1);
    EXPECT_EQ(w.money->GetLastResource()->CurrentValue(), 7);
    EXPECT_EQ(w.SavedCoinEntries(), 7);
}

TEST(TruckSaving, AStoppedCycleLetsTheTradeFinishAndTheRestartSendsThatTruckAway) {
    SalesTestWorld w;
    w.ArriveAndTrade();
    w.department->SwitchTruckActivity(false);
    EXPECT_FALSE(w.department->IsTruckCycleRunning());
    EXPECT_EQ(w.trading->TradingTruck(), w.truck) << "the truck stays bound";
    w.Deliver(SalesTestWorld::kBaseOrder);
    // 80 frames are 1.6 s, enough for the five waves, which span 0.4 s, and for the 0.5 s until
    // trading ends.
    w.Frames(80);
    EXPECT_FALSE(w.truck->IsTrading());
    EXPECT_EQ(w.PileWorth(), 25) << "the interrupted trade is paid";
    EXPECT_EQ(w.truck->LoadedAmount(), SalesTestWorld::kBaseOrder) << "and waits loaded";

    w.department->SwitchTruckActivity(true);
    w.Frames(2);
    EXPECT_EQ(w.department->Phase(), SalesDepartment::CyclePhase::Departing) << "no new order on top of the load";
    // The interrupted trade counts as one served truck, which is also why the next order is 10 and
    // not 5.
    EXPECT_EQ(*w.Record().truckServicedAmountById.Find("OreDepartment"), 1);
    w.FramesUntil([&] { return w.truck->IsTrading(); });
    EXPECT_EQ(w.truck->LoadedAmount(), 0);
    EXPECT_EQ(w.truck->TargetAmount(), 10);
    EXPECT_EQ(*w.Record().truckServicedAmountById.Find("OreDepartment"), 1);
}

TEST(TruckSaving, StoppingBeforeTheFirstArrivalKeepsTheTruckAtTheSpawnPoint) {
    SalesTestWorld w;
    w.department->Setup();
    w.department->SwitchTruckActivity(false);
    // 300 frames are 6 s. The drive takes 3.25 s, so a truck that had set off would have arrived
    // by now.
    w.Frames(300);
    EXPECT_FALSE(w.truck->IsTrading());
    EXPECT_NEAR(w.truck->GetTransform().Position().z, -26.f, 1e-4f);
    w.department->SwitchTruckActivity(true);
    // FramesUntil also returns when its limit is reached, so the check after it is still needed.
    w.FramesUntil([&] { return w.truck->IsTrading(); });
    EXPECT_TRUE(w.truck->IsTrading());
}
