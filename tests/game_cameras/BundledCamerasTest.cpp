/*
 * Plays the bundled content and checks which virtual camera is live, where the player lands on
 * screen and how the mine camera moves while mining. The tests let the opening focus shots settle
 * first, because the later checks expect a player camera to be live. Live state is read from the
 * brain on the main camera, while the shake's strength is read from the noise component on the
 * mine's virtual camera.
 */
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraNoise.h"
#include "engine/camera/CameraSystem.h"
#include "engine/physics/BoxCollider.h"
#include "game/cameras/CameraManager.h"
#include "game/mining/MiningBehaviour.h"
#include "tests/game_core/GameTestWorld.h"
#include "tests/game_mining/MinesBundledGame.h"

using engine::Vec2;
using engine::Vec3;

namespace {

engine::CameraBrain& Brain(engine::World& world) {
    return *engine::Camera::Main(world)->GetComponent<engine::CameraBrain>();
}

std::string LiveCamera(engine::World& world) {
    // With no active camera the result is an empty name, so a comparison fails with a readable
    // message instead of following a null pointer.
    const engine::VirtualCamera* live = Brain(world).ActiveVirtualCamera();
    return live ? live->GetGameObject().Name() : "";
}

} // namespace

// The player's camera frames the player in the middle and keeps the yard's width readable
// on a landscape and on a phone-shaped screen.
TEST(BundledCameras, TheYardCameraFramesThePlayerOnWideAndTallScreens) {
    for (const Vec2 screen : {Vec2(1280.f, 720.f), Vec2(720.f, 1280.f)}) {
        SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
        // Folder and game are made anew for each screen shape, so the second pass does not go on
        // from the first. The folder is declared first and therefore outlives the game that uses
        // it.
        GameTestWorld::DataFolder data;
        BundledGame game(data.Path());
        engine::CameraSystem::Of(*game.world).SetScreenSize(screen);
        ASSERT_TRUE(game.SettleFocusShots());
        game.Frames(30);
        EXPECT_EQ(LiveCamera(*game.world), "PlayerShopCamera");
        const engine::Camera& camera = *engine::Camera::Main(*game.world);
        const Vec3 player = camera.WorldToScreenPoint(game.PlayerPosition());
        // Dividing by the screen size lets one tolerance serve both shapes: 0.05 is 64 pixels of a
        // width of 1280 and 36 of a width of 720.
        EXPECT_NEAR(player.x / screen.x, 0.5f, 0.05f);
        EXPECT_GT(player.y / screen.y, 0.3f);
        EXPECT_LT(player.y / screen.y, 0.7f);
        for (const float side : {-6.f, 6.f}) {
            const Vec3 beside = camera.WorldToScreenPoint(game.PlayerPosition() + Vec3(side, 0.f, 0.f));
            EXPECT_GT(beside.x, 0.f) << side << " m beside the player is on screen";
            EXPECT_LT(beside.x, screen.x) << side << " m beside the player is on screen";
        }
    }
}

// What the ride down and the mining do to the mine camera on the bundled first mine.
TEST(BundledCameras, TheMineCameraShakesWhileMiningAndStaysInsideTheMine) {
    GameTestWorld::DataFolder data;
    mines_test::BundledMine game(data.Path());
    auto* cameras = Kestrova::Mediator::Instance()->Get<Kestrova::CameraManager>();
    ASSERT_TRUE(cameras);
    ASSERT_TRUE(game.SettleFocusShots());
    game.EnterLevel();
    cameras->SetMineCamera();
    game.Frames(2);
    EXPECT_EQ(LiveCamera(*game.world), "PlayerMineCamera");

    const engine::BoxCollider* volume = cameras->mineCameraConfider->boundingVolume.Get();
    ASSERT_TRUE(volume) << "the mine handed its volume over";
    const engine::CameraNoise& noise = *cameras->playerMineCamera->GetComponent<engine::CameraNoise>();
    EXPECT_EQ(noise.amplitudeGain, 0.f);
    EXPECT_GT(cameras->NoiseAmplitudeGain(), 0.f) << "the rig authors a shake";

    Kestrova::MiningBehaviour& mining = *game.player->MiningBehaviour();
    float largestShake = 0.f;
    auto frameChecks = [&] {
        const Vec3 view = Brain(*game.world).GetTransform().Position();
        const Vec3 local = volume->GetTransform().InverseTransformPoint(cameras->playerMineCamera->GetTransform().Position());
        // Compared in the collider's own space, so the mine may stand anywhere: on an axis of size
        // 20 the camera may be up to 10 from the center, plus 1e-3 for rounding. It is the virtual
        // camera that is tested here, not the view, which the shake displaces.
        EXPECT_TRUE(glm::all(glm::lessThanEqual(glm::abs(local - volume->Center()), volume->Size() * 0.5f + 1e-3f)));
        largestShake = std::max(largestShake, glm::length(view - cameras->playerMineCamera->GetTransform().Position()));
    };
    // The stop condition runs the frame checks too, so the confinement is also tested on the way
    // to the block. The frames after this only add the swing itself.
    ASSERT_TRUE(game.SteerUntil([&] { return game.NearestBlock(); },
                                [&] {
                                    frameChecks();
                                    return mining.IsSwinging();
                                },
                                600));
    EXPECT_EQ(noise.amplitudeGain, cameras->NoiseAmplitudeGain());
    for (int i = 0; i < 60 && mining.IsSwinging(); ++i) {
        game.Frames(1);
        frameChecks();
    }
    EXPECT_GT(largestShake, 0.f) << "the view shakes while the pick swings";

    // Walking back to the mine's door ends the swing and the shake with it.
    ASSERT_TRUE(game.WalkTo(game.mines->CurrentMine()->PlayerPoint()->Position()));
    // A swing that outlasts the 60 frames would still have its gain on and fail the next check.
    game.FramesUntil([&] { return !mining.IsSwinging(); }, 60);
    EXPECT_EQ(noise.amplitudeGain, 0.f);
}
