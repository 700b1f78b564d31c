// The game screen's navigation button on the bundled game: a tap sends the camera to the
// target the tutorial set.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/cameras/CameraManager.h"
#include "game/core/Mediator.h"
#include "game/tutorial/TutorialServices.h"
#include "game/ui/controls/NavigationButton.h"
#include "tests/game_core/TempDataFolder.h"
#include "tests/game_support/BundledGame.h"

using namespace Kestrova;

TEST(NavigationButton, ATapFocusesTheCameraOnTheCurrentTarget) {
    TempDataFolder data;
    BundledGame game(data.Path());
    ASSERT_TRUE(game.loaded);
    CameraManager& cameras = *Mediator::Instance()->Get<CameraManager>();
    ASSERT_TRUE(game.FramesUntil([&] { return !cameras.IsFocusProcess(); }, 1800));
    engine::Button& button =
        *game.Part<NavigationButton>("Screens/MainCanvas/GameScreen(Clone)/NavigationButton").button;

    RegisterTutorialTarget(game.Object("Yard/Player").GetTransform());
    ASSERT_TRUE(game.Tap(button));
    EXPECT_TRUE(cameras.IsFocusProcess());
}
