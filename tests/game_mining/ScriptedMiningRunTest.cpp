// The bundled game on real physics, the player put straight into the first level (the mine
// entrances and the lift come later): it mines until the level's share is reached, collects
// until the backpack's full sign shows, stands until every piece is at rest, and pauses.
// After a restart the blocks, the destroyed share and the pieces on the floor are as they were.
#include <gtest/gtest.h>

#include <map>

#include "tests/game_core/TempDataFolder.h"
#include "tests/game_mining/MinesBundledGame.h"

using namespace Kestrova;
using mines_test::BundledMine;

namespace {

std::map<int, float> HealthById(const MineGrid& level) {
    std::map<int, float> health;
    for (const auto& block : level.Blocks())
        if (block) health[block->Id()] = block->CurrentHealth();
    return health;
}

} // namespace

TEST(ScriptedMiningRun, MinesCollectsUntilFullAndFindsTheLevelAsItWasAfterARestart) {
    TempDataFolder data;
    std::map<int, float> standingHealth;
    float share = 0.f;
    std::map<int, MiningResourceData> floor;
    {
        BundledMine run(data.Path());
        ASSERT_TRUE(run.loaded);
        ASSERT_NE(run.player->MiningBehaviour(), nullptr) << "the bundled player mines";
        ASSERT_NE(run.player->MiningBackpack(), nullptr);
        run.EnterLevel();
        EXPECT_EQ(run.Backpack().Capacity(), 20) << "the mining capacity upgrade at level 0";

        ASSERT_TRUE(run.SteerUntil([&] { return run.NearestBlock(); },
                                   [&] { return run.Level().DestructedProgress() >= run.Target(); }, 60 * 240))
            << "share " << run.Level().DestructedProgress();
        ASSERT_TRUE(run.SteerUntil([&] { return run.NearestCollectablePiece(); }, [&] { return run.FullSign().ActiveSelf(); },
                                   60 * 60));
        EXPECT_FALSE(run.Backpack().HasSpace());
        run.Frames(60 * 4); // every piece still moving comes to rest and is recorded

        share = run.Level().DestructedProgress();
        standingHealth = HealthById(run.Level());
        const auto pieces = run.FloorPieces();
        ASSERT_FALSE(pieces.empty());
        for (const auto& [key, value] : run.Record().minedResourcesData) floor[key] = value;
        EXPECT_EQ(floor.size(), pieces.size()) << "every piece lying at rest is recorded";
        for (MiningResource* piece : pieces) {
            ASSERT_TRUE(floor.contains(piece->Id()));
            EXPECT_EQ(floor[piece->Id()].position, piece->GetTransform().Position());
        }
        run.world->SetPaused(true);
    }

    BundledMine again(data.Path());
    ASSERT_TRUE(again.loaded);
    EXPECT_EQ(again.Record().currentMineLevelIndex, 0) << "the level is done only when the player rides up";
    EXPECT_FLOAT_EQ(again.Level().DestructedProgress(), share);
    again.Frames(1);
    EXPECT_EQ(HealthById(again.Level()), standingHealth);
    const auto pieces = again.FloorPieces();
    EXPECT_EQ(pieces.size(), floor.size());
    for (MiningResource* piece : pieces) {
        ASSERT_TRUE(floor.contains(piece->Id())) << piece->Id();
        EXPECT_EQ(piece->GetResourceType(), floor[piece->Id()].resourceType);
        EXPECT_EQ(piece->GetTransform().Position(), floor[piece->Id()].position);
        EXPECT_TRUE(piece->CanCollect());
    }
}
