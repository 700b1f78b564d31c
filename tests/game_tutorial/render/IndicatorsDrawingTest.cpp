// The first truck's indicators on the grinder's ore output as the window draws them: the
// waypoint's ring around the zone and the arrow above it, in the tutorial's yellow.
#include <gtest/gtest.h>

#include <string>

#include "engine/camera/CameraSystem.h"
#include "engine/core/GameObject.h"
#include "engine/ui/WaypointIndicator.h"
#include "game/characters/Player.h"
#include "game/mining/shop/SalesDepartment.h"
#include "game/tutorial/TruckServiceTutorialStep.h"
#include "game/tutorial/TutorialArrow.h"
#include "tests/game_core/TempDataFolder.h"
#include "tests/game_support/BundledGame.h"
#include "tests/game_support/GameDrawingTest.h"

namespace render::testing {
namespace {

using namespace Kestrova;

// The camera's screen size, the projection and the drawn image all use this size, so a projected
// point is directly a pixel position in the image.
constexpr glm::ivec2 kWindow{1280, 720};

class TutorialDrawingTest : public GameDrawingTest {
protected:
    // Tutorial-yellow pixels within `radius` of a screen point.
    static int YellowAround(const ImageRgba& image, glm::vec3 screen, int radius) {
        // Scans a square, not a circle: a radius of 45 covers 91 by 91 pixels, and 25 covers 51 by
        // 51.
        int count = 0;
        for (int y = static_cast<int>(screen.y) - radius; y <= static_cast<int>(screen.y) + radius; ++y)
            for (int x = static_cast<int>(screen.x) - radius; x <= static_cast<int>(screen.x) + radius; ++x) {
                // A point near the border would reach outside the image. With x at 10 and a radius
                // of 45, columns -35 to -1 are passed over.
                if (x < 0 || y < 0 || x >= kWindow.x || y >= kWindow.y) continue;
                const Rgb c = PixelAt(image, x, y);
                // The comparison adds 1 or 0. A pixel of 255, 200, 50 counts, while white does
                // not, because its blue is too high.
                count += c.r > 180 && c.g > 140 && c.b < 110;
            }
        return count;
    }
};

TEST_F(TutorialDrawingTest, TheWaypointAndTheArrowShowOnTheTarget) {
    TempDataFolder data;
    BundledGame::PrepareRecord(data.Path(), [](BundledGame& game, PlayerDB& record) {
        record.tutorialIndex = 1; // the first truck
        record.currentUnlockedMinesAmount = 1;
        BundledGame::SeedZone(record, game.GrinderOreOutput().Id(), 20, ResourceType::Copper);
    });
    BundledGame game(data.Path(), 1, BundledGame::PlayTutorial);
    ASSERT_TRUE(game.loaded);
    engine::CameraSystem::Of(*game.world).SetScreenSize(glm::vec2(kWindow));
    auto& step = game.Part<TruckServiceTutorialStep>("Tutorial/FirstTruck");
    engine::Transform& oreZone = game.GrinderOreOutput().GetTransform();
    ASSERT_TRUE(game.FramesUntil([&] { return step.CurrentTarget() == &oreZone; }, 60 * 30));
    // Stand a few steps south of the zone so the camera looks at it.
    game.Object("Yard/Player").GetTransform().SetPosition(oreZone.Position() + engine::Vec3(0.f, 0.f, -4.f));
    // Gives the camera time to follow the player to the new place; the target is checked again
    // afterwards because the game has kept running.
    game.Frames(120);
    ASSERT_EQ(step.CurrentTarget(), &oreZone);
    ASSERT_NE(step.Arrow(), nullptr);
    ASSERT_NE(step.Waypoint(), nullptr);

    // Taken once the frames have run. No frame passes between here and the second drawing, so the
    // same screen points fit both images.
    const Camera camera = SceneCamera(*game.world, glm::vec2(kWindow));
    const glm::vec3 ring = camera.WorldToScreen(step.Waypoint()->TargetPosition(), glm::vec2(kWindow));
    const glm::vec3 arrow = camera.WorldToScreen(step.Arrow()->GetTransform().Position() + engine::Vec3(0.f, 0.3f, 0.f), glm::vec2(kWindow));
    const ImageRgba shown = DrawFrame(*game.world, kWindow);
    Keep(shown, "tutorial_indicators");
    // Only the two indicators are switched off, so the difference between the images is theirs,
    // and yellow in the scenery cancels out.
    step.Arrow()->GetGameObject().SetActive(false);
    step.Waypoint()->GetGameObject().SetActive(false);
    const ImageRgba hidden = DrawFrame(*game.world, kWindow);

    // The margin is on top of what the scene shows by itself: with 200 yellow pixels in the hidden
    // image, the shown one needs more than 500.
    EXPECT_GT(YellowAround(shown, ring, 45), YellowAround(hidden, ring, 45) + 300) << "the waypoint's ring on the zone";
    EXPECT_GT(YellowAround(shown, arrow, 25), YellowAround(hidden, arrow, 25) + 150) << "the arrow above it";
    // Screen y grows downward, so the smaller value is the higher one.
    EXPECT_LT(arrow.y, ring.y) << "the arrow stands above the ring";
}

} // namespace
} // namespace render::testing
