// Joystick input and the small character helpers.
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/core/Transform.h"
#include "game/helpers/CollisionResolver.h"
#include "tests/game_carry/PlayerRig.h"

using namespace carry_test;

namespace {

struct InputFixture : ::testing::Test {
    CarryTestWorld w;
    PlayerRig rig{w};
    int starts = 0, stops = 0;

    void SetUp() override {
        rig.input->OnStartJoystickDrag.Subscribe([&] { ++starts; });
        rig.input->OnStopJoystickDrag.Subscribe([&] { ++stops; });
    }
};

} // namespace

TEST_F(InputFixture, OnePushPastTheSensitivityGivesOneStartAndOneStop) {
    CarryTestWorld::ReadFields(*rig.input, {{"joystickSensitivity", 1.5f}});
    rig.Hold(engine::Key::W);
    w.Frames(5);
    EXPECT_EQ(starts, 0) << "a push inside the sensitivity circle starts nothing";
    rig.Release(engine::Key::W);
    w.Frames(2);
    EXPECT_EQ(stops, 0);

    CarryTestWorld::ReadFields(*rig.input, {{"joystickSensitivity", 0.1f}});
    rig.Hold(engine::Key::W);
    w.Frames(5);
    rig.Release(engine::Key::W);
    w.Frames(5);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(stops, 1);
}

TEST_F(InputFixture, DeactivatingDuringADragStopsItOnce) {
    rig.Hold(engine::Key::W);
    w.Frames(2);
    ASSERT_EQ(starts, 1);
    rig.input->DeactivateInput();
    EXPECT_EQ(stops, 1);
    rig.Release(engine::Key::W);
    w.Frames(3);
    EXPECT_EQ(stops, 1);
    rig.input->ActivateInput();
    w.Frames(3);
    EXPECT_EQ(stops, 1);
}

TEST_F(InputFixture, LockFreezesTheDragUntilUnlocked) {
    rig.Hold(engine::Key::W);
    w.Frames(2);
    rig.input->LockInput();
    rig.Release(engine::Key::W);
    w.Frames(3);
    EXPECT_EQ(stops, 0);
    rig.input->UnlockInput();
    w.Frames(1);
    EXPECT_EQ(stops, 1);
}

// The direction lies on the ground plane under the camera, not normalised again.
TEST_F(InputFixture, DirectionFollowsTheCameraOnTheGround) {
    engine::GameObject& eye = w.world.GetScene().CreateObject("Camera");
    auto& camera = eye.AddComponent<engine::Camera>();
    rig.input->SetCamera(&camera);
    rig.Hold(engine::Key::W);
    w.Frames(1);
    eye.GetTransform().SetRotation(engine::math::FromEuler({90.f, 0.f, 0.f})); // straight down
    EXPECT_LT(glm::length(rig.input->GetInputDirection()), 1e-5f);
    eye.GetTransform().SetRotation(engine::math::FromEuler({45.f, 90.f, 0.f})); // tilted, facing +x
    const engine::Vec3 forward = rig.input->GetInputDirection();
    EXPECT_NEAR(forward.x, std::sqrt(0.5f), 1e-4f);
    EXPECT_NEAR(forward.y, 0.f, 1e-6f);
    EXPECT_NEAR(rig.input->GetInputMagnitude(), 1.f, 1e-6f);
}

// An object whose resolver saw only the scene's load keeps pushing the player out and stays.
TEST_F(InputFixture, CollisionResolverEnabledOnceKeepsPushing) {
    engine::GameObject& machine = w.world.GetScene().CreateObject("Machine");
    engine::BoxCollider& trigger = PlayerRig::Trigger(machine, {3.f, 3.f, 3.f});
    auto& resolver = machine.AddComponent<Kestrova::CollisionResolver>();
    (void)trigger;
    const float z = rig.player->GetTransform().Position().z;
    w.Frames(4);
    EXPECT_LT(rig.player->GetTransform().Position().z, z - 0.2f);
    w.Frames(200);
    EXPECT_TRUE(resolver.IsAlive());
}
