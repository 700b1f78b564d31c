// The shop level from the score at set-up, and the pause between customers it gives.
#include <gtest/gtest.h>

#include <ostream>

#include "tests/game_shopfloor/ShopFloorWorld.h"

using namespace Kestrova;
using namespace shopfloor_test;

namespace {

// Feeds thresholds, pauses and a score in through the world's options, then reads back the level
// and pause, or counts active customers against exact numbers of ticks. The level is worked out
// during Start(), so a listener for its rise has to subscribe between building the world and
// starting it. The spawning tests need a shelf, since a customer comes only when a stand point is
// free.
struct LevelCase {
    std::vector<int> thresholds;
    int score;
    // Index of the last threshold that the score reaches; an equal score counts, so 200 over 0, 50
    // and 200 gives 2.
    int level;
    // Whether the event comes at all: it fires once for the whole rise, even from level 0 to 2 or
    // 5.
    bool raised;
    float cooldown; // with pauses 8, 6, 4
};

std::ostream& operator<<(std::ostream& out, const LevelCase& c) {
    return out << "score " << c.score << " over " << c.thresholds.size() << " thresholds";
}

class ShopLevel : public ::testing::TestWithParam<LevelCase> {};

} // namespace

TEST_P(ShopLevel, IsTheLastThresholdReachedAndSetsTheSpawnPause) {
    const LevelCase& c = GetParam();
    ShopFloorWorld floor({.levelScores = c.thresholds, .spawnCooldowns = {8.f, 6.f, 4.f}, .score = c.score});
    int raised = 0;
    floor.shopManager->OnShopLevelIncreased.Subscribe([&] { ++raised; });
    floor.Start();
    EXPECT_EQ(floor.shopManager->GetCurrentShopLevel(), c.level);
    EXPECT_EQ(raised, c.raised ? 1 : 0);
    // Level 5 with three pauses falls back to the last one, 4 s.
    EXPECT_FLOAT_EQ(floor.customers->CurrentSpawnCooldown(), c.cooldown);
}

INSTANTIATE_TEST_SUITE_P(Cases, ShopLevel,
                         ::testing::Values(LevelCase{{0, 50, 200}, 20, 0, false, 8.f}, LevelCase{{0, 50, 200}, 120, 1, true, 6.f},
                                           LevelCase{{0, 50, 200}, 200, 2, true, 4.f},
                                           // beyond the pause list the last pause holds
                                           LevelCase{{0, 10, 20, 30, 40, 50}, 50, 5, true, 4.f}));

TEST(ShopLevel, ALaterScoreDoesNotMoveTheLevel) {
    ShopFloorWorld floor({.levelScores = {0, 50, 200}});
    floor.Start();
    // 500 is past the last threshold and would mean level 2 if the level were worked out again.
    floor.shopManager->IncreaseScore(500);
    EXPECT_EQ(floor.Record().scoreAmount.Value(), 500);
    EXPECT_EQ(floor.shopManager->GetCurrentShopLevel(), 0);
}

// Level 5 with pauses 8, 6, 4: one customer every 4 s, the first 4 s after the start.
TEST(CustomerSpawning, ComesOnePauseAfterTheStartAndThenEveryPause) {
    ShopFloorWorld floor({.levelScores = {0, 10, 20, 30, 40, 50}, .score = 50});
    // Six stand points, so that a lack of free ones can't hold back the customers counted here.
    floor.AddShelf("CopperShelf", kCopperIngot, {5.f, 0.f, 5.f}, 4, 6);
    floor.Start();
    ASSERT_EQ(floor.shopManager->GetCurrentShopLevel(), 5);
    // 4 x 50 - 1 = 199 frames, one short of the pause; the single frame after it brings the first
    // customer.
    floor.Frames(4 * ShopFloorWorld::kFramesPerSecond - 1);
    EXPECT_EQ(floor.customers->ActiveCustomers().size(), 0u);
    floor.Frames(1);
    EXPECT_EQ(floor.customers->ActiveCustomers().size(), 1u);
    floor.Seconds(4.f);
    EXPECT_EQ(floor.customers->ActiveCustomers().size(), 2u);
    // Both customers are still active, so the pool could not reuse one and had to make two.
    EXPECT_EQ(floor.pools->MadeCount(kCustomerPool), 2);
}

TEST(CustomerSpawning, WithoutAFreeStandPointNobodyComesAndTheRoutineRunsOn) {
    ShopFloorWorld floor({.spawnCooldowns = {1.f}});
    ProductsShelf& shelf = floor.AddShelf("CopperShelf", kCopperIngot, {5.f, 0.f, 5.f}, 4, 1);
    floor.Start();
    engine::Transform& only = *shelf.TargetPoints().GetRandomPoint();
    // Taken before the first pause of 1 s ends, so each of the three tries in the next 3 s finds
    // no point.
    shelf.TargetPoints().ReserveInteractPoint(only);
    floor.Seconds(3.f);
    EXPECT_FALSE(floor.customers->HasActiveCustomers());
    EXPECT_TRUE(floor.customers->IsSpawning());

    shelf.TargetPoints().UnReserveInteractPoint(only);
    // One more pause is enough once the point is free, with no restart of the routine.
    floor.Seconds(1.f);
    EXPECT_EQ(floor.customers->ActiveCustomers().size(), 1u);
}

TEST(CustomerSpawning, LockingStopsItAndUnlockingSpawnsAtOnce) {
    ShopFloorWorld floor({.spawnCooldowns = {2.f}});
    floor.AddShelf("CopperShelf", kCopperIngot, {5.f, 0.f, 5.f}, 4, 6);
    floor.Start();
    floor.customers->LockCustomersSpawning();
    floor.customers->UpdateSpawning(); // ignored while locked
    floor.Seconds(5.f);
    EXPECT_FALSE(floor.customers->HasActiveCustomers());
    // The customer is counted without a tick in between, so unlocking itself spawns it; the next
    // one comes a full pause of 2 s later.
    floor.customers->UnLockCustomersSpawning();
    EXPECT_EQ(floor.customers->ActiveCustomers().size(), 1u);
    floor.Seconds(2.f);
    EXPECT_EQ(floor.customers->ActiveCustomers().size(), 2u);
}

TEST(CustomerSpawning, EachCustomerWearsOnePieceOfEachGroup) {
    ShopFloorWorld floor;
    floor.AddShelf("CopperShelf", kCopperIngot, {5.f, 0.f, 5.f});
    floor.StartWithoutSpawning();
    floor.customers->SpawnCustomer();
    const Customer& customer = *floor.Active(0);
    // Group and look together give the child names that CustomerTemplate makes, "bottom0" to
    // "head1". A sum of 0 would mean a missing piece, 2 both looks at once.
    for (const char* group : {"bottom", "top", "head"}) {
        int shown = 0;
        for (const char* look : {"0", "1"})
            shown += customer.GetTransform().Find(std::string(group) + look)->GetGameObject().ActiveSelf() ? 1 : 0;
        EXPECT_EQ(shown, 1) << group;
    }
}
