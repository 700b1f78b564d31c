// The game and settings screens of the bundled content, tapped like a player would.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/core/Mediator.h"
#include "game/managers/FeedbackManager.h"
#include "game/managers/PurchasesManager.h"
#include "game/ui/ScreensManager.h"
#include "game/ui/controls/SettingButton.h"
#include "game/ui/screens/GameScreen.h"
#include "game/ui/screens/SettingsScreen.h"
#include "tests/game_core/TempDataFolder.h"
#include "tests/game_support/BundledGame.h"

using namespace Kestrova;

namespace {

// Screens are opened as copies of their templates, which is where "(Clone)" in the path comes
// from. Child paths are appended to it, as in "/Wallet/Amount".
constexpr const char* kGameScreen = "Screens/MainCanvas/GameScreen(Clone)";

struct ScreensGame : BundledGame {
    using BundledGame::BundledGame;

    template <class T>
    T* Service() {
        return Kestrova::Mediator::Instance()->Get<T>();
    }
    // Taps the game screen's settings button and catches the new screen from the push
    // announcement. The result is null if no screen was pushed or the pushed one is of another
    // class, and the check on the tap does not stop the test, so callers assert the pointer before
    // using it.
    SettingsScreen* OpenSettings() {
        SettingsScreen* opened = nullptr;
        // The handler writes to a local by reference, so its subscription must end with this
        // function.
        auto listening = Service<ScreensManager>()->OnPushScreen.SubscribeScoped(
            [&](ScreenBase& screen) { opened = dynamic_cast<SettingsScreen*>(&screen); });
        const bool tapped = Tap(*Object(kGameScreen).GetComponent<GameScreen>()->settingsButton);
        EXPECT_TRUE(tapped);
        return opened;
    }
    static std::string Icon(const SettingButton& button) { return button.icon->sprite; }
};

} // namespace

// The opening comparison with the plain number needs a starting balance small enough to be shown
// in full.
TEST(GameScreen, OpensAtStartAndItsWalletFollowsTheBalance) {
    TempDataFolder data;
    ScreensGame game(data.Path());
    engine::Text& amount = *game.Object(std::string(kGameScreen) + "/Wallet/Amount").GetComponent<engine::Text>();
    PurchasesManager& wallet = *game.Service<PurchasesManager>();
    EXPECT_EQ(amount.text, std::to_string(wallet.GetMoneyAmount()));
    // Adding the difference brings the balance to 12345 whatever the game started with. It shows
    // as 12.34k, the last 5 not rounding it up to 12.35k; after 3000 is taken, 9345 is written out
    // in full.
    wallet.AddMoney(12345 - wallet.GetMoneyAmount());
    EXPECT_EQ(amount.text, "12.34k");
    wallet.RemoveMoney(3000);
    EXPECT_EQ(amount.text, "9345");
}

// The switches change through the buttons and elsewhere, the screen closes and goes, and the
// record written on pause brings the choice back after a restart.
TEST(SettingsScreen, ButtonsSwitchTheFeedbackAndTheChoiceSurvivesARestart) {
    // Declared outside the inner block so that the folder outlives the first game and the second
    // one reads the same record.
    TempDataFolder data;
    {
        ScreensGame game(data.Path());
        SettingsScreen* settings = game.OpenSettings();
        ASSERT_NE(settings, nullptr);
        FeedbackManager& feedback = *game.Service<FeedbackManager>();
        EXPECT_EQ(ScreensGame::Icon(*settings->audioButton), "sound_on");
        EXPECT_TRUE(game.Tap(*settings->audioButton->button));
        EXPECT_FALSE(feedback.IsAudioEnable());
        EXPECT_EQ(ScreensGame::Icon(*settings->audioButton), "sound_off");
        feedback.SwitchVibrationsEnable(); // flipped elsewhere while the screen is open
        EXPECT_EQ(ScreensGame::Icon(*settings->vibrationsButton), "vibration_off");

        // Copied while the screen exists: once it is closed, the settings pointer must not be
        // used, and only a path can show that the screen has gone.
        const std::string path = settings->GetGameObject().Path();
        EXPECT_TRUE(game.Tap(*settings->closeButtons.back()));
        EXPECT_EQ(game.world->GetScene().Find(path), nullptr);
        feedback.SwitchVibrationsEnable(); // reaches no closed screen
        // Saving comes after the last switch, so the record holds audio flipped once, off, and
        // vibrations flipped twice, on again. The restarted game's icons are checked against
        // exactly that.
        game.world->SetPaused(true);        // the game's save
    }
    ScreensGame restarted(data.Path());
    EXPECT_FALSE(restarted.Service<FeedbackManager>()->IsAudioEnable());
    SettingsScreen* settings = restarted.OpenSettings();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(ScreensGame::Icon(*settings->audioButton), "sound_off");
    EXPECT_EQ(ScreensGame::Icon(*settings->vibrationsButton), "vibration_on");
}

// Outside the panel the shade closes the screen; on the panel a tap does nothing.
TEST(SettingsScreen, TheShadeAroundThePanelClosesItButThePanelDoesNot) {
    TempDataFolder data;
    ScreensGame game(data.Path());
    SettingsScreen* settings = game.OpenSettings();
    ASSERT_NE(settings, nullptr);
    const std::string path = settings->GetGameObject().Path();
    engine::UiSystem& ui = engine::UiSystem::Of(*game.world);
    const engine::UiRect panel = game.Object(path + "/Panel").GetComponent<engine::RectTransform>()->ScreenRect();
    // A point halfway across the panel and 8 units inside its edge. With min (400, 200) and size
    // (480, 320) it is (640, 208).
    EXPECT_EQ(ui.Tap(panel.min + engine::Vec2(panel.size.x * 0.5f, 8.f)), nullptr);
    // A frame passes before the lookup, so that a close wrongly started by the tap would have time
    // to show.
    game.Frames(1);
    EXPECT_NE(game.world->GetScene().Find(path), nullptr);
    // Past the panel's far corner by 20 on both axes, (900, 540) with the same numbers, so the tap
    // lands on the shade.
    EXPECT_NE(ui.Tap(panel.min + panel.size + engine::Vec2(20.f)), nullptr);
    game.Frames(1);
    EXPECT_EQ(game.world->GetScene().Find(path), nullptr);
}
