// The truck cycle of one department: arrival, loading from the zone and through it, the
// counter, completion, the waves of coins, departure and the next, grown order.
#include <gtest/gtest.h>

#include <vector>

#include "engine/visual/TextLabel.h"
#include "game/productions/Money.h"
#include "tests/game_sales/SalesTestWorld.h"

using namespace Kestrova;

namespace {

float Now(SalesTestWorld& w) { return w.World().GetTime().time; }

std::string Counter(const SalesTestWorld& w) { return w.truck->ProgressText()->text; }

} // namespace

// Times the first arrival by counting ticks, then checks that the truck is bound to the zone with
// a base order and an empty counter.
TEST(TruckTrading, ArrivesAfterOneFrameAndTheDriveAndRoutesOpen) {
    SalesTestWorld w;
    w.department->Setup();
    ASSERT_EQ(w.shop->AvailableRoutes().size(), 0u) << "the test yard authors no route";
    // 26 / 8 = 3.25 s is 162.5 ticks of 0.02 s, so the arrival falls between two ticks. The
    // tolerance of just over one tick absorbs that rounding.
    const int frames = w.FramesUntil([&] { return w.truck->IsTrading(); });
    // One frame, then 26 m at 8 m/s.
    EXPECT_NEAR(frames * carry_test::CarryTestWorld::kDt, 0.02f + 3.25f, 0.021f);
    EXPECT_EQ(w.trading->TradingTruck(), w.truck);
    EXPECT_EQ(w.truck->TargetAmount(), SalesTestWorld::kBaseOrder);
    EXPECT_EQ(Counter(w), "0/5");
}

TEST(TruckTrading, PullsTheZoneWithAShrinkingPauseAndCountsLandings) {
    SalesTestWorld w;
    // Fewer than the order of 5, so the zone runs empty while the truck still has room and goes on
    // trading.
    w.Stock(3);
    w.ArriveAndTrade();
    // The first item is taken at once, without a wait.
    EXPECT_EQ(w.truck->LoadedAmount(), 1);
    // An item counts as loaded from the moment it is thrown; the flying amount is the part of the
    // load that has not landed.
    EXPECT_EQ(w.truck->FlyingAmount(), 1);
    EXPECT_EQ(Counter(w), "0/5") << "thrown is not landed";

    // The first item is already taken at this point, so its time opens the list.
    std::vector<float> taken{Now(w)};
    // The predicate notes the time whenever the load has outgrown the list. It looks once per
    // frame, so a time can be up to one tick late, which is why the upper bounds below allow an
    // extra dt.
    w.FramesUntil([&] {
        if (w.truck->LoadedAmount() > static_cast<int>(taken.size())) taken.push_back(Now(w));
        return taken.size() == 3;
    });
    ASSERT_EQ(taken.size(), 3u);
    const float dt = carry_test::CarryTestWorld::kDt;
    // The second pause is the first one shortened by 5%: 0.095 × 0.95 = 0.09025. The 1e-4 covers
    // float rounding in the summed world time.
    EXPECT_GE(taken[1] - taken[0], 0.095f - 1e-4f);
    EXPECT_LT(taken[1] - taken[0], 0.095f + dt);
    EXPECT_GE(taken[2] - taken[1], 0.09025f - 1e-4f);
    EXPECT_LT(taken[2] - taken[1], 0.09025f + dt);
    // Items leave the zone when they are thrown, so it is empty here whether or not the last one
    // has landed.
    EXPECT_EQ(w.trading->GetResourcesAmount(), 0);

    w.FramesUntil([&] { return w.truck->FlyingAmount() == 0; });
    EXPECT_EQ(Counter(w), "3/5");
    EXPECT_TRUE(w.truck->IsTrading());
}

// Throws a full order through the zone, then lands it by hand, to separate a truck that is full
// from an order that is complete.
TEST(TruckTrading, ItemsPutInWhileTheTruckHasRoomGoStraightOnAndTheLastLandingCompletes) {
    SalesTestWorld w;
    w.ArriveAndTrade();
    std::vector<Resource*> thrown;
    for (int i = 0; i < SalesTestWorld::kBaseOrder; ++i) {
        Resource* item = w.carry->Take(ResourceType::Copper, ResourceGradeType::OreClean);
        // While the truck has room the zone answers with the truck's receive position, so a
        // thrower aims past the zone. It must be asked before AddResource, which can take up the
        // last free place.
        EXPECT_EQ(w.trading->GetResourceReceivePosition(*item), w.truck->GetResourceReceivePosition());
        w.trading->AddResource(*item);
        thrown.push_back(item);
    }
    EXPECT_EQ(w.trading->GetResourcesAmount(), 0) << "the zone's own contents do not change";
    // All five are still in the air, so room is reckoned by what was thrown and not by what has
    // landed.
    EXPECT_FALSE(w.truck->HasSpace());
    // Once the truck is full, items land in the zone again.
    Resource* extra = w.carry->Take(ResourceType::Copper, ResourceGradeType::OreClean);
    w.trading->AddResource(*extra);
    EXPECT_EQ(w.trading->GetResourcesAmount(), 1);

    // Lands all but the last item. Writing i + 1 < size() avoids the unsigned wrap that size() - 1
    // would give for an empty list.
    for (std::size_t i = 0; i + 1 < thrown.size(); ++i) w.trading->ApplyAddResource(*thrown[i]);
    EXPECT_EQ(Counter(w), "4/5");
    // 0.8 s, longer than the 0.5 s that trading lasts after a completion, so an order wrongly
    // taken as complete would have paid by now.
    w.Frames(40);
    EXPECT_EQ(w.money->GetResourcesAmount(), 0) << "an order full in the air is not complete";
    // Completion runs inside this call: the checks below find the counter hidden, the zone unbound
    // and the first coins paid without a tick in between.
    w.trading->ApplyAddResource(*thrown.back());
    EXPECT_EQ(Counter(w), "5/5");
    EXPECT_FALSE(w.truck->ProgressText()->GetGameObject().ActiveSelf());
    // The zone lets go of the truck at completion, although the truck itself still reports trading
    // for another half second.
    EXPECT_EQ(w.trading->TradingTruck(), nullptr);
    EXPECT_GT(w.money->GetResourcesAmount(), 0) << "the first wave comes at once";
    const float completed = Now(w);
    w.FramesUntil([&] { return !w.truck->IsTrading(); });
    EXPECT_NEAR(Now(w) - completed, 0.5f, 0.021f);
}

TEST(TruckTrading, PaysInWavesAHundredMillisecondsApart) {
    SalesTestWorld w;
    w.Stock(5); // 25 coins in the template's rows of 6: waves of 6, 6, 6, 6 and 1
    w.ArriveAndTrade();
    w.FramesUntil([&] { return w.money->GetResourcesAmount() > 0; });
    // Starts with the first wave, which the wait above has just seen, so that the loop records the
    // changes after it.
    std::vector<int> amounts{w.money->GetResourcesAmount()};
    std::vector<float> times{Now(w)};
    w.FramesUntil([&] {
        // The amount is sampled once per frame and noted when it differs. Two waves within one
        // frame would show as a single step and fail the comparison below.
        if (w.money->GetResourcesAmount() != amounts.back()) {
            amounts.push_back(w.money->GetResourcesAmount());
            times.push_back(Now(w));
        }
        return amounts.back() == 25;
    });
    EXPECT_EQ(amounts, (std::vector<int>{6, 12, 18, 24, 25}));
    // 100 ms are five ticks, and the tolerance lets a wave come one tick early or late.
    for (std::size_t i = 1; i < times.size(); ++i) EXPECT_NEAR(times[i] - times[i - 1], 0.1f, 0.021f);
    EXPECT_EQ(w.PileWorth(), 25);
}

TEST(TruckTrading, DrivesAwayCountsTheServedTruckAndTheNextOrderGrows) {
    SalesTestWorld w;
    w.Stock(5);
    w.ArriveAndTrade();
    w.FramesUntil([&] { return !w.truck->IsTrading(); });
    w.Frames(2);
    // The department's count goes by its name and the service count by resource type. Both rise by
    // one for the truck, not by the five items it took.
    EXPECT_EQ(*w.Record().truckServicedAmountById.Find("OreDepartment"), 1);
    ASSERT_NE(w.Record().serviceOrdersAmountData.Find(ResourceType::Copper), nullptr);
    EXPECT_EQ(*w.Record().serviceOrdersAmountData.Find(ResourceType::Copper), 1);
    EXPECT_EQ(w.department->Phase(), SalesDepartment::CyclePhase::Departing);
    EXPECT_EQ(w.truck->LoadedAmount(), 5) << "the load rides away on the truck";

    // The target drops to 0 when the truck has driven off and been emptied. Without this wait, the
    // one for a new target below would end at once on the old order of 5.
    w.FramesUntil([&] { return w.truck->TargetAmount() == 0; });
    EXPECT_EQ(w.truck->LoadedAmount(), 0) << "the load went back to its pool";
    // Base 5 + floor(1 worker × 1 × 5) once a truck has been served.
    w.FramesUntil([&] { return w.truck->TargetAmount() != 0; });
    EXPECT_EQ(w.truck->TargetAmount(), 10);
    EXPECT_EQ(Counter(w), "0/10");
}

TEST(TruckTrading, WheelsTurnWhileDrivingAndStandStillWhileTrading) {
    SalesTestWorld w;
    w.department->Setup();
    // Asserted before the first wheel is taken by index.
    ASSERT_EQ(w.truck->Wheels().size(), 4u);
    engine::Transform& wheel = *w.truck->Wheels()[0];
    w.Frames(10);
    const engine::Quat turning = wheel.LocalRotation();
    w.Frames(5);
    EXPECT_NE(wheel.LocalRotation(), turning);
    w.FramesUntil([&] { return w.truck->IsTrading(); });
    // Read in the frame in which trading is first seen, so any turning after the stop would show
    // in the next five frames.
    const engine::Quat parked = wheel.LocalRotation();
    w.Frames(5);
    EXPECT_EQ(wheel.LocalRotation(), parked);
}

TEST(TruckTrading, TheSixthServedTruckReportsAnOrderAndTheFifthDoesNot) {
    SalesTestWorld w;
    // Must be in the record before ArriveAndTrade runs Setup. Starting from 4, the first truck of
    // this test is the fifth served and the second is the sixth.
    w.Record().truckServicedAmountById.Add("OreDepartment", 4);
    w.ArriveAndTrade();
    // The order is read from the truck because trucks have been served before, which puts it above
    // the base amount.
    w.Deliver(w.truck->TargetAmount());
    w.FramesUntil([&] { return w.department->Phase() == SalesDepartment::CyclePhase::Departing; });
    EXPECT_EQ(w.department->ServicedAmount(), 5);
    EXPECT_EQ(w.AnalyticsText().find("orders_complete"), std::string::npos);

    // The truck is departing and no longer trading, so this waits for the next arrival and not for
    // the trade just finished.
    w.FramesUntil([&] { return w.truck->IsTrading(); });
    w.Deliver(w.truck->TargetAmount());
    w.FramesUntil([&] { return w.department->Phase() == SalesDepartment::CyclePhase::Departing; });
    EXPECT_EQ(w.department->ServicedAmount(), 6);
    const std::string events = w.AnalyticsText();
    EXPECT_NE(events.find("orders_complete"), std::string::npos) << events;
    // The amount is the department's total of served trucks, 6, written to the payload as a quoted
    // string.
    EXPECT_NE(events.find("\"orders_amount\":\"6\""), std::string::npos) << events;
}
