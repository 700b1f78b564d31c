/*
 * Drives virtual cameras through whole world ticks and reads the result from the main camera, so
 * follow, aim, confiner and noise are checked together with the brain that drives that camera. The
 * tests change a target, a field or a collider, tick, and compare the camera with values worked
 * out by hand. The projection test needs no world and works on a CameraProjection value alone.
 */
#include <gtest/gtest.h>

#include "CameraTestWorld.h"
#include "engine/camera/CameraConfiner.h"
#include "engine/camera/CameraNoise.h"
#include "engine/physics/BoxCollider.h"

using namespace engine;
using camera_test::CameraWorld;

namespace {

// A camera that follows and looks at one target, with damping off so that a single tick reaches
// the final position. The target at (5, 0, 5) plus the offset (0, 10, -10) puts the camera at (5,
// 10, -5), the position the confiner tests start from. A test that wants damping turns it on
// itself.
struct FollowRig {
    CameraWorld w;
    Transform* target = nullptr;
    VirtualCamera* vcam = nullptr;

    FollowRig() {
        target = &w.world.GetScene().CreateObject("Player").GetTransform();
        target->SetPosition({5.f, 0.f, 5.f});
        vcam = &w.world.GetScene().CreateObject("Follow Camera").AddComponent<VirtualCamera>();
        vcam->transposer.followOffset = {0.f, 10.f, -10.f};
        vcam->transposer.damping = Vec3(0.f);
        vcam->composer.horizontalDamping = vcam->composer.verticalDamping = 0.f;
        vcam->SetFollow(target);
        vcam->SetLookAt(target);
    }
};

} // namespace

TEST(VirtualCamera, FollowsWithItsOffsetAndAimsTheTargetAtTheScreenPoint) {
    FollowRig rig;
    rig.w.Tick();
    EXPECT_EQ(rig.w.CameraPosition(), Vec3(5.f, 10.f, -5.f));
    const Vec3 centred = rig.w.camera->WorldToScreenPoint(rig.target->Position());
    EXPECT_NEAR(centred.x, 500.f, 0.01f);
    EXPECT_NEAR(centred.y, 250.f, 0.01f);

    // Screen points are fractions of the height counted from the top: 0.3 of 500 pixels is 150,
    // above the centre at 250.
    rig.vcam->composer.screenY = 0.3f; // the target higher up on screen
    rig.w.Tick();
    EXPECT_NEAR(rig.w.camera->WorldToScreenPoint(rig.target->Position()).y, 150.f, 0.05f);

    // Targets set at run time take effect on the next frame.
    Transform& other = rig.w.world.GetScene().CreateObject("Truck").GetTransform();
    other.SetPosition({-20.f, 0.f, 0.f});
    rig.vcam->SetFollow(&other);
    rig.w.Tick();
    EXPECT_EQ(rig.w.CameraPosition(), Vec3(-20.f, 10.f, -10.f));
}

TEST(VirtualCamera, DampingCoversNinetyNinePercentInTheDampingTime) {
    FollowRig rig;
    rig.vcam->transposer.damping = Vec3(1.f);
    rig.w.Tick();
    rig.target->SetPosition({15.f, 0.f, 5.f}); // a 10-unit jump
    // Damping is the time to close 99 percent of the gap, so after 50 steps of 0.02 s one percent
    // of the 10 units, 0.1, is left. The tick before the jump put the camera at the old place;
    // without it there would be no gap to close.
    rig.w.Tick(50);                           // 1 s
    EXPECT_NEAR(rig.w.CameraPosition().x, 15.f - 0.1f, 1e-3f);
    rig.vcam->Snap();
    rig.w.Tick();
    EXPECT_FLOAT_EQ(rig.w.CameraPosition().x, 15.f);
}

TEST(VirtualCamera, ConfinerKeepsThePositionInsideTheBox) {
    FollowRig rig;
    auto& confiner = rig.vcam->GetGameObject().AddComponent<CameraConfiner>();
    GameObject& mine = rig.w.world.GetScene().CreateObject("Mine Bounds");
    mine.GetTransform().SetPosition({100.f, 0.f, 0.f});
    mine.GetTransform().SetLocalScale(Vec3(2.f));
    confiner.SetBoundingBox(&mine.GetTransform(), Vec3(0.f), Vec3(10.f, 4.f, 10.f)); // world box 20 x 8 x 20

    rig.w.Tick();
    // The wanted (5, 10, -5) is clamped axis by axis to x 90..110, y -4..4, z -10..10: x rises to
    // 90, y falls to 4 and z is already inside.
    EXPECT_EQ(rig.w.CameraPosition(), Vec3(90.f, 4.f, -5.f));
    rig.target->SetPosition({100.f, -6.f, 0.f}); // inside once offset: left alone
    rig.w.Tick();
    EXPECT_EQ(rig.w.CameraPosition(), Vec3(100.f, 4.f, -10.f));
    EXPECT_EQ(confiner.Confine({101.f, 1.f, 2.f}), Vec3(101.f, 1.f, 2.f));
}

TEST(VirtualCamera, ConfinerTakesItsBoxFromABoxCollider) {
    FollowRig rig;
    auto& confiner = rig.vcam->GetGameObject().AddComponent<CameraConfiner>();
    GameObject& mine = rig.w.world.GetScene().CreateObject("Mine");
    mine.GetTransform().SetPosition({100.f, 0.f, 0.f});
    mine.GetTransform().SetLocalScale(Vec3(2.f));
    auto& bounds = mine.AddComponent<BoxCollider>();
    bounds.SetIsTrigger(true);
    bounds.SetCenter({0.f, 1.f, 0.f});
    bounds.SetSize({10.f, 4.f, 10.f}); // world box x 90..110, y -2..6, z -10..10
    confiner.SetBoundingVolume(&bounds);

    rig.w.Tick();
    EXPECT_EQ(rig.w.CameraPosition(), Vec3(90.f, 6.f, -5.f));
    // The next mine's collider takes over; changes of the collider count at once.
    GameObject& next = rig.w.world.GetScene().CreateObject("Next Mine");
    auto& nextBounds = next.AddComponent<BoxCollider>();
    // An unscaled box of 40 at the origin spans -20..20 on each axis, so (5, 10, -5) passes
    // unclamped. Moving its centre to y -20 further down lowers the top face to 0, and the camera
    // with it.
    nextBounds.SetSize({40.f, 40.f, 40.f});
    confiner.SetBoundingVolume(&nextBounds);
    rig.w.Tick();
    EXPECT_EQ(rig.w.CameraPosition(), Vec3(5.f, 10.f, -5.f));
    nextBounds.SetCenter({0.f, -20.f, 0.f});
    rig.w.Tick();
    EXPECT_EQ(rig.w.CameraPosition(), Vec3(5.f, 0.f, -5.f));
    // A destroyed collider leaves the box fields in charge.
    rig.w.world.GetScene().Destroy(next);
    rig.w.Tick();
    EXPECT_EQ(confiner.boundingVolume.Get(), nullptr);
    // This tick updates the camera with the reference already empty. No box was set through the
    // fields in this test, so the position is free again.
    rig.w.Tick();
    EXPECT_EQ(rig.w.CameraPosition(), Vec3(5.f, 10.f, -5.f));
}

TEST(VirtualCamera, NoiseShakesOnlyWithAmplitudeAndRepeatsExactly) {
    // Each run builds a new world with the same seed, so two runs with equal gains must give
    // identical paths. State carried over from one run to the next would break that.
    auto run = [](float amplitudeGain, float frequencyGain) {
        CameraWorld w;
        VirtualCamera& v = w.AddStill("Mine Camera", {0.f, 10.f, 0.f});
        auto& noise = v.GetGameObject().AddComponent<CameraNoise>();
        noise.positionAmplitude = Vec3(0.5f);
        noise.rotationAmplitude = Vec3(2.f);
        noise.frequency = 3.f;
        noise.seed = 7;
        noise.amplitudeGain = amplitudeGain;
        noise.frequencyGain = frequencyGain;
        std::vector<Vec3> path;
        for (int i = 0; i < 40; ++i) {
            w.Tick();
            path.push_back(w.CameraPosition());
        }
        return path;
    };
    for (const Vec3& p : run(0.f, 1.f)) EXPECT_EQ(p, Vec3(0.f, 10.f, 0.f));

    const auto shaken = run(1.f, 1.f);
    EXPECT_EQ(shaken, run(1.f, 1.f));
    float largest = 0.f;
    for (const Vec3& p : shaken) largest = std::max(largest, glm::length(p - Vec3(0.f, 10.f, 0.f)));
    EXPECT_GT(largest, 0.05f);
    // Each axis moves by at most 0.5, so the farthest point is the corner of a cube, 0.5 times the
    // root of 3, about 0.866.
    EXPECT_LE(largest, 0.5f * std::sqrt(3.f));

    const auto frozen = run(1.f, 0.f); // the noise clock stands still
    // The frozen offset need not be zero, so the first and last positions are compared with each
    // other and not with the rest position.
    EXPECT_EQ(frozen.front(), frozen.back());
}

TEST(CameraProjection, ScreenPointsAndRaysRoundTrip) {
    CameraProjection view;
    view.position = {1.f, 2.f, 3.f};
    view.rotation = math::FromEuler({30.f, 45.f, 0.f});
    view.fieldOfView = 50.f;
    view.screenSize = {800.f, 600.f};

    const Vec3 ahead = view.position + view.Forward() * 10.f;
    const Vec3 centre = view.WorldToScreenPoint(ahead);
    EXPECT_NEAR(centre.x, 400.f, 1e-3f);
    EXPECT_NEAR(centre.y, 300.f, 1e-3f);
    EXPECT_NEAR(centre.z, 10.f, 1e-4f);
    EXPECT_LT(view.WorldToScreenPoint(view.position - view.Forward()).z, 0.f);

    const Vec2 pixels[] = {{0.f, 0.f}, {800.f, 600.f}, {123.f, 456.f}};
    for (const Vec2 px : pixels) {
        const Vec3 world = view.ScreenToWorldPoint({px.x, px.y, 7.f});
        const Vec3 back = view.WorldToScreenPoint(world);
        EXPECT_NEAR(back.x, px.x, 1e-2f);
        EXPECT_NEAR(back.y, px.y, 1e-2f);
        const CameraRay ray = view.ScreenPointToRay(px);
        // Depth 5 differs from the 7 used above: a point on the ray must fall on its pixel
        // whatever the depth.
        const Vec3 onRay = view.WorldToScreenPoint(ray.GetPoint(5.f));
        EXPECT_NEAR(onRay.x, px.x, 1e-2f);
        EXPECT_NEAR(onRay.y, px.y, 1e-2f);
    }
    // Top of the screen is up in the world.
    EXPECT_GT(view.ScreenPointToRay({400.f, 0.f}).direction.y, view.Forward().y);
}

// A narrow screen pulls the follow camera back along its offset until it shows the minimum
// width across; a wide one, or no minimum, leaves the offset alone.
TEST(VirtualCamera, NarrowScreensPullTheFollowBackToKeepTheWidthAcross) {
    struct Case {
        Vec2 screen;
        float minHorizontal;
        bool pulledBack;
    };
    // With 40 degrees of height, 1280x720 shows about 66 degrees across, already above 50, while
    // 720x1280 shows only about 23, so the camera has to back off. A minimum of 0 turns the rule
    // off.
    const Case cases[] = {{{1280.f, 720.f}, 50.f, false}, {{720.f, 1280.f}, 50.f, true}, {{720.f, 1280.f}, 0.f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y << " min " << c.minHorizontal);
        FollowRig rig;
        CameraSystem::Of(rig.w.world).SetScreenSize(c.screen);
        rig.vcam->fieldOfView = 40.f;
        rig.vcam->minHorizontalFieldOfView = c.minHorizontal;
        rig.w.Tick();
        const Vec3 offset = rig.w.CameraPosition() - rig.target->Position();
        EXPECT_NEAR(glm::dot(glm::normalize(offset), glm::normalize(Vec3(0.f, 10.f, -10.f))), 1.f, 1e-5f);
        if (!c.pulledBack) {
            EXPECT_NEAR(glm::length(offset), glm::length(Vec3(0.f, 10.f, -10.f)), 1e-4f);
            continue;
        }
        // The width across at the target is what the minimum angle would show from the
        // authored offset: a point that far beside the target lands on the screen's edge.
        const float side = glm::length(Vec3(0.f, 10.f, -10.f)) * std::tan(glm::radians(c.minHorizontal) * 0.5f);
        // Here side is 14.14 * tan(25 degrees), about 6.59. With only 23 degrees across, that
        // point reaches the edge from about 32 units away, some 2.3 times the authored distance.
        const Vec3 edge = rig.w.camera->WorldToScreenPoint(rig.target->Position() + Vec3(side, 0.f, 0.f));
        EXPECT_NEAR(edge.x, c.screen.x, 0.5f);
    }
}
