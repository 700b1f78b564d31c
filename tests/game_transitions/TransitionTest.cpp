// The ways down and up on the bundled game, frame by frame: what changes together and in
// which order, how long each wait lasts, what the player may do meanwhile, and what a second
// request or a step cut short does.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/game_core/TempDataFolder.h"
#include "tests/game_transitions/TransitionRig.h"

using namespace Kestrova;
using transitions_test::TransitionRig;

namespace {

using Batches = std::vector<std::vector<std::string>>;

std::string Show(const Batches& batches) {
    std::string text;
    for (const auto& batch : batches) {
        text += "{";
        for (const auto& what : batch) text += "\"" + what + "\", ";
        text += "}\n";
    }
    return text;
}

// The way down, each group changing in one frame (sorted), the groups in this order.
const Batches kWayDown = {
    {"OnSwitchToMineGameMode", "blackout in", "input off", "shop music off"},
    {"in cabin on", "lift trigger off", "light off", "mine camera", "mine on", "mining on"},
    {"blackout out", "cabin top", "lift down sound on"},
    {"cabin between"},
    {"cabin bottom", "lift down sound off"},
    {"in cabin off", "mine music on"},
    {"OnCompleteSwitchToMineGameMode", "input on", "lift trigger on", "shop mode off"},
};

// The way up from there.
const Batches kWayUp = {
    {"OnSwitchToShopGameMode", "in cabin on", "input off", "lift up sound on", "mine music off"},
    {"blackout in"},
    {"cabin between"},
    {"cabin top", "lift up sound off"},
};

constexpr int kFramesPerSecond = 60;

// The frames from one logged entry to another, against the seconds the step should take.
void ExpectGap(const TransitionRig& rig, const std::string& from, const std::string& to, float seconds) {
    const int expected = static_cast<int>(seconds * kFramesPerSecond + 0.5f);
    const int gap = rig.FrameOf(to) - rig.FrameOf(from);
    EXPECT_NEAR(gap, expected, 1) << from << " to " << to;
}

// Lives on the screen object: ends, cancelled, when the screen is destroyed.
engine::Task<> FadeThatNeverEnds(engine::GameObject& screen) {
    (void)screen;
    co_await engine::Delay(60000);
}

// A whole way lasts its waits, fades and ride plus its walk out, and at most a frame more.
void ExpectLength(const TransitionRig& rig, const std::string& walkStart, const std::string& end, float scriptedSeconds) {
    const int walk = rig.FrameOf(end) - rig.FrameOf(walkStart);
    const int scripted = static_cast<int>(scriptedSeconds * kFramesPerSecond + 0.5f) + walk;
    const int length = rig.FrameOf(end) - rig.log.front().frame;
    EXPECT_GE(length, scripted);
    EXPECT_LE(length, scripted + 1);
}

void GoDown(TransitionRig& rig) {
    rig.switcher->TransitionToMine();
    rig.RunUntilComplete();
    ASSERT_FALSE(rig.switcher->IsSwitching());
}

} // namespace

TEST(Transitions, TheWayDownRunsItsStepsInOrderAndOnTime) {
    TempDataFolder data;
    TransitionRig rig(data.Path());
    ASSERT_TRUE(rig.loaded);
    EXPECT_TRUE(rig.switcher->IsCurrentShopMode());
    EXPECT_TRUE(rig.shop->MusicAudioSource()->IsPlaying()) << "set-up starts the shop's music";
    GoDown(rig);

    EXPECT_EQ(rig.Batches(), kWayDown) << Show(rig.Batches());
    EXPECT_EQ(rig.log.front().what, "OnSwitchToMineGameMode");
    EXPECT_EQ(rig.log.back().what, "OnCompleteSwitchToMineGameMode") << "the mode changes just before the event";
    ExpectGap(rig, "blackout in", "mine camera", 0.5f);
    ExpectGap(rig, "mine camera", "blackout out", 0.25f);
    ExpectGap(rig, "blackout out", "cabin bottom", 0.1f + 0.4f + 1.f / kFramesPerSecond);
    ExpectGap(rig, "cabin bottom", "in cabin off", 0.1f);
    EXPECT_GT(rig.FrameOf("lift trigger on") - rig.FrameOf("in cabin off"), 10) << "the walk out takes its time";
    ExpectLength(rig, "in cabin off", "OnCompleteSwitchToMineGameMode", 0.5f + 0.25f + 0.1f + 0.4f + 0.1f);

    const engine::Vec3 walkedTo = rig.player->GetTransform().Position();
    EXPECT_EQ(rig.player->GetTransform().Parent(), &rig.Object("Yard").GetTransform()) << "the yard keeps its player";
    EXPECT_LT(glm::length(mines_test::Flat(walkedTo - rig.lift->OutPoints().back()->Position())), 1.f);
    rig.Frames(60);
    EXPECT_FALSE(rig.switcher->IsSwitching()) << "standing beside the lift starts nothing";
    EXPECT_FALSE(rig.switcher->IsCurrentShopMode());
}

TEST(Transitions, TheWayUpRunsItsStepsInOrderAndReopensOnlyAnActiveEntrance) {
    for (const bool active : {true, false}) {
        SCOPED_TRACE(active ? "active entrance" : "entrance completed behind the blackout");
        TempDataFolder data;
        TransitionRig rig(data.Path());
        ASSERT_TRUE(rig.loaded);
        GoDown(rig);
        rig.entranceActive = active;
        rig.log.clear();
        rig.switcher->TransitionToShop();
        rig.Note();
        rig.RunUntilComplete();

        Batches wayUp = kWayUp;
        wayUp.push_back({"entrance", "entrance trigger off", "in cabin off", "light on", "mine off", "mining off", "shop camera"});
        wayUp.push_back({"blackout out"});
        wayUp.push_back({"shop music on"});
        if (active) wayUp.push_back({"OnCompleteSwitchToShopGameMode", "entrance trigger on", "input on", "shop mode on"});
        else wayUp.push_back({"OnCompleteSwitchToShopGameMode", "input on", "shop mode on"});
        EXPECT_EQ(rig.Batches(), wayUp) << Show(rig.Batches());
        EXPECT_EQ(rig.log.back().what, "OnCompleteSwitchToShopGameMode");
        ExpectGap(rig, "OnSwitchToShopGameMode", "blackout in", 0.3f);
        ExpectGap(rig, "blackout in", "cabin top", 0.4f);
        ExpectGap(rig, "blackout in", "shop camera", 0.5f);
        ExpectGap(rig, "shop camera", "blackout out", 0.25f);
        ExpectGap(rig, "blackout out", "shop music on", 0.1f);
        ExpectLength(rig, "shop music on", "OnCompleteSwitchToShopGameMode", 0.3f + 0.5f + 0.25f + 0.1f);

        EXPECT_LT(glm::length(mines_test::Flat(rig.player->GetTransform().Position() - rig.outPoints.back()->Position())), 1.f)
            << "the player walked out of the entrance";
        EXPECT_EQ(rig.player->GetTransform().Parent(), &rig.Object("Yard").GetTransform());
    }
}

// While the player walks out, the stick steers nothing; the walk ends where the path ends.
TEST(Transitions, InputStaysLockedThroughTheWalkOut) {
    TempDataFolder data;
    TransitionRig rig(data.Path());
    ASSERT_TRUE(rig.loaded);
    rig.switcher->TransitionToMine();
    int lockedFrames = 0;
    while (rig.switcher->IsSwitching() && rig.frame < 600) {
        rig.Steer({-1.f, 0.f, 0.f});
        rig.Tick();
        if (rig.switcher->IsSwitching()) {
            EXPECT_FALSE(rig.input->IsInputActive()) << "frame " << rig.frame;
            ++lockedFrames;
        }
    }
    rig.Release();
    EXPECT_GT(lockedFrames, 60);
    EXPECT_LT(glm::length(mines_test::Flat(rig.player->GetTransform().Position() - rig.lift->OutPoints().back()->Position())), 1.f)
        << "the held stick did not pull the player off the path";
}

// A request while a switch runs is ignored: the first runs as if alone and leaves nothing
// behind; a request after it has ended runs.
TEST(Transitions, ASecondRequestWhileOneRunsIsIgnored) {
    TempDataFolder data;
    TransitionRig rig(data.Path());
    ASSERT_TRUE(rig.loaded);
    rig.switcher->TransitionToMine();
    for (int frame : {1, 35, 60}) {
        while (rig.frame < frame) rig.Tick();
        rig.switcher->TransitionToShop();
        rig.switcher->TransitionToMine();
    }
    rig.RunUntilComplete();
    EXPECT_EQ(rig.Batches(), kWayDown) << Show(rig.Batches());
    EXPECT_TRUE(rig.input->IsInputActive());
    EXPECT_NE(rig.player->GetTransform().Parent(), rig.lift->PlayerPoint());

    rig.switcher->TransitionToShop();
    rig.RunUntilComplete();
    EXPECT_TRUE(rig.switcher->IsCurrentShopMode());
    EXPECT_TRUE(rig.light->IsOn());
}

// A blackout screen that goes away before it is black (its task cancelled) does not hold the
// switch: it goes on and ends as usual.
TEST(Transitions, ABlackoutCutShortDoesNotHoldTheSwitch) {
    TempDataFolder data;
    TransitionRig rig(data.Path());
    ASSERT_TRUE(rig.loaded);
    engine::GameObject& screen = rig.world->GetScene().CreateObject("Screen");
    rig.switcher->Peers().blackoutAppear = [&screen](float) { return FadeThatNeverEnds(screen); };
    rig.switcher->TransitionToMine();
    rig.Frames(5);
    rig.world->GetScene().Destroy(screen);
    rig.RunUntilComplete();
    EXPECT_FALSE(rig.switcher->IsSwitching());
    EXPECT_FALSE(rig.switcher->IsCurrentShopMode());
    EXPECT_TRUE(rig.input->IsInputActive());
    EXPECT_FALSE(rig.light->IsOn());
}
