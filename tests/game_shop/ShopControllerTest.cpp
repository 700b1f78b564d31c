/*
 * Covers the arithmetic behind the shop's decisions: the mover's choice of route, the size of a
 * grown order and the limits of the score. The route tests call ChooseMoverRoute on hand-made
 * candidates and need no world, while the order and score tests also go through a ShopController
 * in a ShopTestWorld. A route's score is the amount that can be moved times its values, lowered by
 * the crowding factor for a mover already on it.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <vector>

#include "game/configs/OrdersConfig.h"
#include "game/mining/shop/MoverRouteChooser.h"
#include "game/mining/shop/OrderSize.h"
#include "tests/game_shop/ShopTestWorld.h"

using namespace Kestrova;

namespace {

int sourceA = 0, sourceB = 0; // their addresses tell the sources apart

// With both values at 1 the score equals the amount: capacity 5 against a stock of 10 scores 5. A
// source amount of 0 also clears sourceHasResources, so the two fields agree.
RouteCandidate Route(std::string id, int destinationAmount, const void* source = &sourceA, int sourceAmount = 10) {
    RouteCandidate r;
    r.id = std::move(id);
    r.routeValue = 1.f;
    r.productionResourceValue = 1.f;
    r.source = source;
    r.sourceAmount = sourceAmount;
    r.sourceHasResources = sourceAmount > 0;
    r.destinationAmount = destinationAmount;
    return r;
}

} // namespace

// Each case offers a single route, so a refusal shows as a negative index instead of as another
// route winning.
TEST(MoverRoutes, AdmissionByDestinationStockAndLocks) {
    struct Case {
        const char* what;
        RouteCandidate route;
        bool chosen;
    };
    // 500 is far above the 98 that an ordinary destination may hold and still be served, so only
    // the trading flag can let this route through.
    RouteCandidate trading = Route("trade", 500);
    trading.destinationIsTradingZone = true;
    RouteCandidate full = Route("full", 0);
    full.destinationHasSpace = false;
    RouteCandidate lockedSource = Route("locked", 0);
    lockedSource.sourceLockedForStaff = true;
    RouteCandidate lockedDestination = Route("locked", 0);
    lockedDestination.destinationLockedForStaff = true;
    const Case cases[] = {
        {"98 held still passes", Route("r", 98), true},
        {"99 held is skipped", Route("r", 99), false},
        {"a trading zone takes whatever it holds", trading, true},
        {"empty source", Route("r", 0, &sourceA, 0), false},
        {"no space", full, false},
        {"source locked for staff", lockedSource, false},
        {"destination locked for staff", lockedDestination, false},
    };
    for (const Case& c : cases) {
        // The job list is empty, so the factor 0.5 lowers nothing and admission alone decides.
        const RouteChoice choice = ChooseMoverRoute({c.route}, {}, 5, 0.5f);
        EXPECT_EQ(choice.routeIndex >= 0, c.chosen) << c.what;
    }
}

TEST(MoverRoutes, BestScoreWinsAndTiesKeepTheEarlierRoute) {
    // Scores 2 × 5 = 10 against 5 for "a", so it wins from the later position. Routes "a" and "b"
    // tie at 5, and the earlier index stays.
    RouteCandidate heavy = Route("heavy", 0, &sourceB);
    heavy.productionResourceValue = 2.f;
    EXPECT_EQ(ChooseMoverRoute({Route("a", 0), Route("b", 0, &sourceB)}, {}, 5, 0.5f).routeIndex, 0);
    EXPECT_EQ(ChooseMoverRoute({Route("a", 0), heavy}, {}, 5, 0.5f).routeIndex, 1);
    EXPECT_EQ(ChooseMoverRoute({}, {}, 5, 0.5f).routeIndex, -1);
}

// A second mover sees the source lowered by the first one's reservation, and the route's
// score lowered once per mover on it; a mover that has picked up no longer reserves.
TEST(MoverRoutes, ReservationsAndCrowding) {
    const std::vector<RouteCandidate> routes = {Route("a", 0, &sourceA, 6), Route("b", 0, &sourceB, 3)};
    // "a" gives min(4, 6) = 4 and "b" gives min(4, 3) = 3, so the first mover takes a full load
    // from "a".
    const RouteChoice first = ChooseMoverRoute(routes, {}, 4, 0.5f);
    EXPECT_EQ(first.routeIndex, 0);
    EXPECT_EQ(first.amount, 4);

    // "a": min(4, 6 - 4) = 2, × 0.5 once = 1; "b": 3.
    const std::vector<MoverJobView> reserved = {{"a", &sourceA, 4}};
    const RouteChoice second = ChooseMoverRoute(routes, reserved, 4, 0.5f);
    EXPECT_EQ(second.routeIndex, 1);
    EXPECT_EQ(second.amount, 3);

    // Picked up: only the crowding counts ("a": 4 × 0.5 = 2 < 3 still).
    const std::vector<MoverJobView> pickedUp = {{"a", nullptr, 4}};
    EXPECT_EQ(ChooseMoverRoute(routes, pickedUp, 4, 0.5f).amount, 3);
    // A factor of 1 switches the crowding off, so "a" is back at 4 against 3.
    EXPECT_EQ(ChooseMoverRoute(routes, pickedUp, 4, 1.f).routeIndex, 0);

    // Fully reserved sources give no job.
    const std::vector<MoverJobView> all = {{"x", &sourceA, 6}, {"y", &sourceB, 3}};
    EXPECT_EQ(ChooseMoverRoute(routes, all, 4, 1.f).routeIndex, -1);
}

// The counts stand in the same order as the coefficients: staff upgrades, staff amount, player
// upgrades, mine level. The shares are summed as floats and floored once. In the third case
// flooring each share would give 3 + 2 + 1 = 6, not the expected 7.
TEST(OrderSizes, BasePlusTheFlooredFloatShares) {
    struct Case {
        int base;
        float staffUpgrades, staffAmount, playerUpgrades, mineLevel;
        OrderGrowthCounts counts;
        int expected;
    };
    const Case cases[] = {
        {10, 0.f, 0.f, 0.f, 0.15f, {0, 0, 0, 0}, 10},
        {10, 0.f, 0.f, 0.f, 0.15f, {0, 0, 0, 6}, 19},        // (0.15 × 6) × 10 rounds to exactly 9 in float
        {12, 0.1f, 0.2f, 0.05f, 0.f, {3, 1, 2, 0}, 12 + 7},  // 3.6 + 2.4 + 1.2 = 7.2
        {5, 0.3f, 0.f, 0.f, 0.f, {1, 0, 0, 0}, 6},           // 1.5 floors to 1
    };
    for (const Case& c : cases) {
        OrdersConfig config;
        config.StaffUpgradesCoef = c.staffUpgrades;
        config.StaffAmountCoef = c.staffAmount;
        config.PlayerUpgradesCoef = c.playerUpgrades;
        config.MineLevelCoef = c.mineLevel;
        EXPECT_EQ(GrownOrderAmount(c.base, config, c.counts), c.expected) << c.base;
    }
}

// The mine level comes from a peer callback and is 6 here, so the order grows by 0.15 × 6 × 10 =
// 9. Gem has no base amount in the config, and asking for it throws instead of returning 0.
TEST(OrderSizes, TheControllerReadsTheConfigAndItsPeers) {
    ShopTestWorld yard;
    auto config = std::make_shared<OrdersConfig>();
    config->BaseOrderResourcesAmountByType.Add(SalesResourcesType::Ore, 10);
    config->MineLevelCoef = 0.15f;
    yard.shop->SetOrdersConfig(config);
    yard.shop->Peers().totalMineLevel = [] { return 2 + 4 * 1; };
    EXPECT_EQ(yard.shop->GetOrderResourcesBaseAmount(SalesResourcesType::Ore), 10);
    EXPECT_EQ(yard.shop->GetOrderResourcesAmount(SalesResourcesType::Ore), 19);
    EXPECT_THROW(yard.shop->GetOrderResourcesAmount(SalesResourcesType::Gem), std::out_of_range);
}

// A score at the top of int stays there (it used to wrap round and save as negative).
TEST(ShopScore, StopsAtTheEndsOfInt) {
    ShopTestWorld yard;
    struct Case {
        int start;
        int added;
        int expected;
    };
    // The first two sums would pass the top of int and the third would fall one below the bottom.
    // The last case shows that a negative amount simply lowers a score in mid-range.
    const Case cases[] = {
        {std::numeric_limits<int>::max(), 1, std::numeric_limits<int>::max()},
        {std::numeric_limits<int>::max() - 5, std::numeric_limits<int>::max(), std::numeric_limits<int>::max()},
        {std::numeric_limits<int>::min() + 1, -2, std::numeric_limits<int>::min()},
        {100, -30, 70},
    };
    for (const auto& c : cases) {
        // The start value goes straight into the record, which the controller reads, so one yard
        // serves all the cases.
        yard.Record().scoreAmount.SetValue(c.start);
        yard.shop->IncreaseScore(c.added);
        EXPECT_EQ(yard.shop->GetCurrentScore(), c.expected) << c.start << " + " << c.added;
    }
}

// Storing and announcing are separate steps. IncreaseScore changes the record, whose own event
// fires at once, while OnScoreIncreased stays silent until UpdateScore is called.
TEST(ShopScore, IncreaseStoresAndUpdateAnnounces) {
    ShopTestWorld yard;
    int announced = 0;
    int stored = 0;
    yard.shop->OnScoreIncreased.Subscribe([&] { ++announced; });
    yard.Record().scoreAmount.OnValueChanged.Subscribe([&](int v) { stored = v; });
    yard.shop->IncreaseScore(3);
    EXPECT_EQ(yard.shop->GetCurrentScore(), 3);
    EXPECT_EQ(stored, 3);
    EXPECT_EQ(announced, 0);
    yard.shop->UpdateScore();
    EXPECT_EQ(announced, 1);
}
