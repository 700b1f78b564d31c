// The grinder's choice of one batch at a time, with the carry between types.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/mining/grinder/GrinderRecyclingCounts.h"

namespace Kestrova {
namespace {

using R = ResourceType;

// One row of the table below: the pieces waiting at the start, the picks expected in order, and
// the counts expected once TryPick has nothing more to give.
struct CarryCase {
    // Becomes the test's name through the generator at the end of the table, so it has to be
    // unique and made of letters and digits.
    std::string name;
    // Order matters: types are registered in this order, and a type's carry goes to the ones after
    // it.
    std::vector<std::pair<R, int>> start;
    std::vector<R> picks;                   // every item made until nothing can be picked
    std::vector<std::pair<R, int>> counts; // what waits afterwards
};

// Registers each type before adding its pieces, because Add refuses a type that AddType has not
// seen. A type with amount 0 is still registered and so still shows up in Counts().
GrinderRecyclingCounts Counts(const std::vector<std::pair<R, int>>& start) {
    GrinderRecyclingCounts counts;
    for (const auto& [type, amount] : start) {
        counts.AddType(type);
        for (int i = 0; i < amount; ++i) counts.Add(type);
    }
    return counts;
}

// Gives every type a batch of 10, so half a batch, the least that can be picked, is 5.
std::optional<int> BatchOfTen(R) { return 10; }

class GrinderCarry : public testing::TestWithParam<CarryCase> {};

TEST_P(GrinderCarry, PicksOneTypeAtATime) {
    const CarryCase& c = GetParam();
    GrinderRecyclingCounts counts = Counts(c.start);
    std::vector<R> picks;
    // The loop ends on an empty optional, not on a particular type value. Each successful pick has
    // already changed the counts, which is what lets the loop finish.
    while (const auto type = counts.TryPick(BatchOfTen)) {
        picks.push_back(*type);
        ASSERT_LT(picks.size(), 20u) << "the picking never ends";
    }
    EXPECT_EQ(picks, c.picks);
    EXPECT_EQ(counts.Counts(), c.counts);
}

// Worked numbers for a batch of 10: 25 copper goes 25, 15, 5, 0 in three picks, the last being a
// half batch. In CarryHelpsTheNextType copper's 3 is too few but lifts silver's 4 to 7, and copper
// keeps its 3. In ShortfallIsAddedToTheNext copper's 6 is 4 short, and 4 + 2 lets silver be
// picked. In SinglePieceReplacesTheCarry gold sees 3 + 1 = 4 and waits, where copper's 4 would
// have made 7.
INSTANTIATE_TEST_SUITE_P(
    Batches, GrinderCarry,
    testing::Values(CarryCase{"FullBatchesThenAHalf", {{R::Copper, 25}, {R::Silver, 0}}, {R::Copper, R::Copper, R::Copper}, {{R::Copper, 0}, {R::Silver, 0}}},
                    CarryCase{"BelowHalfWaits", {{R::Copper, 4}, {R::Silver, 0}}, {}, {{R::Copper, 4}, {R::Silver, 0}}},
                    CarryCase{"CarryHelpsTheNextType", {{R::Copper, 3}, {R::Silver, 4}}, {R::Silver}, {{R::Copper, 3}, {R::Silver, 0}}},
                    CarryCase{"ShortfallIsAddedToTheNext", {{R::Copper, 6}, {R::Silver, 2}}, {R::Copper, R::Silver}, {{R::Copper, 0}, {R::Silver, 0}}},
                    CarryCase{"CarryMakesAFullBatch", {{R::Copper, 3}, {R::Silver, 8}}, {R::Silver}, {{R::Copper, 3}, {R::Silver, -2}}},
                    CarryCase{"ExactBatch", {{R::Copper, 10}, {R::Silver, 0}}, {R::Copper}, {{R::Copper, 0}, {R::Silver, 0}}},
                    // A single piece keeps its count: the walk ends on it after a pick.
                    CarryCase{"SinglePieceAfterAPickKeepsItsCount", {{R::Copper, 5}, {R::Silver, 1}}, {R::Copper}, {{R::Copper, 0}, {R::Silver, 1}}},
                    // ...and replaces the carry in the threshold tests.
                    CarryCase{"SinglePieceReplacesTheCarry", {{R::Copper, 4}, {R::Silver, 1}, {R::Gold, 3}}, {}, {{R::Copper, 4}, {R::Silver, 1}, {R::Gold, 3}}}),
    [](const testing::TestParamInfo<CarryCase>& info) { return info.param.name; });

TEST(GrinderCarry, NegativeCountWaitsForMorePieces) {
    GrinderRecyclingCounts counts = Counts({{R::Copper, 3}, {R::Silver, 8}});
    // 8 + the carry 3 makes 11, a full batch, so 10 is taken from silver alone and leaves it at
    // -2. The next two pieces only bring it back to 0.
    ASSERT_EQ(counts.TryPick(BatchOfTen), R::Silver);
    counts.Add(R::Silver);
    counts.Add(R::Silver);
    EXPECT_EQ(counts.CountOf(R::Silver), 0);
    EXPECT_EQ(counts.TryPick(BatchOfTen), std::nullopt);
    for (int i = 0; i < 5; ++i) counts.Add(R::Silver);
    EXPECT_EQ(counts.TryPick(BatchOfTen), R::Silver) << "5 + the carry 3 is half a batch";
}

TEST(GrinderCarry, TypeWithoutABatchSizeIsPassedOver) {
    GrinderRecyclingCounts counts = Counts({{R::Copper, 30}, {R::Silver, 10}});
    // An empty optional means the type has no batch size. Copper is first in order and has three
    // batches waiting, yet it is neither picked nor reduced.
    const auto onlySilver = [](R type) -> std::optional<int> { return type == R::Silver ? std::optional<int>(10) : std::nullopt; };
    EXPECT_EQ(counts.TryPick(onlySilver), R::Silver);
    EXPECT_EQ(counts.CountOf(R::Copper), 30);
}

TEST(GrinderCarry, TypeIsCountedOnce) {
    GrinderRecyclingCounts counts;
    EXPECT_TRUE(counts.AddType(R::Copper));
    EXPECT_FALSE(counts.AddType(R::Copper));
    // Adding a piece of an unregistered type is refused and does not register the type, so the
    // amount of types below stays 1.
    EXPECT_FALSE(counts.Add(R::Gold));
    EXPECT_EQ(counts.TypesAmount(), 1u);
}

} // namespace
} // namespace Kestrova
