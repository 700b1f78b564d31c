// The bundled mines: every level of the five mines builds from its template with the
// bundled services, its grid grows from 5 x 5 to 9 x 9, its ids are unique, it holds a few
// gem blocks, and deeper mines have harder blocks.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "engine/core/Log.h"
#include "tests/game_core/TempDataFolder.h"
#include "tests/game_mining/MinesBundledGame.h"

using namespace Kestrova;

namespace {

// The path comes from the source directory set at build time, so the templates are found whatever
// folder the test is started from.
const std::filesystem::path kContent = std::filesystem::path(KESTROVA_SOURCE_DIR) / "content";

// Gem blocks of a level, read from its template: their template names a gem.
int GemBlocksOf(int mine, int level) {
    // Mine and level count from 0 in the code but from 1 in the file names: GemBlocksOf(0, 3)
    // reads Mine1_Level4.json.
    std::ifstream file(kContent / "templates/mines" / ("Mine" + std::to_string(mine + 1) + "_Level" + std::to_string(level + 1) + ".json"));
    const auto json = nlohmann::json::parse(file);
    int gems = 0;
    // The blocks must sit under the first child of the template's root object. Another child
    // placed before that one would be counted in its stead.
    for (const auto& block : json["object"]["children"][0]["children"]) {
        const std::string path = block["template"];
        for (const char* gem : {"Ruby", "Amethyst", "Topaz", "Emerald", "Sapphire"}) gems += path.find(gem) != std::string::npos ? 1 : 0;
    }
    return gems;
}

} // namespace

TEST(MinesContent, EveryLevelBuildsGrowsAndGetsHarder) {
    // The data folder and the log capture are created before the game, so errors logged while it
    // loads are counted at the end too, and both outlive the game on the way out.
    TempDataFolder data;
    engine::LogCapture log;
    mines_test::BundledMine game(data.Path());
    ASSERT_TRUE(game.loaded);
    MinesController* mines = game.mines;

    // Not reset between mines, so the first level of a mine is also compared with the last level
    // of the mine before. Equal sizes pass.
    std::size_t previousBlocks = 0;
    float previousMineHealth = 0.f;
    for (int mine = 0; mine < 5; ++mine) {
        float mineHealth = 0.f;
        for (int level = 0; level < 4; ++level) {
            SCOPED_TRACE("mine " + std::to_string(mine + 1) + " level " + std::to_string(level + 1));
            ASSERT_EQ(mines->BuiltMineIndex(), mine);
            ASSERT_EQ(mines->BuiltMineLevelIndex(), level);
            const MineGrid& grid = *mines->CurrentMineLevel();
            const std::size_t blocks = grid.Blocks().size();
            EXPECT_GE(blocks, previousBlocks);
            if (mine == 0 && level == 0) {
                EXPECT_EQ(blocks, 25u);
            }
            if (mine == 4 && level == 3) {
                EXPECT_EQ(blocks, 81u);
            }
            std::set<int> ids;
            for (const auto& block : grid.Blocks()) {
                ASSERT_TRUE(block);
                ids.insert(block->Id());
                // Adds up to the mean of the four level means, so a level of 81 blocks weighs no
                // more than one of 25. For example, 25 blocks of health 2 add 25 * 2 / 100 = 0.5.
                mineHealth += block->DefaultHealth() / static_cast<float>(blocks * 4);
            }
            EXPECT_EQ(ids.size(), blocks) << "ids unique within the level";
            EXPECT_GE(GemBlocksOf(mine, level), 2);
            EXPECT_LE(GemBlocksOf(mine, level), 6);
            EXPECT_FALSE(mines->CurrentMine()->MinedResourcesTypes().empty());
            previousBlocks = blocks;
            mines->ImmediateGoToNextMineLevel();
            // The indexes asserted at the top of the loop belong to the next level, so the
            // completion has to end first, within 1200 frames.
            ASSERT_TRUE(game.FramesUntil([&] { return !mines->IsCompletingLevel(); }, 60 * 20)) << "the entrance's scenes end";
        }
        EXPECT_GT(mineHealth, previousMineHealth) << "mine " << mine + 1 << " has harder blocks";
        previousMineHealth = mineHealth;
    }
    // Twenty levels have been completed by now; the index stays at 4 and does not run on to 5.
    EXPECT_EQ(mines->BuiltMineIndex(), 4) << "endless levels of the last mine";
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}
