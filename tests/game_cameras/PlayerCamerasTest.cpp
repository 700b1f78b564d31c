/*
 * Drives the code-built camera rig by placing or walking its player, ticks whole frames and
 * compares the brain's view with the player's position plus the follow offset. Cameras cut and are
 * undamped unless a test says otherwise, so the view can be compared almost exactly a frame or two
 * after a change. The accent zone tests add a trigger on the player's path and use real key walks,
 * because a shot depends on entering, stopping and leaving as well as on game time.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Log.h"
#include "engine/physics/SphereCollider.h"
#include "game/cameras/AccentZone.h"
#include "game/mining/mines/MinesController.h"
#include "tests/game_cameras/CameraRig.h"

using cameras_test::CameraRig;
using cameras_test::kOffset;
using engine::Vec3;

namespace {

bool FramesUntil(CameraRig& rig, const std::function<bool()>& done, int limit = 500) {
    // The condition is asked before each tick, so one that already holds costs no frame; running
    // out of frames returns false.
    for (int i = 0; i < limit && !done(); ++i) rig.w.Frames(1);
    return done();
}

bool Inside(const Vec3& p, const Vec3& low, const Vec3& high) {
    constexpr float kTolerance = 1e-4f;
    return glm::all(glm::greaterThanEqual(p, low - kTolerance)) && glm::all(glm::lessThanEqual(p, high + kTolerance));
}

} // namespace

TEST(PlayerCameras, TheYardCameraTrailsTheWalkingPlayerAndSettlesInItsDampingTime) {
    CameraRig rig;
    rig.shopCamera->transposer.damping = Vec3(0.5f);
    EXPECT_EQ(rig.Live(), rig.shopCamera);
    EXPECT_EQ(rig.shopCamera->follow.Get(), &rig.players.player->GetTransform()) << "the player cameras take the player";
    // The rig already ran a frame undamped, so the view starts exactly on the offset although
    // damping is now set.
    EXPECT_NEAR(glm::length(rig.View() - (rig.PlayerPosition() + kOffset)), 0.f, 1e-4f);

    rig.players.Hold(engine::Key::D);
    rig.w.Frames(50);
    // Positive means the camera is behind on the way east: with the player at x = 5 and the view
    // at 4.6 the lag is 0.4.
    const float lag = rig.PlayerPosition().x + kOffset.x - rig.View().x;
    EXPECT_GT(lag, 0.2f) << "a damped camera trails a walking player";
    rig.players.Release(engine::Key::D);
    ASSERT_TRUE(FramesUntil(rig, [&] { return !rig.players.player->IsCurrentMove(); }));
    rig.w.Frames(25); // the 0.5 s damping covers 99% of what was left
    const float left = rig.PlayerPosition().x + kOffset.x - rig.View().x;
    // For a lag of 0.4 the bound is 0.0044 + 0.01 = 0.0144 m: about 1% of the lag and a centimeter
    // of slack.
    EXPECT_LT(std::abs(left), 0.011f * lag + 0.01f);

    rig.manager->SetMineCamera();
    rig.w.Frames(1);
    EXPECT_EQ(rig.Live(), rig.mineCamera);
    // Both player cameras have priority 10 in the rig, so rank cannot decide between them; the one
    // not wanted has to be switched off.
    EXPECT_FALSE(rig.shopCamera->GetGameObject().ActiveSelf());
    rig.manager->SetShopCamera();
    rig.w.Frames(1);
    EXPECT_EQ(rig.Live(), rig.shopCamera);
    EXPECT_FALSE(rig.mineCamera->GetGameObject().ActiveSelf());
}

TEST(PlayerCameras, TheMineCameraStaysInsideTheVolumeEachNewMineHandsOver) {
    CameraRig rig;
    engine::GameObject& mine = rig.w.world.GetScene().CreateObject("Mine1");
    mine.GetTransform().SetPosition({50.f, 0.f, 0.f});
    engine::GameObject& bounds = rig.w.world.GetScene().CreateObject("CameraBounds");
    bounds.GetTransform().SetParent(&mine.GetTransform(), false);
    bounds.GetTransform().SetLocalPosition({0.f, 5.f, 0.f});
    auto& box = bounds.AddComponent<engine::BoxCollider>();
    box.SetIsTrigger(true);
    box.SetSize({20.f, 10.f, 20.f}); // world x 40..60, y 0..10, z -10..10
    box.SetEnabled(false);           // a shape only, as the mine templates carry it
    // Goes through the mines controller's peers and not straight to the manager, so the link by
    // which a mine hands over its volume is tested too.
    Kestrova::MinesController::DefaultPeers().setCameraConfider(&box);
    rig.manager->SetMineCamera();

    // With the offset (0, 10, -8) every spot asks for y = 10.9, above the box. The second asks for
    // z = -17 and the last, standing outside the volume, for z = -38; both have to end at z = -10.
    const Vec3 standing[] = {{50.f, 0.9f, 0.f}, {58.f, 0.9f, -9.f}, {41.f, 0.9f, 9.f}, {50.f, 0.9f, -30.f}};
    for (const Vec3& at : standing) {
        SCOPED_TRACE(testing::Message() << "player at " << at.x << ", " << at.z);
        rig.players.player->GetTransform().SetPosition(at);
        rig.w.Frames(2);
        EXPECT_TRUE(Inside(rig.View(), {40.f, 0.f, -10.f}, {60.f, 10.f, 10.f}));
        const Vec3 unconfined = at + kOffset;
        // Each x here already lies in 40..60, so the clamp leaves it as it is: correcting y and z
        // must not shift x.
        EXPECT_NEAR(rig.View().x, glm::clamp(unconfined.x, 40.f, 60.f), 1e-4f) << "only what sticks out is moved";
    }

    // A volume that is not a box leaves the camera free, with a message naming it.
    auto& ball = rig.w.world.GetScene().CreateObject("RoundMine").AddComponent<engine::SphereCollider>();
    {
        engine::LogCapture log;
        rig.manager->SetCameraConfider(&ball);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "RoundMine"));
    }
    rig.w.Frames(2);
    // The player still stands at z = -30, so the free view is at y = 10.9 and z = -38. Both are
    // outside the old box, which shows that the earlier volume no longer holds the camera.
    EXPECT_NEAR(glm::length(rig.View() - (rig.PlayerPosition() + kOffset)), 0.f, 1e-4f);
}

TEST(PlayerCameras, TheMineShakeWaitsForMiningAndStopsWithIt) {
    CameraRig rig;
    // The rig authored 0.8 on the noise component; after setup the manager holds that value and
    // the component itself is at 0.
    EXPECT_EQ(rig.manager->NoiseAmplitudeGain(), 0.8f);
    EXPECT_EQ(rig.noise->amplitudeGain, 0.f);
    rig.manager->SetMineCamera();
    // Takes the largest distance over 30 frames between the view and the unshaken camera, since a
    // shake can pass through zero in a single frame.
    auto shakeOfView = [&] {
        float largest = 0.f;
        for (int i = 0; i < 30; ++i) {
            rig.w.Frames(1);
            largest = std::max(largest, glm::length(rig.View() - rig.mineCamera->GetTransform().Position()));
        }
        return largest;
    };
    EXPECT_EQ(shakeOfView(), 0.f) << "authored shake stays off until mining starts";
    rig.manager->SetMiningCameraShakeFrequency(3.f);
    rig.manager->StartMiningCameraShake();
    // The requested 3 reads as 1 once the shake runs, while 0.4 set during it stays 0.4.
    EXPECT_EQ(rig.noise->frequencyGain, 1.f);
    EXPECT_GT(shakeOfView(), 0.02f);
    rig.manager->SetMiningCameraShakeFrequency(0.4f);
    EXPECT_EQ(rig.noise->frequencyGain, 0.4f);
    rig.manager->StopMiningCameraShake();
    EXPECT_EQ(shakeOfView(), 0.f);
}

// The accent zone sits 3 m east of the player, on the way of a walk to the east.
struct AccentRig : CameraRig {
    AccentRig() {
        engine::GameObject& object = w.world.GetScene().CreateObject("AccentZone");
        object.GetTransform().SetPosition({3.f, 0.9f, 0.f});
        carry_test::PlayerRig::Trigger(object, Vec3(1.f));
        zone = &object.AddComponent<Kestrova::AccentZone>();
        fabricator = &Point("Fabricator", {3.f, 0.f, 12.f});
        zone->SetTarget(*fabricator);
    }
    // Walks along x (east when positive) until x passes `toX`, then lets go and waits until
    // the player stands.
    void WalkTo(float toX) {
        // The direction is fixed before the walk, as it picks both the key and the comparison:
        // from 6 to 0 holds A until x <= 0.
        const bool east = toX > PlayerPosition().x;
        const engine::Key key = east ? engine::Key::D : engine::Key::A;
        players.Hold(key);
        FramesUntil(*this, [&] { return east ? PlayerPosition().x >= toX : PlayerPosition().x <= toX; });
        players.Release(key);
        FramesUntil(*this, [&] { return !players.player->IsCurrentMove(); });
    }
    bool Focusing() const { return manager->IsFocusProcess(); }

    Kestrova::AccentZone* zone = nullptr;
    engine::Transform* fabricator = nullptr;
};

TEST(AccentZones, AShotComesOnlyOnStoppingInsideAndAtMostEveryTwoSeconds) {
    AccentRig rig;
    rig.WalkTo(2.8f); // stops inside in the first two seconds: nothing
    EXPECT_LT(rig.w.world.GetTime().time, 2.f);
    // Another two seconds of standing still bring no shot: stopping is what triggers one, not the
    // wait running out.
    rig.w.Frames(100);
    EXPECT_FALSE(rig.Focusing());

    rig.WalkTo(6.f);
    rig.WalkTo(0.f); // walks through: no shot while walking, the exit cancels
    EXPECT_FALSE(rig.Focusing());
    // Still at its starting 0, so none of the walks so far fired a shot, not even a brief one.
    EXPECT_EQ(rig.zone->LastAccentTime(), 0.f);

    rig.WalkTo(2.8f);
    EXPECT_TRUE(rig.Focusing());
    const float shotAt = rig.zone->LastAccentTime();
    EXPECT_NEAR(shotAt, rig.w.world.GetTime().time, 0.05f);

    // In again and standing within two seconds of that shot: nothing new.
    rig.WalkTo(4.5f);
    rig.WalkTo(3.2f);
    // Guards the test's own timing: had the walk out and back taken longer, a new shot would be
    // allowed and the next check would prove nothing.
    EXPECT_LT(rig.w.world.GetTime().time - shotAt, 2.f);
    EXPECT_EQ(rig.zone->LastAccentTime(), shotAt);
    ASSERT_TRUE(FramesUntil(rig, [&] { return !rig.Focusing(); }));
    // The end of a shot leaves the focus target where it was, so it can still be read here.
    EXPECT_EQ(rig.focusTarget->Position(), rig.fabricator->Position()) << "it showed the zone's target";
}

TEST(AccentZones, SetSizeCopiesTheShapeIntoTheTrigger) {
    AccentRig rig;
    engine::GameObject& shapeObject = rig.w.world.GetScene().CreateObject("LockedZone");
    auto& shape = shapeObject.AddComponent<engine::BoxCollider>();
    // The numbers differ on each axis, so a swapped axis would show. They are local to the
    // collider, and the zone's own position plays no part in the comparison.
    shape.SetCenter({0.f, 1.f, 2.f});
    shape.SetSize({4.f, 2.f, 6.f});
    rig.zone->SetSize(shape);
    const auto* trigger = rig.zone->GetComponent<engine::BoxCollider>();
    EXPECT_EQ(trigger->Center(), Vec3(0.f, 1.f, 2.f));
    EXPECT_EQ(trigger->Size(), Vec3(4.f, 2.f, 6.f));
}
