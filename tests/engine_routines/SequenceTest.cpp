/*
 * Plays timelines built from tweens, intervals and callbacks, and compares what they did with
 * values worked out by hand. A test fills a sequence before its first frame, steps the world, then
 * reads transforms or the fixture's log. Callbacks append to that log as they fire, so it records
 * the frame and also the order within a frame. Later tests cover nesting, killing, awaiting from a
 * task, and the calls a sequence refuses with a warning.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/routines/Task.h"

using namespace engine;
using namespace routines_test;

namespace {

// An eighth is exact in binary, so four steps make exactly 0.5 s and timeline events fall on whole
// frames.
constexpr float kStep = 0.125f;

// Records "name@frame" for each callback.
class SequenceTest : public FrameLoop {
protected:
    std::function<void()> Note(std::string name) {
        // The frame is read when the callback fires, not when it is made, hence the captured
        // `this`.
        return [this, name = std::move(name)] { log.push_back(name + "@" + std::to_string(Frame())); };
    }
    Transform& MakeTransform() { return Create().GetTransform(); }

    std::vector<std::string> log;
};

TEST_F(SequenceTest, CallbacksFireOnceEachInTimelineOrder) {
    Transform& t = MakeTransform();
    Tweens& tw = WorldTweens();
    Sequence seq = tw.NewSequence();
    // Append places an item at the current end of the timeline, Join starts it together with the
    // item appended last, and Insert takes an absolute time. The end therefore moves 0.5, 0.75, 1,
    // and neither the joined nor the inserted items lengthen it.
    seq.Append(tw.MoveX(t, 1.f, 0.5f).OnComplete(Note("move")))              // 0 .. 0.5
        .Join(tw.ScaleX(t, 2.f, 0.25f).OnComplete(Note("joined")))           // 0 .. 0.25
        .AppendCallback(Note("appended"))                                     // 0.5
        .AppendInterval(0.25f)                                                // 0.5 .. 0.75
        .Append(tw.MoveY(t, 1.f, 0.25f).OnComplete(Note("last")))            // 0.75 .. 1
        .Insert(0.125f, tw.MoveZ(t, 1.f, 0.125f).OnComplete(Note("inserted"))) // 0.125 .. 0.25
        .InsertCallback(0.25f, Note("at a quarter"))
        .InsertCallback(0.f, Note("first"));
    seq.OnComplete(Note("sequence"));
    EXPECT_FLOAT_EQ(seq.Duration(), 1.f);
    // Twelve frames reach 1.5 s, half a second past the end, so a callback firing twice would show
    // in the log.
    Frames(12, kStep);
    // Three entries share 0.25 s (frame 2) and two pairs share frames 4 and 8. The exact order
    // matters: children come before the sequence's own completion.
    EXPECT_EQ(log, (std::vector<std::string>{"first@1", "joined@2", "inserted@2", "at a quarter@2", "move@4",
                                             "appended@4", "last@8", "sequence@8"}));
    EXPECT_EQ(t.Position(), Vec3(1.f, 1.f, 1.f));
    EXPECT_EQ(t.LocalScale(), Vec3(2.f, 1.f, 1.f));
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, ALoopingSequenceFiresItsCallbacksEveryLoopAndCompletesOnce) {
    Transform& t = MakeTransform();
    Tweens& tw = WorldTweens();
    Sequence seq = tw.NewSequence();
    // The callback sits at 0.25 s, the very end of a loop, and must still fire in both loops:
    // frames 2 and 4.
    seq.Append(tw.MoveX(t, 1.f, 0.25f).OnComplete(Note("moved"))).AppendCallback(Note("loop end"));
    seq.SetLoops(2).OnComplete(Note("sequence"));
    Frames(6, kStep);
    EXPECT_EQ(log, (std::vector<std::string>{"moved@2", "loop end@2", "moved@4", "loop end@4", "sequence@4"}));
}

TEST_F(SequenceTest, AYoyoSequencePlaysBackToItsStart) {
    Transform& t = MakeTransform();
    Tweens& tw = WorldTweens();
    Sequence seq = tw.NewSequence();
    seq.Append(tw.MoveX(t, 1.f, 0.25f).SetEase(Ease::Linear)).Append(tw.MoveY(t, 1.f, 0.25f).SetEase(Ease::Linear));
    seq.SetLoops(2, LoopType::Yoyo);
    Frames(4, kStep);
    EXPECT_EQ(t.Position(), Vec3(1.f, 1.f, 0.f));
    Frames(1, kStep);
    // Frame 5 is 0.125 s into the way back, at 0.375 s on the timeline. Y is then halfway through
    // its move and X has not begun to return.
    EXPECT_EQ(t.Position(), Vec3(1.f, 0.5f, 0.f));
    Frames(3, kStep);
    EXPECT_EQ(t.Position(), Vec3(0.f, 0.f, 0.f));
    EXPECT_FALSE(seq.IsActive());
}

// Grows an object in: X and Z overshoot and settle while Y grows once, all linear.
Sequence GrowIn(Tweens& tw, Transform& t) {
    t.SetLocalScale(Vec3(0.f));
    // X and Z get separate tweens because the sequence places them one by one; the caller joins
    // them so that they run side by side.
    auto axes = [&](float xz, float duration) {
        return std::pair{tw.ScaleX(t, xz, duration).SetEase(Ease::Linear), tw.ScaleZ(t, xz, duration).SetEase(Ease::Linear)};
    };
    Sequence seq = tw.NewSequence();
    const auto [x1, z1] = axes(1.65f, 0.3f);
    seq.Append(tw.ScaleY(t, 1.f, 0.3f).SetEase(Ease::Linear)).Join(x1).Join(z1);
    // The stages last 0.3, 0.2, 0.15 and 0.1 s, 0.75 s together. The tweens are all made up front,
    // yet each stage continues from the scale the one before it left.
    for (const auto& [xz, duration] : {std::pair{0.9f, 0.2f}, {1.25f, 0.15f}, {1.f, 0.1f}}) {
        const auto [x, z] = axes(xz, duration);
        seq.Append(x).Join(z);
    }
    return seq;
}

TEST_F(SequenceTest, JoinedPerAxisScalesOfAnAwaitedSequenceLandOnTheirEndValues) {
    Transform& t = MakeTransform();
    int resumedFrame = -1;
    Sequence seq = GrowIn(WorldTweens(), t);
    EXPECT_FLOAT_EQ(seq.Duration(), 0.75f);
    // The coroutine takes parameters instead of captures: the closure is a temporary that dies at
    // the end of this statement, while parameters live on in the coroutine's frame.
    Task<> grow = [](Sequence s, int& frame, const World& w) -> Task<> {
        co_await s;
        frame = w.GetTime().frameCount;
    }(seq, resumedFrame, world);
    Frames(18); // 0.3 s
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(t.LocalScale()[i], i == 1 ? 1.f : 1.65f, 1e-4f) << i;
    // This makes 44 frames, one short of the end, so the awaiter must still be waiting.
    Frames(26);
    EXPECT_EQ(resumedFrame, -1);
    Frames(1); // 45 frames: 0.75 s
    EXPECT_EQ(resumedFrame, 45);
    EXPECT_EQ(t.LocalScale(), Vec3(1.f));
    EXPECT_TRUE(grow.IsCompleted());
}

TEST_F(SequenceTest, EachChildReadsItsStartValueWhenItStarts) {
    Transform& t = MakeTransform();
    Tweens& tw = WorldTweens();
    Sequence seq = tw.NewSequence();
    seq.Append(tw.MoveY(t, 450.f, 0.f)).Append(tw.MoveY(t, 0.f, 0.5f).SetEase(Ease::Linear));
    Frames(1, kStep);
    // The first child takes no time, so the second starts in the same frame from 450 and has done
    // a quarter of its way: 450 * 0.75 = 337.5. A start value read on creation would have been 0.
    EXPECT_EQ(t.Position().y, 337.5f);
    Frames(3, kStep);
    EXPECT_EQ(t.Position().y, 0.f);
}

TEST_F(SequenceTest, KillingASequenceRunsItsRemainingCallbacksOnlyWhenCompleting) {
    for (const bool complete : {false, true}) {
        log.clear();
        Transform& t = MakeTransform();
        Tweens& tw = WorldTweens();
        Sequence seq = tw.NewSequence();
        seq.AppendCallback(Note("a")).Append(tw.MoveX(t, 1.f, 0.5f).OnComplete(Note("moved"))).AppendCallback(Note("b"));
        seq.OnComplete(Note("sequence"));
        Frames(1, kStep);
        // The world lives on between the two passes, so the frame number is read here: 1 in the
        // first pass, 8 in the second.
        const std::string at = "@" + std::to_string(Frame());
        seq.Kill(complete);
        seq.Kill(complete); // harmless once ended
        Frames(6, kStep);
        const std::vector<std::string> expected =
            complete ? std::vector<std::string>{"a" + at, "moved" + at, "b" + at, "sequence" + at}
                     : std::vector<std::string>{"a" + at};
        EXPECT_EQ(log, expected) << complete;
        EXPECT_EQ(t.Position().x == 1.f, complete) << complete;
        EXPECT_EQ(tw.ActiveCount(), 0);
    }
}

TEST_F(SequenceTest, ANestedSequencePlaysOnItsParentsTimeline) {
    Transform& t = MakeTransform();
    Tweens& tw = WorldTweens();
    Sequence inner = tw.NewSequence();
    inner.Append(tw.MoveX(t, 1.f, 0.25f).OnComplete(Note("inner move"))).AppendCallback(Note("inner end"));
    Sequence outer = tw.NewSequence();
    // The inner sequence fills 0.25 to 0.5 s of the outer one, so X has not moved after two
    // frames.
    outer.AppendInterval(0.25f).Append(inner).AppendCallback(Note("outer end"));
    EXPECT_FLOAT_EQ(outer.Duration(), 0.5f);
    Frames(2, kStep);
    EXPECT_EQ(t.Position().x, 0.f);
    Frames(2, kStep);
    EXPECT_EQ(log, (std::vector<std::string>{"inner move@4", "inner end@4", "outer end@4"}));
    EXPECT_EQ(t.Position().x, 1.f);
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(SequenceTest, AChildsUpdateSeesItsElapsedShareIncludingItsLoops) {
    Transform& t = MakeTransform();
    Tweens& tw = WorldTweens();
    std::vector<float> shares;
    Tween height = tw.MoveY(t, 1.f, 0.125f).SetLoops(4, LoopType::Yoyo);
    height.OnUpdate([&] { shares.push_back(height.ElapsedPercentage()); });
    tw.NewSequence().Append(height).SetTarget(&t);
    Frames(5, kStep);
    // Four loops of 0.125 s make 0.5 s, so a frame adds a quarter. The fifth frame adds no entry
    // because the tween has ended.
    EXPECT_EQ(shares, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.f}));
    EXPECT_EQ(t.Position().y, 0.f); // an even count of yoyo loops ends where it began
}

TEST_F(SequenceTest, ASequenceTakesOnlyFreshTweensAndOnlyBeforeItStarts) {
    LogCapture capture;
    Transform& t = MakeTransform();
    Tweens& tw = WorldTweens();
    Tween move = tw.MoveX(t, 1.f, 0.25f);
    Sequence first = tw.NewSequence();
    Sequence second = tw.NewSequence();
    first.Append(move);
    second.Append(move); // already placed
    EXPECT_FLOAT_EQ(second.Duration(), 0.f);
    Frames(1, kStep);
    first.Append(tw.MoveY(t, 1.f, 0.25f)); // started
    EXPECT_FLOAT_EQ(first.Duration(), 0.25f);
    move.Kill(); // a child ends with its sequence
    EXPECT_TRUE(move.IsActive());
    // One warning for the second placement, one for the late append and one for killing a child
    // directly.
    EXPECT_EQ(capture.Count(LogLevel::Warning), 3);
}

} // namespace
