// The cashbox's queue: where its places lie, when it offers one, and what freeing one raises.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/game_shopfloor_counter/CounterWorld.h"

using counter_test::CashboxLayout;
using Kestrova::Cashbox;

namespace {

void ExpectNear(engine::Vec3 actual, engine::Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

} // namespace

// 2.5 m at 1 m spacing: three places at thirds of the segment, the first waypoint none; a
// second waypoint on the same spot adds nothing. Each place faces the one in front of it.
TEST(CashboxQueue, PlacesLieEvenlyAlongEachSegmentEndingAtItsEnd) {
    CounterWorld yard;
    CashboxLayout layout;
    layout.waypoints = {{0.f, 0.f, 0.f}, {0.f, 0.f, 2.5f}, {0.f, 0.f, 2.5f}};
    Cashbox& cashbox = yard.AddCashbox(layout);
    cashbox.Setup();

    ASSERT_EQ(cashbox.QueuePointsCount(), 3);
    for (int i = 0; i < 3; ++i) {
        engine::Transform& place = cashbox.GetPointByIndex(i);
        ExpectNear(place.Position(), {0.f, 0.f, 2.5f * static_cast<float>(i + 1) / 3.f});
        EXPECT_EQ(place.GetGameObject().Name(), "Point_" + std::to_string(i));
        ExpectNear(place.Forward(), {0.f, 0.f, -1.f});
        EXPECT_FALSE(cashbox.IsPointOccupied(i));
    }
    EXPECT_EQ(cashbox.GetAvailableQueueIndex(), 0);
}

// The answer of HasAvailablePoint, and the places there are afterwards.
TEST(CashboxQueue, FreePlaceTable) {
    struct Case {
        const char* what;
        float pathLength; // one straight segment at 1 m spacing: that many places
        std::set<int> taken;
        bool withCashier;
        bool answer;
        int placesAfter;
    };
    const Case cases[] = {
        {"no cashier: the place past the limit is not offered", 5.f, {0, 1, 2}, false, false, 5},
        {"no cashier: all three taken, none appended", 3.f, {0, 1, 2}, false, false, 3},
        {"no cashier: a free place within the limit", 3.f, {0, 2}, false, true, 3},
        {"no cashier: fewer places than the limit, one appended", 2.f, {0, 1}, false, true, 3},
        {"cashier: the places past the limit count", 5.f, {0, 1, 2}, true, true, 5},
        {"cashier: all taken, one appended", 3.f, {0, 1, 2}, true, true, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CounterWorld yard;
        CashboxLayout layout;
        layout.waypoints = {{0.f, 0.f, 0.f}, {0.f, 0.f, c.pathLength}};
        Cashbox& cashbox = yard.AddCashbox(layout);
        cashbox.Setup();
        if (c.withCashier) cashbox.SetCashier(yard.AddCashier());
        for (const int index : c.taken) cashbox.OccupyPointByIndex(index);

        EXPECT_EQ(cashbox.HasAvailablePoint(), c.answer);
        EXPECT_EQ(cashbox.QueuePointsCount(), c.placesAfter);
    }
}

// The appended place lies one offset beyond the last, in the queue's direction, with the
// last place's rotation, and is the one offered.
TEST(CashboxQueue, AnAppendedPlaceContinuesTheQueue) {
    CounterWorld yard;
    CashboxLayout layout;
    layout.waypoints = {{0.f, 0.f, 0.f}, {3.f, 0.f, 0.f}};
    Cashbox& cashbox = yard.AddCashbox(layout);
    cashbox.Setup();
    cashbox.SetCashier(yard.AddCashier());
    for (int i = 0; i < 3; ++i) cashbox.OccupyPointByIndex(i);

    ASSERT_TRUE(cashbox.HasAvailablePoint());
    ASSERT_EQ(cashbox.QueuePointsCount(), 4);
    EXPECT_EQ(cashbox.GetAvailableQueueIndex(), 3);
    engine::Transform& added = cashbox.GetPointByIndex(3);
    ExpectNear(added.Position(), {4.f, 0.f, 0.f});
    EXPECT_NEAR(engine::math::Angle(added.Rotation(), cashbox.GetPointByIndex(2).Rotation()), 0.f, 1e-3f);
    EXPECT_EQ(added.GetGameObject().Name(), "Point_3");

    cashbox.OccupyPointByIndex(3);
    EXPECT_EQ(cashbox.GetAvailableQueueIndex(), 3) << "every place taken: the last";
}

TEST(CashboxQueue, OnlyFreeingTheCounterPlaceRaisesTheQueueUpdate) {
    CounterWorld yard;
    Cashbox& cashbox = yard.AddCashbox();
    cashbox.Setup();
    int updates = 0;
    cashbox.OnQueueUpdate.Subscribe([&] { ++updates; });
    for (int i = 0; i < 3; ++i) cashbox.OccupyPointByIndex(i);

    cashbox.UnOccupyPointByIndex(2);
    EXPECT_EQ(updates, 0);
    cashbox.UnOccupyPointByIndex(0);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(cashbox.GetAvailableQueueIndex(), 0);
}

// A path the queue cannot be laid along is named, and the cashbox still sets up; with no
// places even a cashier's queue cannot grow.
TEST(CashboxQueue, AQueueThatCannotBeLaidOutIsNamed) {
    struct Case {
        const char* what;
        std::vector<engine::Vec3> waypoints;
        float offset;
        const char* message;
    };
    const Case cases[] = {
        {"spacing 0", {{0.f, 0.f, 0.f}, {0.f, 0.f, 2.f}}, 0.f, "servicePointOffset must be above 0, is 0"},
        {"one waypoint", {{0.f, 0.f, 0.f}}, 1.f, "its queue path (1 waypoints) lays no places"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CounterWorld yard;
        CashboxLayout layout;
        layout.waypoints = c.waypoints;
        layout.offset = c.offset;
        Cashbox& cashbox = yard.AddCashbox(layout);
        engine::LogCapture capture;
        cashbox.Setup();
        EXPECT_EQ(cashbox.QueuePointsCount(), 0);
        EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, c.message));
        EXPECT_TRUE(cashbox.IsActive());
        cashbox.SetCashier(yard.AddCashier());
        EXPECT_FALSE(cashbox.HasAvailablePoint());
    }
}
