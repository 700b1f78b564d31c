#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "engine/core/World.h"
#include "tests/game_cameras/CameraRig.h"

using cameras_test::CameraRig;
using engine::Vec3;

namespace {

constexpr float kFrame = carry_test::CarryTestWorld::kDt;
// A tween takes its first step in the frame after it was made, holds end on whole frames,
// and a run that waited for a direct shot sees its release a frame late: allow three.
constexpr float kSlack = 3.5f * kFrame;

// Ticks until `done` and tells how long it took; counts the frames in which the yard's
// focus camera was switched off.
struct Clock {
    CameraRig& rig;
    int focusSwitchOffs = 0;

    float SecondsUntil(const std::function<bool()>& done, float limit = 10.f) {
        float elapsed = 0.f;
        while (!done() && elapsed < limit) {
            const bool wasOn = rig.FocusShopOn();
            rig.w.Frames(1);
            elapsed += kFrame;
            if (wasOn && !rig.FocusShopOn()) ++focusSwitchOffs;
        }
        EXPECT_TRUE(done()) << "still waiting after " << limit << " s";
        return elapsed;
    }
    void Wait(float seconds) {
        float elapsed = 0.f;
        SecondsUntil([&] { return (elapsed += kFrame) > seconds + 0.5f * kFrame; });
    }
    float UntilFocusAt(const engine::Transform& target) {
        return SecondsUntil([&] { return glm::length(rig.focusTarget->Position() - target.Position()) < 1e-3f; });
    }
    float UntilFocusLeaves(const engine::Transform& target) {
        return SecondsUntil([&] { return glm::length(rig.focusTarget->Position() - target.Position()) > 1e-3f; });
    }
    float UntilFocusEnds() {
        return SecondsUntil([&] { return !rig.manager->IsFocusProcess(); });
    }
};

struct Stands {
    engine::Transform* a;
    engine::Transform* b;
    engine::Transform* c;
};

// Three stands 10 m apart along a path from the player: 1 s moves at 10 m/s.
Stands ThreeStands(CameraRig& rig) {
    return {&rig.Point("StandA", {10.f, 0.9f, 0.f}), &rig.Point("StandB", {10.f, 0.9f, 10.f}),
            &rig.Point("StandC", {0.f, 0.9f, 10.f})};
}

} // namespace

TEST(FocusShots, QueuedTargetsShowInOrderEachHeldThenTheViewReturnsOnce) {
    CameraRig rig;
    Clock clock{rig};
    const Stands s = ThreeStands(rig);
    rig.manager->AddFocusTarget(*s.a);
    rig.manager->AddFocusTarget(*s.b);
    rig.manager->AddFocusTarget(*s.c);
    EXPECT_TRUE(rig.manager->IsFocusProcess());
    EXPECT_EQ(rig.focusTarget->Position(), rig.PlayerPosition()) << "the run starts from the player";

    for (engine::Transform* stand : {s.a, s.b, s.c}) {
        SCOPED_TRACE(stand->GetGameObject().Name());
        EXPECT_NEAR(clock.UntilFocusAt(*stand), 1.f, kSlack);
        EXPECT_EQ(rig.Live(), rig.focusShopCamera);
        if (stand != s.c) {
            EXPECT_NEAR(clock.UntilFocusLeaves(*stand), 0.5f, kSlack);
        }
    }
    EXPECT_NEAR(clock.UntilFocusEnds(), 0.5f, kSlack);
    rig.w.Frames(1);
    EXPECT_EQ(clock.focusSwitchOffs, 1);
    EXPECT_EQ(rig.Live(), rig.shopCamera);
}

TEST(FocusShots, DuringARunAListIsDroppedAndASingleTargetJoinsTheQueue) {
    CameraRig rig;
    Clock clock{rig};
    const Stands s = ThreeStands(rig);
    rig.manager->AddFocusTarget(*s.a);
    rig.w.Frames(5);
    rig.manager->AddFocusTargets({s.b});
    EXPECT_EQ(rig.manager->QueuedFocusTargets(), 0u);
    rig.manager->AddFocusTarget(*s.c);
    EXPECT_EQ(rig.manager->QueuedFocusTargets(), 1u);

    clock.UntilFocusAt(*s.a);
    clock.UntilFocusAt(*s.c);
    clock.UntilFocusEnds();
    EXPECT_EQ(clock.focusSwitchOffs, 1);

    // With nothing in progress a list replaces the queue and runs; an empty one ends at once.
    rig.manager->AddFocusTargets({s.b});
    EXPECT_NEAR(clock.UntilFocusAt(*s.b), glm::length(s.b->Position() - rig.PlayerPosition()) / 10.f, kSlack);
    clock.UntilFocusEnds();
    rig.manager->AddFocusTargets({});
    EXPECT_FALSE(rig.manager->IsFocusProcess());
    EXPECT_FALSE(rig.FocusShopOn());
}

TEST(FocusShots, ADirectShotCompletesOnArrivalAndANewerOneHoldsTheView) {
    CameraRig rig;
    Clock clock{rig};
    const Stands s = ThreeStands(rig);
    engine::Task<> first = rig.manager->CameraFocus(*s.a, 1.f);
    EXPECT_NEAR(clock.SecondsUntil([&] { return first.IsCompleted(); }), 1.f, kSlack);
    EXPECT_EQ(rig.focusTarget->Position(), s.a->Position()) << "completes on arrival";
    EXPECT_TRUE(rig.FocusShopOn()) << "the hold runs on";

    // Still on from the first shot: the second moves on from A (10 m), not from the player.
    clock.Wait(0.2f);
    engine::Task<> second = rig.manager->CameraFocus(*s.b, 1.f);
    EXPECT_NEAR(clock.SecondsUntil([&] { return second.IsCompleted(); }), 1.f, kSlack);
    // The first shot's release came during the second's move and left the view alone.
    EXPECT_TRUE(rig.FocusShopOn());
    EXPECT_TRUE(rig.manager->IsFocusProcess());
    EXPECT_NEAR(clock.UntilFocusEnds(), 1.f, kSlack);
    EXPECT_EQ(clock.focusSwitchOffs, 1);

    // A point in a mine with the mine's focus camera, kept on when asked.
    rig.manager->CameraFocusMine({3.f, 0.f, 4.f}, 0.1f, false).Forget();
    clock.UntilFocusEnds();
    EXPECT_TRUE(rig.focusMineCamera->GetGameObject().ActiveSelf());
}

// What the camera does when direct shots and a run meet.
TEST(FocusShots, ADirectShotInterruptsARunWhichGoesOnAfterItsHold) {
    CameraRig rig;
    Clock clock{rig};
    const Stands s = ThreeStands(rig);
    rig.manager->AddFocusTarget(*s.a);
    rig.manager->AddFocusTarget(*s.b);
    clock.Wait(0.5f);
    const Vec3 interruptedAt = rig.focusTarget->Position();
    rig.manager->CameraFocus(*s.c, 1.f).Forget();
    const float toC = glm::length(s.c->Position() - interruptedAt) / 10.f;
    EXPECT_NEAR(clock.UntilFocusAt(*s.c), toC, kSlack) << "from where the run's move was stopped";
    EXPECT_NEAR(clock.UntilFocusLeaves(*s.c), 1.f, kSlack) << "the run waits for the shot's hold";
    EXPECT_NEAR(clock.UntilFocusAt(*s.b), 1.f, kSlack);
    EXPECT_NEAR(clock.UntilFocusEnds(), 0.5f, kSlack);
    EXPECT_EQ(clock.focusSwitchOffs, 1);
    EXPECT_EQ(rig.manager->QueuedFocusTargets(), 0u);

    // Targets queued while a direct shot holds are shown when it lets go, in one run.
    rig.manager->CameraFocus(*s.a, 0.5f).Forget();
    rig.manager->AddFocusTarget(*s.c);
    clock.UntilFocusAt(*s.a);
    EXPECT_NEAR(clock.UntilFocusLeaves(*s.a), 0.5f, kSlack);
    EXPECT_NEAR(clock.UntilFocusAt(*s.c), glm::length(s.c->Position() - s.a->Position()) / 10.f, kSlack);
    clock.UntilFocusEnds();
    EXPECT_EQ(clock.focusSwitchOffs, 2);
    EXPECT_FALSE(rig.FocusShopOn());
}

TEST(FocusShots, MovesAndHoldsTakeTheBundledFocusSettings) {
    CameraRig rig;
    Clock clock{rig};
    rig.w.world.Assets().SetRoot(std::filesystem::path(KESTROVA_SOURCE_DIR) / "content");
    rig.manager->focusConfig = rig.w.world.Assets().Load<Kestrova::CameraFocusConfig>("configs/CameraFocusConfig.json");
    ASSERT_TRUE(rig.manager->focusConfig);
    const float speed = rig.manager->FocusSpeed();
    const float hold = rig.manager->FocusTime();
    ASSERT_GT(speed, 0.f);
    engine::Transform& far = rig.Point("Far", rig.PlayerPosition() + Vec3(0.f, 0.f, 2.f * speed));
    rig.manager->AddFocusTarget(far);
    EXPECT_NEAR(clock.UntilFocusAt(far), 2.f, kSlack);
    EXPECT_NEAR(clock.UntilFocusEnds(), hold, kSlack);
}

TEST(FocusShots, AnAttachedFocusRidesAlongUntilReset) {
    CameraRig rig;
    engine::Transform& truck = rig.Point("Truck", {5.f, 0.f, 5.f});
    rig.manager->CameraFocusWithAttach(truck);
    rig.w.Frames(1);
    truck.SetPosition({8.f, 0.f, 5.f});
    rig.w.Frames(1);
    EXPECT_EQ(rig.Live(), rig.focusShopCamera);
    EXPECT_NEAR(glm::length(rig.View() - (truck.Position() + cameras_test::kOffset)), 0.f, 1e-4f);
    rig.manager->ResetCameraFocusWithAttach();
    rig.w.Frames(1);
    EXPECT_EQ(rig.Live(), rig.shopCamera);
    EXPECT_EQ(rig.focusTarget->Position(), Vec3(0.f));
    EXPECT_EQ(rig.focusShopCamera->follow.Get(), rig.focusTarget);
    EXPECT_FALSE(rig.manager->IsFocusProcess());
}
