// The bundled game's game screen as the window draws it, in a landscape and a phone-shaped
// window: the wallet's coin and figures and the settings gear show where the layout put them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/camera/CameraSystem.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Mediator.h"
#include "game/ui/ScreensManager.h"
#include "game/ui/screens/BlackoutScreen.h"
#include "tests/game_core/TempDataFolder.h"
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
    game.Frames(120); // the follow camera settles behind the standing player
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

} // namespace
} // namespace render::testing
