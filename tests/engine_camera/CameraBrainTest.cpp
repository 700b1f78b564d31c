/*
 * These tests check how a camera brain picks the live virtual camera and moves the real camera's
 * view to it. A test sets up still cameras, changes their activity, priority or the blend
 * settings, ticks the world, and then reads the active camera, the blending flag and the resulting
 * position. Choices are made during a tick, so each change needs one before its effect can be
 * seen.
 */
#include <gtest/gtest.h>

#include "CameraTestWorld.h"

using namespace engine;
using camera_test::CameraWorld;

TEST(CameraBrain, NewestCameraTakesOverAndTheBlendEndsOnTheRightFrame) {
    CameraWorld w;
    VirtualCamera& shop = w.AddStill("Shop", {0.f, 10.f, -10.f});
    // The last argument leaves this camera inactive, so it can be switched on later as the newest
    // one.
    VirtualCamera& focus = w.AddStill("Focus", {10.f, 10.f, -10.f}, false);
    w.Tick();
    EXPECT_EQ(w.brain->ActiveVirtualCamera(), &shop);
    // The first camera is shown at once, since there is no earlier view to blend from.
    EXPECT_EQ(w.CameraPosition(), Vec3(0.f, 10.f, -10.f));

    focus.GetGameObject().SetActive(true);
    w.Tick(); // the frame that sees the change still shows the old view
    EXPECT_EQ(w.brain->ActiveVirtualCamera(), &focus);
    EXPECT_TRUE(w.brain->IsBlending());
    EXPECT_FLOAT_EQ(w.CameraPosition().x, 0.f);

    // 0.5 s at 0.02 s per frame: 25 frames. Ease-in-out is halfway at half time.
    float previousX = 0.f;
    for (int frame = 1; frame <= 24; ++frame) {
        w.Tick();
        ASSERT_TRUE(w.brain->IsBlending()) << "frame " << frame;
        EXPECT_GT(w.CameraPosition().x, previousX);
        previousX = w.CameraPosition().x;
        if (frame == 12) {
            // Twelve frames are 0.24 s, or 0.48 of the blend. The curve t × t × (3 − 2t) gives
            // about 0.470 there, so x is about 4.70.
            EXPECT_NEAR(previousX, 10.f * (0.48f * 0.48f * (3.f - 2.f * 0.48f)), 1e-3f);
        }
    }
    w.Tick();
    EXPECT_FALSE(w.brain->IsBlending());
    // An exact comparison: a finished blend must land on the camera's own position, with no
    // rounding left over.
    EXPECT_EQ(w.CameraPosition(), Vec3(10.f, 10.f, -10.f));

    // Switching the focus camera off hands the view back to the shop camera, blending again.
    focus.GetGameObject().SetActive(false);
    w.Tick();
    EXPECT_EQ(w.brain->ActiveVirtualCamera(), &shop);
    EXPECT_TRUE(w.brain->IsBlending());
    w.Tick(25);
    EXPECT_EQ(w.CameraPosition(), Vec3(0.f, 10.f, -10.f));
}

TEST(CameraBrain, HigherPriorityWinsOverRecency) {
    CameraWorld w;
    VirtualCamera& important = w.AddStill("Important", {1.f, 0.f, 0.f});
    // Set above the default so that the older camera beats the one activated after it.
    important.priority = 20;
    VirtualCamera& later = w.AddStill("Later", {2.f, 0.f, 0.f});
    w.Tick();
    EXPECT_EQ(w.brain->ActiveVirtualCamera(), &important);
    EXPECT_TRUE(important.IsLive());
    EXPECT_FALSE(later.IsLive());

    later.priority = 20; // equal priority: the most recently activated one
    w.Tick();
    EXPECT_EQ(w.brain->ActiveVirtualCamera(), &later);
    // Makes this camera the most recent again without touching its priority, which decides the
    // tie.
    important.Prioritize();
    w.Tick();
    EXPECT_EQ(w.brain->ActiveVirtualCamera(), &important);
}

TEST(CameraBrain, CustomBlendsByNameOverrideTheDefault) {
    CameraWorld w;
    w.brain->customBlends = {{"", "Cut In", {BlendStyle::Cut, 0.f}}, {"Shop", "Slow", {BlendStyle::Linear, 4.f}}};
    VirtualCamera& shop = w.AddStill("Shop", {0.f, 0.f, 0.f});
    VirtualCamera& cut = w.AddStill("Cut In", {0.f, 0.f, 0.f}, false);
    VirtualCamera& slow = w.AddStill("Slow", {0.f, 0.f, 0.f}, false);
    // Blends are looked up by the names of both cameras, and this works before any tick. Going
    // from Cut In to Slow has no entry of its own, so it falls back to the default of 0.5 s.
    EXPECT_TRUE(w.brain->FindBlend(&shop, &cut).IsCut());
    EXPECT_EQ(w.brain->FindBlend(&shop, &slow).time, 4.f);
    EXPECT_EQ(w.brain->FindBlend(&cut, &slow).time, 0.5f); // the default

    w.Tick();
    cut.GetGameObject().SetActive(true);
    w.Tick();
    EXPECT_EQ(w.brain->ActiveVirtualCamera(), &cut);
    // With a cut the new camera is live in the very tick that sees it, and no blend starts. All
    // cameras stand at the same point, so the flag is what tells the two apart.
    EXPECT_FALSE(w.brain->IsBlending());
}

TEST(CameraBrain, AChangeDuringABlendStartsFromTheViewOfThatMoment) {
    CameraWorld w;
    w.brain->defaultBlend = {BlendStyle::Linear, 1.f};
    w.AddStill("A", {0.f, 0.f, 0.f});
    VirtualCamera& b = w.AddStill("B", {10.f, 0.f, 0.f}, false);
    VirtualCamera& c = w.AddStill("C", {0.f, 10.f, 0.f}, false);
    w.Tick();
    b.GetGameObject().SetActive(true);
    // The first tick only notices the change and shows the old view; the other 25 advance the
    // blend by 0.5 s of its 1 s.
    w.Tick(26); // 25 frames into a 50-frame blend: halfway
    const Vec3 middle = w.CameraPosition();
    EXPECT_NEAR(middle.x, 5.f, 1e-3f);

    c.GetGameObject().SetActive(true);
    w.Tick();
    // The new blend starts from the captured view at x = 5, not from the position of B, which
    // would make the picture jump to x = 10.
    EXPECT_EQ(w.CameraPosition(), middle); // no jump
    w.Tick(50);
    EXPECT_FALSE(w.brain->IsBlending());
    EXPECT_EQ(w.CameraPosition(), Vec3(0.f, 10.f, 0.f));
}

TEST(CameraBrain, TheCameraTakesTheLiveFieldOfView) {
    CameraWorld w;
    VirtualCamera& v = w.AddStill("Wide", {0.f, 0.f, 0.f});
    v.fieldOfView = 35.f;
    w.Tick();
    // The tick carries the lens setting over to the real camera along with its view.
    EXPECT_FLOAT_EQ(w.camera->fieldOfView, 35.f);
    EXPECT_EQ(Camera::Main(w.world), w.camera);
}
