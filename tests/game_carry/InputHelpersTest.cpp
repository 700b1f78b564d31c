// Joystick input and the small character helpers.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/Transform.h"
#include "game/helpers/CollisionResolver.h"
#include "tests/game_carry/PlayerRig.h"

using namespace carry_test;

namespace {

// The rig keeps a reference to the world, so w must stay declared before it: members are built in
// order and destroyed in reverse. Each test gets a fresh fixture, so both counters begin at 0 and
// count events, not frames.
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
    // This overrides the 0.1 that the rig sets. A full key push has magnitude 1, which stays
    // inside a circle of 1.5, so five held frames must leave the drag unstarted.
    CarryTestWorld::ReadFields(*rig.input, {{"joystickSensitivity", 1.5f}});
    rig.Hold(engine::Key::W);
    w.Frames(5);
    EXPECT_EQ(starts, 0) << "a push inside the sensitivity circle starts nothing";
    rig.Release(engine::Key::W);
    w.Frames(2);
    // A release may raise a stop only if a start came before it.
    EXPECT_EQ(stops, 0);

    CarryTestWorld::ReadFields(*rig.input, {{"joystickSensitivity", 0.1f}});
    rig.Hold(engine::Key::W);
    w.Frames(5);
    rig.Release(engine::Key::W);
    w.Frames(5);
    // The counters were not reset, so the first half must have added nothing. Five frames of
    // holding still give one start, because the event marks the crossing of the circle and not
    // each frame beyond it.
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(stops, 1);
}

TEST_F(InputFixture, DeactivatingDuringADragStopsItOnce) {
    rig.Hold(engine::Key::W);
    w.Frames(2);
    ASSERT_EQ(starts, 1);
    rig.input->DeactivateInput();
    // No frame runs between the call and this check, so the stop has to be raised inside
    // DeactivateInput itself, while the key is still down.
    EXPECT_EQ(stops, 1);
    rig.Release(engine::Key::W);
    w.Frames(3);
    EXPECT_EQ(stops, 1);
    rig.input->ActivateInput();
    // The key went up while input was inactive. Activating it again finds a centred stick and must
    // not report the same drag as stopped a second time.
    w.Frames(3);
    EXPECT_EQ(stops, 1);
}

TEST_F(InputFixture, LockFreezesTheDragUntilUnlocked) {
    rig.Hold(engine::Key::W);
    w.Frames(2);
    // Unlike deactivation, a lock raises no stop. The release made under it goes unnoticed until
    // the first frame after UnlockInput, which then ends the drag.
    rig.input->LockInput();
    rig.Release(engine::Key::W);
    w.Frames(3);
    EXPECT_EQ(stops, 0);
    rig.input->UnlockInput();
    w.Frames(1);
    EXPECT_EQ(stops, 1);
}

namespace {

struct SteeringCase {
    const char* camera;
    engine::Vec3 cameraEuler;
    std::vector<engine::Key> keys;
    float pushDegrees; // on the stick, from right (0) toward forward (90)
};

// The camera's ground axes for a camera turned by `yawDegrees` about the vertical.
engine::Vec3 GroundAxis(float yawDegrees, float pushDegrees) {
    const float yaw = glm::radians(yawDegrees);
    const float push = glm::radians(pushDegrees);
    // At yaw 60, right is (0.5, 0, -0.866) and forward is (0.866, 0, 0.5). At yaw 0 they are plain
    // +x and +z, the same axes the rig walks along without a camera.
    const engine::Vec3 right{std::cos(yaw), 0.f, -std::sin(yaw)};
    const engine::Vec3 forward{std::sin(yaw), 0.f, std::cos(yaw)};
    // Both axes have length 1 and are perpendicular, so the result also has length 1. A push of 45
    // at yaw 0 gives (0.707, 0, 0.707).
    return std::cos(push) * right + std::sin(push) * forward;
}

struct SteeringFixture : InputFixture {
    engine::Camera& AddCamera(const engine::Vec3& euler) {
        engine::GameObject& eye = w.world.GetScene().CreateObject("Camera");
        eye.GetTransform().SetRotation(engine::math::FromEuler(euler));
        auto& camera = eye.AddComponent<engine::Camera>();
        // The input manager gets a pointer to a camera that lives in the scene. Callers may turn
        // the returned camera later, and the next frame's direction must follow it without another
        // SetCamera.
        rig.input->SetCamera(&camera);
        return camera;
    }
    void Hold(const std::vector<engine::Key>& keys) {
        for (engine::Key key : keys) rig.Hold(key);
    }
};

} // namespace

// A push walks in the same direction across the ground as on the stick, of length 1, under
// the yard's tilted camera, a turned one, and one looking straight down.
TEST_F(SteeringFixture, DirectionKeepsThePushAngleOnTheGround) {
    using K = engine::Key;
    const std::vector<SteeringCase> cases{
        {"tilted", {54.f, 0.f, 0.f}, {K::D}, 0.f},
        {"tilted", {54.f, 0.f, 0.f}, {K::W, K::D}, 45.f},
        {"tilted", {54.f, 0.f, 0.f}, {K::W}, 90.f},
        {"tilted", {54.f, 0.f, 0.f}, {K::W, K::A}, 135.f},
        {"tilted and turned", {30.f, 60.f, 0.f}, {K::W, K::D}, 45.f},
        {"tilted and turned", {30.f, 60.f, 0.f}, {K::W, K::A}, 135.f},
        {"straight down", {90.f, 0.f, 0.f}, {K::D}, 0.f},
        {"straight down", {90.f, 0.f, 0.f}, {K::W, K::D}, 45.f},
        {"straight down", {90.f, 0.f, 0.f}, {K::W}, 90.f},
        {"straight down", {90.f, 0.f, 0.f}, {K::W, K::A}, 135.f},
        {"straight down and turned", {90.f, 60.f, 0.f}, {K::W}, 90.f},
    };
    engine::Camera& camera = AddCamera({0.f, 0.f, 0.f});
    for (const SteeringCase& c : cases) {
        camera.GetTransform().SetRotation(engine::math::FromEuler(c.cameraEuler));
        Hold(c.keys);
        w.Frames(1);
        const engine::Vec3 direction = rig.input->GetInputDirection();
        // Only the yaw goes into the expected value, so the pitch must neither bend nor shorten
        // the direction. Pitch 90 is the hard case: the view axis then has no part along the
        // ground, and forward cannot be had by flattening it.
        const engine::Vec3 expected = GroundAxis(c.cameraEuler.y, c.pushDegrees);
        SCOPED_TRACE(std::string(c.camera) + " camera, push at " + std::to_string(c.pushDegrees));
        EXPECT_NEAR(direction.x, expected.x, 1e-4f);
        EXPECT_NEAR(direction.y, 0.f, 1e-6f);
        EXPECT_NEAR(direction.z, expected.z, 1e-4f);
        EXPECT_NEAR(rig.input->GetInputMagnitude(), 1.f, 1e-5f);
        // Each case has to begin with a centred stick. If D stayed down after the W and D case,
        // the following W case would read 45 instead of 90.
        for (engine::Key key : c.keys) rig.Release(key);
        w.Frames(1);
        EXPECT_EQ(rig.input->GetInputDirection(), engine::Vec3(0.f)) << "no push, no direction";
    }
}

// Under the yard's camera a diagonal push walks the player along the diagonal.
TEST_F(SteeringFixture, PlayerWalksTheDiagonalUnderATiltedCamera) {
    AddCamera({54.f, 0.f, 0.f});
    const engine::Vec3 start = rig.player->GetTransform().Position();
    Hold({engine::Key::W, engine::Key::D});
    w.Frames(40);
    const engine::Vec3 walked = rig.player->GetTransform().Position() - start;
    // This bound also guards the division below: with hardly any movement the ratio would say
    // nothing. Equal x and z steps give a ratio of 1.
    ASSERT_GT(walked.x, 1.f);
    EXPECT_NEAR(walked.z / walked.x, 1.f, 0.02f);
}

// An object whose resolver saw only the scene's load keeps pushing the player out and stays.
TEST_F(InputFixture, CollisionResolverEnabledOnceKeepsPushing) {
    engine::GameObject& machine = w.world.GetScene().CreateObject("Machine");
    engine::BoxCollider& trigger = PlayerRig::Trigger(machine, {3.f, 3.f, 3.f});
    auto& resolver = machine.AddComponent<Kestrova::CollisionResolver>();
    (void)trigger;
    const float z = rig.player->GetTransform().Position().z;
    w.Frames(4);
    // The player has to be pushed toward -z by more than 0.2 in four frames. The long run
    // afterwards checks that the resolver component is not removed once it has done some work.
    EXPECT_LT(rig.player->GetTransform().Position().z, z - 0.2f);
    w.Frames(200);
    EXPECT_TRUE(resolver.IsAlive());
}
