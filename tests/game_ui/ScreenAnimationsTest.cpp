/*
 * Steps the blackout fades and the bottom panel's opening and closing frame by frame, checking the
 * exact frame on which each one ends. Durations are turned into frame counts, and a test usually
 * runs to one frame before the end, checks that nothing has finished, then runs the last frame.
 * Screens are opened through the screens manager from templates added to its configuration, so the
 * templates must be there before a screen is asked for. Since closing destroys a screen, what
 * happens afterwards is checked through flags, paths or a Ref and not through the raw pointer.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/routines/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/screens/BlackoutScreen.h"
#include "game/ui/screens/DownScreenBase.h"
#include "ScreensTestWorld.h"

using namespace Kestrova;

namespace {

// 0.02 s frames: a fade of d seconds ends on frame d / 0.02 after the one that started it.
int FramesOf(float seconds) { return static_cast<int>(seconds / GameTestWorld::kDt + 0.5f); }

// Starts each test with one blackout screen already open. The pointer is null if opening failed,
// and it dangles once the screen is destroyed.
struct BlackoutWorld : ScreensTestWorld {
    BlackoutScreen* blackout = nullptr;
    BlackoutWorld() {
        AddBlackout("Blackout");
        screens->Setup();
        blackout = screens->OpenScreen<BlackoutScreen>();
    }
    // Looks the screen up by path, so it can still be asked after the screen has gone.
    bool Alive() { return t.world.GetScene().Find("MainCanvas/Blackout(Clone)") != nullptr; }
};

// The coroutine keeps references, not copies, so the screen and the flag must stay alive for as
// long as it may still run.
engine::Task<> AwaitDark(BlackoutScreen& screen, float duration, bool& resumed) {
    co_await screen.AppearanceAnimation(duration);
    resumed = true;
}

} // namespace

TEST(BlackoutScreen, AppearanceDarkensLinearlyAndCallsBackOnTheFrameItIsDark) {
    for (const float duration : {0.f, 0.25f, 0.5f}) {
        BlackoutWorld w;
        ASSERT_NE(w.blackout, nullptr);
        w.blackout->darkImage->SetAlpha(0.7f); // the fade starts clear whatever was there
        int darkOnFrame = -1, frame = 0;
        // The callback reads the loop counter by reference and so records the number of the frame
        // being run; -1 means it has not been called.
        w.blackout->AppearanceAnimation(duration, [&] { darkOnFrame = frame; });
        EXPECT_FLOAT_EQ(w.blackout->Darkness(), 0.f);
        const int frames = FramesOf(duration);
        // 0.25 s is 12.5 frames, rounded to 13, and half of that is 6: 6 / 12.5 = 0.48, within the
        // 0.05 allowed around one half. For 0.5 s it is 12 of 25, again 0.48.
        for (frame = 1; frame <= frames / 2; ++frame) w.t.Frames(1);
        if (frames > 1) EXPECT_NEAR(w.blackout->Darkness(), 0.5f, 0.05f) << duration;
        // Goes on with the same counter and stops at the callback. The limit of two extra frames
        // lets a late callback fail with its frame number and keeps a missing one from looping
        // forever.
        for (; darkOnFrame < 0 && frame <= frames + 2; ++frame) w.t.Frames(1);
        EXPECT_EQ(darkOnFrame, std::max(frames, 1)) << duration; // 0 s: on the next frame step
        EXPECT_FLOAT_EQ(w.blackout->Darkness(), 1.f) << duration;
    }
}

TEST(BlackoutScreen, DisappearanceClearsThenDestroysTheScreen) {
    BlackoutWorld w;
    // A fade of zero seconds makes the screen fully dark within one frame, giving the
    // disappearance something to clear.
    w.blackout->AppearanceAnimation(0.f);
    w.t.Frames(1);
    bool cleared = false;
    w.blackout->DisappearanceAnimation(0.25f, [&] { cleared = true; });
    // Twelve of the 13 frames cover 0.24 s of 0.25 s, so a little darkness must remain.
    w.t.Frames(FramesOf(0.25f) - 1);
    EXPECT_FALSE(cleared);
    EXPECT_GT(w.blackout->Darkness(), 0.f);
    EXPECT_TRUE(w.Alive());
    w.t.Frames(1);
    EXPECT_TRUE(cleared);
    EXPECT_FALSE(w.Alive());
}

// A fade cut short by the screen's end still lets its awaiter go on, without the callback.
TEST(BlackoutScreen, AnAwaitedFadeEndsWhenTheScreenIsDestroyedMidway) {
    BlackoutWorld w;
    bool resumed = false, calledBack = false;
    AwaitDark(*w.blackout, 0.5f, resumed).Forget();
    w.blackout->AppearanceAnimation(0.5f, [&] { calledBack = true; }); // replaces the first fade
    // Three frames are 0.06 s, far short of the 0.5 s fade, so the awaiter can only have resumed
    // because its fade was replaced.
    w.t.Frames(3);
    EXPECT_TRUE(resumed); // the replaced fade was killed
    w.t.world.GetScene().Destroy(w.blackout->GetGameObject());
    // Runs the length of a whole fade, long enough for the callback to come if the fade had
    // outlived its screen.
    w.t.Frames(FramesOf(0.5f));
    EXPECT_FALSE(calledBack);
}

TEST(DownScreenBase, GrowsOutOfItsBottomEdgeThenShrinksBackAndDestroysItself) {
    ScreensTestWorld w;
    w.AddScreen("Panel",
                R"({"type":"DownScreenBase","fields":{"closeButton":"Panel/Close#Button","screenContentRect":"Panel/Content#RectTransform"}})",
                R"({"name":"Content","components":[{"type":"RectTransform","fields":{"sizeDelta":[600,400]}}]},
                   {"name":"Close","components":[{"type":"RectTransform"},{"type":"Image"},{"type":"Button"}]})");
    w.screens->Setup();
    DownScreenBase* panel = w.screens->OpenScreen<DownScreenBase>();
    ASSERT_NE(panel, nullptr);
    int opened = 0, closed = 0;
    // Subscribing after the screen is opened is early enough, because the opening finishes only
    // frames later.
    auto onOpened = panel->OnOpened.SubscribeScoped([&] { ++opened; });
    auto onClosed = panel->OnClosed.SubscribeScoped([&] { ++closed; });
    engine::RectTransform& content = *panel->screenContentRect;
    // Growth changes the height alone: the width stays 600 from the start, and the template's 400
    // is reached on the last frame.
    EXPECT_EQ(content.sizeDelta, engine::Vec2(600.f, 0.f));
    w.t.Frames(FramesOf(DownScreenBase::kOpenSeconds) - 1);
    EXPECT_FALSE(panel->IsActive());
    EXPECT_GT(content.sizeDelta.y, 0.f);
    w.t.Frames(1);
    EXPECT_TRUE(panel->IsActive());
    EXPECT_EQ(content.sizeDelta, engine::Vec2(600.f, 400.f));
    EXPECT_EQ(opened, 1);

    panel->closeButton->Click();
    w.t.Frames(FramesOf(DownScreenBase::kCloseSeconds) - 1);
    EXPECT_EQ(closed, 0);
    const engine::Ref<DownScreenBase> stillThere(panel); // the screen may be gone with its close
    w.t.Frames(1);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(!stillThere || !stillThere->IsActive());
    // The object may go on the closing frame or on the next, so its absence is checked only after
    // one more.
    w.t.Frames(1);
    EXPECT_EQ(w.t.world.GetScene().Find("MainCanvas/Panel(Clone)"), nullptr);
}
