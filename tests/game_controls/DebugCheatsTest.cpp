// The debug scene: the bundled game with the cheat canvas on top, its buttons tapped like a
// player would; and the game scene, which carries none of them.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Mediator.h"
#include "game/mining/mines/MinesController.h"
#include "game/ui/MainCanvas.h"
#include "game/ui/cheats/CheatBlurUiButton.h"
#include "game/ui/cheats/CheatMoneyButton.h"
#include "game/ui/cheats/CheatNextMineButton.h"
#include "tests/game_core/TempDataFolder.h"
#include "tests/game_support/BundledGame.h"

using namespace Kestrova;

namespace {

constexpr const char* kPanel = "DebugCheats/CheatPanel";

// Runs the bundled game on the debug scene. The helpers look their part up again at each call, so
// no reference is kept between taps.
struct DebugGame : BundledGame {
    explicit DebugGame(const std::filesystem::path& data) : BundledGame(data, 1, {}, "scenes/Debug.json") {}

    engine::Button& MoneyButton() { return *Part<CheatMoneyButton>(std::string(kPanel) + "/MoneyButton").button; }
    engine::Button& NextMineButton() { return *Part<CheatNextMineButton>(std::string(kPanel) + "/NextMineButton").button; }
    engine::Button& HideUiButton() { return *Part<CheatBlurUiButton>("DebugCheats/HideUiButton").button; }
    // Goes through the mediator rather than a scene path, so it keeps working wherever the canvas
    // sits in the scene.
    engine::GameObject& MainCanvasObject() { return Mediator::Instance()->Get<MainCanvas>()->GetGameObject(); }
    std::string WalletText() { return Part<engine::Text>("Screens/MainCanvas/GameScreen(Clone)/Wallet/Amount").text; }
};

// A set ignores order and repeats: two roots with the same name count as one here.
std::set<std::string> RootNames(engine::Scene& scene) {
    std::set<std::string> names;
    for (engine::Transform* root : scene.Roots()) names.insert(root->GetGameObject().Name());
    return names;
}

} // namespace

// The debug scene is the game scene plus the cheat canvas, whatever the game scene holds.
TEST(DebugScene, IsTheGameSceneWithTheCheatCanvas) {
    std::ifstream mainFile(std::string(KESTROVA_SOURCE_DIR) + "/content/scenes/Main.json");
    std::set<std::string> expected{"DebugCheats"};
    const nlohmann::json mainScene = nlohmann::json::parse(mainFile);
    // The expected names come from the game scene's own file, so a root added there must also
    // reach the debug scene, while this test needs no edit.
    for (const auto& object : mainScene["objects"]) expected.insert(object["name"].get<std::string>());
    TempDataFolder data;
    DebugGame game(data.Path());
    ASSERT_TRUE(game.loaded);
    EXPECT_EQ(RootNames(game.world->GetScene()), expected);
}

TEST(DebugScene, GameSceneCarriesNoCheats) {
    TempDataFolder data;
    BundledGame game(data.Path());
    ASSERT_TRUE(game.loaded);
    std::size_t cheats = 0;
    for (engine::Transform* root : game.world->GetScene().Roots()) {
        const engine::GameObject& object = root->GetGameObject();
        // Counted by component type, so a cheat under another object name would still be found.
        cheats += object.GetComponentsInChildren<CheatMoneyButton>(true).size() +
                  object.GetComponentsInChildren<CheatNextMineButton>(true).size() +
                  object.GetComponentsInChildren<CheatBlurUiButton>(true).size();
    }
    EXPECT_EQ(cheats, 0u);
}

TEST(DebugScene, MoneyCheatShowsItsAmountAndFillsTheWallet) {
    TempDataFolder data;
    DebugGame game(data.Path());
    ASSERT_TRUE(game.loaded);
    EXPECT_EQ(game.Part<engine::Text>(std::string(kPanel) + "/MoneyButton/Label").text, "+100");
    // The starting balance is read, not assumed. Two taps of 100 must then add 200, which also
    // shows that the button works more than once.
    const int before = game.Wallet();
    ASSERT_TRUE(game.Tap(game.MoneyButton()));
    ASSERT_TRUE(game.Tap(game.MoneyButton()));
    EXPECT_EQ(game.Wallet(), before + 200);
    EXPECT_EQ(game.WalletText(), std::to_string(before + 200));
}

// Hiding takes the interface and the cheat panel away together; the next tap brings both back.
TEST(DebugScene, HideCheatFlipsTheInterfaceAndThePanelTogether) {
    TempDataFolder data;
    DebugGame game(data.Path());
    ASSERT_TRUE(game.loaded);
    // Looked up once, before the first tap hides it, and then kept for the whole loop.
    engine::GameObject& panel = game.Object(kPanel);
    // The hide button is a sibling of the panel, not its child, so it can still be tapped while
    // the panel is away. The third pass shows that the cheat keeps toggling after a full round.
    for (bool shown : {false, true, false}) {
        ASSERT_TRUE(game.Tap(game.HideUiButton()));
        EXPECT_EQ(game.MainCanvasObject().ActiveSelf(), shown);
        EXPECT_EQ(panel.ActiveSelf(), shown);
    }
}

TEST(DebugScene, NextMineCheatCompletesTheLevelAtOnce) {
    TempDataFolder data;
    DebugGame game(data.Path());
    ASSERT_TRUE(game.loaded);
    MinesController& mines = *Mediator::Instance()->Get<MinesController>();
    // The level numbers below are absolute, so the test needs a fresh record that starts at level
    // 0.
    ASSERT_EQ(game.Record().currentMineLevelIndex, 0);
    ASSERT_TRUE(game.Tap(game.NextMineButton()));
    EXPECT_EQ(game.Record().currentMineLevelIndex, 1);
    // The level index moves at the tap, but completing the level goes on for some frames after it.
    // The second tap waits until that is over, for at most 600 frames.
    ASSERT_TRUE(game.FramesUntil([&] { return !mines.IsCompletingLevel(); }, 600));
    ASSERT_TRUE(game.Tap(game.NextMineButton()));
    EXPECT_EQ(game.Record().currentMineLevelIndex, 2);
    // Two levels further on, the player is still in the first mine: the cheat has moved the level
    // and not the mine.
    EXPECT_EQ(game.Record().currentMineIndex, 0);
}
