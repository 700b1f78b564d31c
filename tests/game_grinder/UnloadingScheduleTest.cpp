// The batches in which a backpack empties into the grinder.
#include <gtest/gtest.h>

#include <vector>

#include "game/mining/grinder/UnloadingSchedule.h"

namespace Kestrova {
namespace {

// The batch sizes until the backpack is empty, nothing added meanwhile.
std::vector<int> Batches(int startAmount) {
    std::vector<int> batches;
    int left = startAmount;
    for (int iteration = 0; left > 0; ++iteration) {
        const int batch = UnloadingSchedule::BatchSize(iteration, startAmount, left);
        batches.push_back(batch);
        left -= batch;
    }
    return batches;
}

std::vector<int> Repeat(std::vector<int> head, int value, int times) {
    head.insert(head.end(), times, value);
    return head;
}

TEST(UnloadingSchedule, BatchesByTheStartingCount) {
    EXPECT_EQ(Batches(1), (std::vector<int>{1}));
    EXPECT_EQ(Batches(5), (std::vector<int>{1, 2, 2}));
    EXPECT_EQ(Batches(10), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(Batches(20), Repeat({1, 2, 3, 4}, 1, 10));
    std::vector<int> fifty = Repeat(Repeat({1, 2, 3, 4, 1}, 2, 9), 3, 4);
    fifty.insert(fifty.end(), {4, 4, 1});
    EXPECT_EQ(Batches(50), fifty);
    EXPECT_EQ(Batches(100), (std::vector<int>{1, 2, 3, 4, 3, 4, 4, 4, 4, 4, 5, 5, 5, 5, 6, 6, 7, 7, 8, 9, 4}));
}

TEST(UnloadingSchedule, StepTwentyNineHandsOverTheStartingCount) {
    EXPECT_EQ(UnloadingSchedule::BatchSize(29, 40, 40), 40);
}

// Pieces picked up meanwhile: from step 30 on the divisor is 0 or negative and every step
// hands over one piece.
TEST(UnloadingSchedule, OnePieceAStepFromStepThirtyOn) {
    for (int iteration : {30, 31, 45, 1000}) EXPECT_EQ(UnloadingSchedule::BatchSize(iteration, 60, 25), 1) << iteration;
}

// A target of 0 (a small starting count spread over many steps) still moves one piece.
TEST(UnloadingSchedule, ZeroTargetMovesOnePiece) {
    EXPECT_EQ(UnloadingSchedule::BatchSize(4, 3, 5), 1);
    EXPECT_EQ(UnloadingSchedule::BatchSize(10, 0, 2), 1);
}

TEST(UnloadingSchedule, PauseShrinksToHalf) {
    EXPECT_FLOAT_EQ(UnloadingSchedule::CooldownAfter(0), 0.1f);
    EXPECT_FLOAT_EQ(UnloadingSchedule::CooldownAfter(15), 0.075f);
    EXPECT_FLOAT_EQ(UnloadingSchedule::CooldownAfter(30), 0.05f);
    EXPECT_FLOAT_EQ(UnloadingSchedule::CooldownAfter(60), 0.05f);
}

} // namespace
} // namespace Kestrova
