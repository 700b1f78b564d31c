// The bundled game as the window draws it: the game screen in a landscape and a phone-shaped
// window (the wallet's coin and figures and the settings gear where the layout put them), the
// blackout halfway through its fade, the yard by the open first mine and the first mine.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/camera/CameraSystem.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Mediator.h"
#include "game/managers/GameModeSwitcher.h"
#include "game/mining/grinder/MiningResourceReceiver.h"
#include "game/ui/ScreensManager.h"
#include "game/ui/screens/BlackoutScreen.h"
#include "tests/game_core/TempDataFolder.h"
#include "tests/game_mining/MinesBundledGame.h"
#include "tests/game_support/BundledGame.h"
#include "tests/game_support/GameDrawingTest.h"

namespace render::testing {
namespace {

class GameScreenDrawingTest : public GameDrawingTest {
protected:
    // Pixels inside the element's laid-out rectangle that pass the test.
    template <class Test>
    static int Count(const ImageRgba& image, BundledGame& game, const std::string& path, Test test) {
        const engine::UiRect r = game.Object(path).GetComponent<engine::RectTransform>()->ScreenRect();
        int count = 0;
        for (int y = static_cast<int>(r.min.y); y < static_cast<int>(r.Max().y); ++y)
            for (int x = static_cast<int>(r.min.x); x < static_cast<int>(r.Max().x); ++x) count += test(PixelAt(image, x, y));
        return count;
    }
};

TEST_F(GameScreenDrawingTest, TheWalletAndTheSettingsGearDrawInBothWindowShapes) {
    const std::string screen = "Screens/MainCanvas/GameScreen(Clone)";
    const auto gold = [](Rgb c) { return c.r > 180 && c.g > 120 && c.b < 90; };
    const auto white = [](Rgb c) { return c.r > 220 && c.g > 220 && c.b > 220; };
    for (const glm::ivec2 size : {glm::ivec2(1280, 720), glm::ivec2(720, 1280)}) {
        TempDataFolder data;
        BundledGame game(data.Path());
        engine::CameraSystem::Of(*game.world).SetScreenSize(glm::vec2(size));
        game.Frames(1);
        const ImageRgba image = DrawFrame(*game.world, size);
        Keep(image, "game_screen_" + std::to_string(size.x) + "x" + std::to_string(size.y));
        EXPECT_GT(Count(image, game, screen + "/Wallet/Coin", gold), 500) << size.x;
        EXPECT_GT(Count(image, game, screen + "/Wallet/Amount", white), 40) << size.x; // the figures
        EXPECT_GT(Count(image, game, screen + "/SettingsButton/Icon", white), 300) << size.x;
    }
}

// Halfway through its fade the blackout screen dims the whole picture to about half.
TEST_F(GameScreenDrawingTest, TheBlackoutHalfwayThroughItsFadeDimsThePictureByHalf) {
    TempDataFolder data;
    BundledGame game(data.Path());
    const glm::ivec2 size(1280, 720);
    engine::CameraSystem::Of(*game.world).SetScreenSize(glm::vec2(size));
    ASSERT_TRUE(game.SettleFocusShots()); // the first launch shows the first mine's unlock zone
    game.Frames(60); // the follow camera settles behind the standing player
    const Rgb before = PixelAt(DrawFrame(*game.world, size), size.x / 2, size.y - 40);
    auto* screens = Kestrova::Mediator::Instance()->Get<Kestrova::ScreensManager>();
    Kestrova::BlackoutScreen* blackout = screens->OpenScreen<Kestrova::BlackoutScreen>();
    ASSERT_NE(blackout, nullptr);
    blackout->AppearanceAnimation(0.5f);
    game.FramesUntil([&] { return blackout->Darkness() >= 0.5f; }, 60);
    const ImageRgba image = DrawFrame(*game.world, size);
    Keep(image, "blackout_mid_fade");
    const Rgb during = PixelAt(image, size.x / 2, size.y - 40);
    EXPECT_NEAR(Brightness(during), Brightness(before) * (1.f - blackout->Darkness()), 12.f);
}

// The debug scene's cheat panel draws over the game, and its hide button takes the wallet and
// the panel off the picture while it stays itself.
TEST_F(GameScreenDrawingTest, TheDebugPanelDrawsAndItsHideButtonClearsTheInterface) {
    const std::string panel = "DebugCheats/CheatPanel";
    const auto cheatRed = [](Rgb c) { return c.r > 100 && c.g < 80 && c.b < 90; };
    const auto gold = [](Rgb c) { return c.r > 180 && c.g > 120 && c.b < 90; };
    TempDataFolder data;
    BundledGame game(data.Path(), 1, {}, "scenes/Debug.json");
    const glm::ivec2 size(1280, 720);
    engine::CameraSystem::Of(*game.world).SetScreenSize(glm::vec2(size));
    game.Frames(1);
    const std::string coin = "Screens/MainCanvas/GameScreen(Clone)/Wallet/Coin";
    const ImageRgba shown = DrawFrame(*game.world, size);
    Keep(shown, "debug_panel");
    EXPECT_GT(Count(shown, game, panel + "/MoneyButton", cheatRed), 3000);
    EXPECT_GT(Count(shown, game, panel + "/NextMineButton", cheatRed), 3000);
    EXPECT_GT(Count(shown, game, coin, gold), 500);
    const int coinArea = Count(shown, game, coin, [](Rgb) { return true; });

    engine::Button& hide = *game.Object("DebugCheats/HideUiButton").GetComponent<engine::Button>();
    ASSERT_TRUE(game.Tap(hide));
    const ImageRgba hidden = DrawFrame(*game.world, size);
    Keep(hidden, "debug_panel_hidden");
    EXPECT_GT(Count(hidden, game, "DebugCheats/HideUiButton", cheatRed), 2000);
    EXPECT_LT(Count(hidden, game, panel + "/MoneyButton", cheatRed), 300);
    EXPECT_LT(Count(hidden, game, coin, gold), coinArea / 10);
}

// The yard with the first mine open, the player in front of its entrance: the grinder's two
// output zones stand on either side of the way out, in their markings' colours.
TEST_F(GameScreenDrawingTest, TheYardShowsTheOpenEntranceWithTheGrindersOutputs) {
    TempDataFolder data;
    BundledGame::PrepareRecord(data.Path(), [](BundledGame&, Kestrova::PlayerDB& record) { record.currentUnlockedMinesAmount = 1; });
    BundledGame game(data.Path());
    const glm::ivec2 size(1280, 720);
    engine::CameraSystem::Of(*game.world).SetScreenSize(glm::vec2(size));
    game.Object("Yard/Player").GetTransform().SetPosition({-17.f, 0.f, 9.f});
    ASSERT_TRUE(game.SettleFocusShots());
    game.Frames(60);
    const ImageRgba image = DrawFrame(*game.world, size);
    Keep(image, "yard_open_entrance");
    const Camera camera = SceneCamera(*game.world, glm::vec2(size));
    const auto markingAt = [&](Kestrova::ResourceRaceType race, Kestrova::ResourceType type) {
        const engine::Vec3 centre = game.Shop().GetResourceZoneForResourceType(race, type)->GetTransform().Position();
        return PixelAt(image, camera.WorldToScreen(centre, glm::vec2(size)));
    };
    const Rgb ore = markingAt(Kestrova::ResourceRaceType::Ore, Kestrova::ResourceType::Copper);
    const Rgb gem = markingAt(Kestrova::ResourceRaceType::Gem, Kestrova::ResourceType::Ruby);
    EXPECT_GT(ore.r, ore.g + 60) << ore.r << " " << ore.g << " " << ore.b << ": the orange ore marking";
    EXPECT_GT(ore.g, ore.b + 40);
    EXPECT_GT(gem.b, gem.g + 40) << gem.r << " " << gem.g << " " << gem.b << ": the violet gem marking";
    EXPECT_GT(gem.r, gem.g + 40);
}

// Down in the first mine: a darker room than the yard, the rock face ahead and the grinder's
// yellow receiver pad at the front left.
TEST_F(GameScreenDrawingTest, TheMineShowsTheFaceAndTheGrindersReceiver) {
    TempDataFolder data;
    mines_test::BundledMine game(data.Path());
    const glm::ivec2 size(1280, 720);
    engine::CameraSystem::Of(*game.world).SetScreenSize(glm::vec2(size));
    ASSERT_TRUE(game.SettleFocusShots());
    const int yardBrightness = Brightness(PixelAt(DrawFrame(*game.world, size), size.x / 2, size.y / 2));
    auto* switcher = Kestrova::Mediator::Instance()->Get<Kestrova::GameModeSwitcher>();
    switcher->TransitionToMine();
    ASSERT_TRUE(game.FramesUntil([&] { return !switcher->IsSwitching(); }, 600));
    ASSERT_TRUE(game.WalkTo(mines_test::Flat(game.mines->CurrentMine()->PlayerPoint()->Position())));
    game.Frames(60);
    const ImageRgba image = DrawFrame(*game.world, size);
    Keep(image, "mine_first_level");
    const Camera camera = SceneCamera(*game.world, glm::vec2(size));
    const auto receivers = game.world->GetScene().FindObjectsOfType<Kestrova::MiningResourceReceiver>();
    ASSERT_EQ(receivers.size(), 1u);
    const glm::vec3 pad = camera.WorldToScreen(receivers.front()->GetTransform().Position(), glm::vec2(size));
    ASSERT_GT(pad.x, 0.f);
    ASSERT_LT(pad.x, static_cast<float>(size.x));
    const Rgb padColour = PixelAt(image, pad);
    EXPECT_GT(padColour.r, padColour.b + 40) << padColour.r << " " << padColour.g << " " << padColour.b << ": the yellow pad";
    EXPECT_GT(padColour.g, padColour.b + 30);
    const engine::Vec3 face = game.Level().Blocks().front()->GetTransform().Position();
    EXPECT_GT(Brightness(PixelAt(image, camera.WorldToScreen(face, glm::vec2(size)))), 10) << "the lamp lights the face";
    EXPECT_LT(Brightness(PixelAt(image, size.x / 2, size.y / 2)), yardBrightness) << "the mine is darker than the sunny yard";
}

} // namespace
} // namespace render::testing
