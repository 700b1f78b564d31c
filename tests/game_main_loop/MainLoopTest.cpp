// The main loop of the bundled game from the first launch, played through the joystick: the
// first mine opened by standing in its unlock zone, trips down to mine and unload at the
// grinder until the grinder's ore output holds a truck's order, the ore carried to the ore
// department's truck, its coins collected; then a restart keeps the open mine, the level's
// progress and the wallet.
//
// The stick this test steers, in the form of the app's `--input`, is kept as
// tests/game_main_loop/MainLoop.input, which the replay test below plays through the headless
// runner. After a change to the content that moves the loop, write it again with
//   KESTROVA_MAIN_LOOP_SCRIPT=tests/game_main_loop/MainLoop.input ctest --test-dir build/release -R MainLoop.First
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "app/Bootstrap.h"
#include "app/HeadlessRunner.h"
#include "game/managers/ResourcesManager.h"
#include "game/productions/Resource.h"
#include "tests/game_core/TempDataFolder.h"
#include "tests/game_main_loop/MainLoopGame.h"

using namespace main_loop_test;

namespace {

const std::filesystem::path kScript = std::filesystem::path(KESTROVA_SOURCE_DIR) / "tests/game_main_loop/MainLoop.input";
constexpr int kMineTripsAtMost = 4;

struct Outcome {
    int wallet = 0;
    int unlockedMines = 0;
    int mineLevel = 0;
    float levelProgress = 0.f;
};

// What a restart on the folder finds: the game is started again and read.
Outcome Restart(const std::filesystem::path& dataDir) {
    MainLoopGame game(dataDir);
    EXPECT_TRUE(game.loaded);
    EXPECT_TRUE(game.FirstEntrance().IsActiveEntrance()) << "the first mine is open";
    EXPECT_EQ(game.FirstEntrance().GetUnlockZone(), nullptr) << "its unlock zone is gone";
    return {game.Wallet(), game.Record().currentUnlockedMinesAmount, game.Record().currentMineLevelIndex, game.Level().DestructedProgress()};
}

} // namespace

TEST(MainLoop, FirstLaunchToTheFirstCoinsAndARestartKeepsTheProgress) {
    TempDataFolder data;
    Outcome played;
    {
        MainLoopGame game(data.Path());
        ASSERT_TRUE(game.loaded);
        game.RecordInput();
        EXPECT_EQ(game.Wallet(), 0);
        ASSERT_TRUE(game.UnlockFirstMine());
        EXPECT_EQ(game.Record().currentUnlockedMinesAmount, 1);

        ASSERT_TRUE(game.FramesUntil([&] { return game.OreTruck().IsTrading(); }, 30 * kSecond)) << "the first truck waits";
        const int order = game.OreTruck().TargetAmount();
        ASSERT_GT(order, 0);
        int trips = 0;
        while (game.GrinderOreOutput().GetResourcesAmount() < order) {
            ASSERT_LT(trips++, kMineTripsAtMost) << game.GrinderOreOutput().GetResourcesAmount() << " cleaned of " << order;
            ASSERT_TRUE(game.MineTrip()) << "trip " << trips << ": " << game.failedStep << " with " << game.Backpack().GetResourcesAmount() << " pieces";
            EXPECT_EQ(game.Backpack().GetResourcesAmount(), 0) << "everything mined went into the grinder";
            // The grinder cleans what it was given while the player walks out.
            game.Frames(15 * kSecond);
        }
        EXPECT_GT(game.Level().DestructedProgress(), 0.f);

        for (int carry = 0; carry < 6 && game.OreTruck().LandedAmount() < order; ++carry) ASSERT_TRUE(game.CarryToTruck()) << "carry " << carry;
        ASSERT_TRUE(game.FramesUntil([&] { return !game.OreTruck().IsTrading(); }, 20 * kSecond)) << "the truck is loaded";
        const ResourcesManager& resources = *Mediator::Instance()->Get<ResourcesManager>();
        int price = 0;
        for (const Resource* item : game.OreTruck().Contents()) price += resources.GetResourcePrice(item->GetResourceType(), SalesResourcesType::Ore);
        ASSERT_GT(price, 0);
        ASSERT_TRUE(game.CollectCoins());
        EXPECT_EQ(game.Wallet(), price) << "the truck paid for what it loaded";
        game.Release();

        played = {game.Wallet(), game.Record().currentUnlockedMinesAmount, game.Record().currentMineLevelIndex, game.Level().DestructedProgress()};
        if (const char* script = std::getenv("KESTROVA_MAIN_LOOP_SCRIPT")) std::ofstream(script) << game.RecordedScript();
        game.world->SetPaused(true);
    }
    const Outcome again = Restart(data.Path());
    EXPECT_EQ(again.wallet, played.wallet);
    EXPECT_EQ(again.unlockedMines, 1);
    EXPECT_EQ(again.mineLevel, played.mineLevel);
    EXPECT_FLOAT_EQ(again.levelProgress, played.levelProgress) << "the mined blocks stay mined";
}

// The kept script through the app's headless runner on a fresh folder, saved at its end the
// way `--pause-at-end` does: the game it leaves has the first mine open, blocks mined and the
// truck's coins in the wallet.
TEST(MainLoop, TheKeptInputScriptPlaysTheLoopInTheHeadlessRunner) {
    ASSERT_TRUE(std::filesystem::is_regular_file(kScript)) << kScript;
    TempDataFolder data;
    {
        kestrova_app::AppOptions options;
        options.headless = true;
        options.contentDir = std::filesystem::path(KESTROVA_SOURCE_DIR) / "content";
        options.dataDir = data.Path();
        options.seed = kSeed;
        options.inputFile = kScript;
        options.pauseAtEnd = true;
        options.seconds = 140.f; // the script ends at about 125 s
        engine::World world;
        std::string error;
        ASSERT_TRUE(kestrova_app::SetUpWorld(world, options, error)) << error;
        ASSERT_EQ(kestrova_app::RunHeadless(world, options, {}), 0);
    }
    MainLoopGame replayed(data.Path());
    ASSERT_TRUE(replayed.loaded);
    EXPECT_TRUE(replayed.FirstEntrance().IsActiveEntrance()) << "the first mine is open";
    EXPECT_GT(replayed.Level().DestructedProgress(), 0.f);
    EXPECT_GT(replayed.Wallet(), 0) << "the truck paid";
}
