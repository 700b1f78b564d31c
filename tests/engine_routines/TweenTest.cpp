/*
 * Checks the values tweens produce: the frame they end in, the path to the goal for each kind,
 * punches, the default ease, loops, delays and reported times. Most tests start a tween on a new
 * transform, step the world and compare the value midway and at the end, since a tween can be
 * right at its end and wrong on its way. Ends are mostly compared exactly, because a tween has to
 * land on its goal and not merely near it; rotations get a small tolerance. The tables of cases
 * keep the expected numbers next to the call that starts the tween.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "FrameLoop.h"
#include "engine/core/Transform.h"

using namespace engine;
using namespace routines_test;

namespace {

// A frame step that adds up exactly, so midpoints land on whole frames.
constexpr float kStep = 0.125f;

// The tolerance absorbs the rounding of rotations and square roots; the axis index in the message
// tells which component was off.
void ExpectNear(const Vec3& actual, const Vec3& expected, const char* what) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-5f) << what << " axis " << i;
}

class TweenTest : public FrameLoop {
protected:
    Transform& MakeTransform(const Vec3& position = Vec3(0.f)) {
        Transform& t = Create().GetTransform();
        t.SetPosition(position);
        return t;
    }
};

struct TimingCase {
    float duration;
    float dt;
    int frames; // from the frame it was made in to the frame it ends in
};

TEST_F(TweenTest, ATweenEndsOnTheFrameItsTimeIsReachedExactlyOnItsEndValue) {
    // A duration that is no multiple of the step ends in the first frame past it: 0.25 / 0.02 =
    // 12.5 gives 13 frames. Zero duration still takes one frame, so the loop below does not run
    // for it.
    const TimingCase cases[] = {
        {0.25f, 1.f / 60.f, 15}, {0.25f, 0.02f, 13}, {0.1f, 0.02f, 5}, {0.3f, 0.1f, 3}, {1.f, 1.f / 30.f, 30}, {0.f, kDt, 1},
    };
    const Vec3 goal(1.5f, -2.25f, 3.1f);
    for (const auto& c : cases) {
        Transform& t = MakeTransform();
        const int made = Frame();
        std::vector<int> completions;
        WorldTweens().Move(t, goal, c.duration).OnComplete([&] { completions.push_back(Frame()); });
        for (int i = 1; i < c.frames; ++i) {
            Frames(1, c.dt);
            // Rules out an early arrival; the exact match after the loop rules out a late one.
            EXPECT_NE(t.Position(), goal) << c.duration << " s at " << c.dt << ", frame " << i;
        }
        Frames(1, c.dt);
        EXPECT_EQ(t.Position(), goal) << c.duration << " s at " << c.dt;
        // Extra frames after the end would expose a second completion.
        Frames(3, c.dt);
        EXPECT_EQ(completions, (std::vector<int>{made + c.frames})) << c.duration << " s at " << c.dt;
    }
    EXPECT_EQ(WorldTweens().ActiveCount(), 0);
}

struct KindCase {
    const char* name;
    // Returns the tween so that the test can set the ease for all kinds in one place.
    std::function<Tween(Tweens&, Transform&)> start;
    std::function<Vec3(const Transform&)> read;
    Vec3 half; // after half the time (linear ease)
    Vec3 end;
};

Vec3 WorldPosition(const Transform& t) { return t.Position(); }
Vec3 LocalPosition(const Transform& t) { return t.LocalPosition(); }
Vec3 Scale(const Transform& t) { return t.LocalScale(); }
// Rotations are compared by the direction they face, because a quaternion and its negative are the
// same rotation but compare as different.
Vec3 Facing(const Transform& t) { return t.Forward(); }

TEST_F(TweenTest, EachKindDrivesItsValueFromWhereItIsToItsGoal) {
    // Sine and cosine of 45 degrees: the facing after half of a quarter turn.
    const float h = std::sqrt(0.5f);
    const Quat quarterTurn = math::FromEuler(Vec3(0.f, 90.f, 0.f)); // forward (+Z) to +X
    // Halfway, a single hop is at its full height, while two hops have just touched down between
    // them. The snapped jump rounds the value and not the goal beforehand: 10 to 12.6 is 11.3
    // halfway, giving 11, whereas a goal already rounded to 13 would give 11.5. Turning by 270
    // degrees goes 90 the other way, so its midpoint faces -X and +Z; a full turn beyond 360 faces
    // backwards midway.
    const KindCase cases[] = {
        {"world move", [](Tweens& tw, Transform& t) { return tw.Move(t, {12.f, 4.f, 0.f}, 0.5f); }, WorldPosition,
         {11.f, 2.f, 0.f}, {12.f, 4.f, 0.f}},
        {"local move", [](Tweens& tw, Transform& t) { return tw.LocalMove(t, {2.f, 4.f, 0.f}, 0.5f); }, LocalPosition,
         {1.f, 2.f, 0.f}, {2.f, 4.f, 0.f}},
        {"world move of y alone", [](Tweens& tw, Transform& t) { return tw.MoveY(t, 4.f, 0.5f); }, WorldPosition,
         {10.f, 2.f, 0.f}, {10.f, 4.f, 0.f}},
        {"local move of z alone", [](Tweens& tw, Transform& t) { return tw.LocalMoveZ(t, 2.f, 0.5f); }, LocalPosition,
         {0.f, 0.f, 1.f}, {0.f, 0.f, 2.f}},
        {"relative move", [](Tweens& tw, Transform& t) { return tw.MoveX(t, 2.f, 0.5f).SetRelative(); }, WorldPosition,
         {11.f, 0.f, 0.f}, {12.f, 0.f, 0.f}},
        {"world jump", [](Tweens& tw, Transform& t) { return tw.Jump(t, {12.f, 0.f, 0.f}, 3.f, 1, 0.5f); }, WorldPosition,
         {11.f, 3.f, 0.f}, {12.f, 0.f, 0.f}},
        {"local jump of two hops", [](Tweens& tw, Transform& t) { return tw.LocalJump(t, {4.f, 0.f, 0.f}, 1.f, 2, 0.5f); },
         LocalPosition, {2.f, 0.f, 0.f}, {4.f, 0.f, 0.f}},
        {"snapped jump", [](Tweens& tw, Transform& t) { return tw.Jump(t, {12.6f, 0.f, 0.f}, 1.4f, 1, 0.5f, true); },
         WorldPosition, {11.f, 1.f, 0.f}, {13.f, 0.f, 0.f}},
        {"uniform scale", [](Tweens& tw, Transform& t) { return tw.Scale(t, 3.f, 0.5f); }, Scale, {2.f, 2.f, 2.f},
         {3.f, 3.f, 3.f}},
        {"per-axis scale", [](Tweens& tw, Transform& t) { return tw.Scale(t, Vec3(2.f, 3.f, 4.f), 0.5f); }, Scale,
         {1.5f, 2.f, 2.5f}, {2.f, 3.f, 4.f}},
        {"scale of y alone", [](Tweens& tw, Transform& t) { return tw.ScaleY(t, 3.f, 0.5f); }, Scale, {1.f, 2.f, 1.f},
         {1.f, 3.f, 1.f}},
        {"rotation to a quaternion", [&](Tweens& tw, Transform& t) { return tw.Rotate(t, quarterTurn, 0.5f); }, Facing,
         {h, 0.f, h}, {1.f, 0.f, 0.f}},
        {"local rotation to a quaternion", [&](Tweens& tw, Transform& t) { return tw.LocalRotate(t, quarterTurn, 0.5f); },
         Facing, {h, 0.f, h}, {1.f, 0.f, 0.f}},
        {"rotation to Euler angles", [](Tweens& tw, Transform& t) { return tw.RotateEuler(t, {0.f, 90.f, 0.f}, 0.5f); },
         Facing, {h, 0.f, h}, {1.f, 0.f, 0.f}},
        {"three quarters of a turn go the short way",
         [](Tweens& tw, Transform& t) { return tw.RotateEuler(t, {0.f, 270.f, 0.f}, 0.5f); }, Facing, {-h, 0.f, h},
         {-1.f, 0.f, 0.f}},
        {"full turn the short way is no turn",
         [](Tweens& tw, Transform& t) { return tw.RotateEuler(t, {0.f, 360.f, 0.f}, 0.5f); }, Facing, {0.f, 0.f, 1.f},
         {0.f, 0.f, 1.f}},
        {"full turn beyond 360",
         [](Tweens& tw, Transform& t) { return tw.LocalRotateEuler(t, {0.f, 360.f, 0.f}, 0.5f, RotateMode::Beyond360); },
         Facing, {0.f, 0.f, -1.f}, {0.f, 0.f, 1.f}},
    };
    // The parent's offset of 10 separates world from local: an item starts at world x 10 but local
    // x 0, so mixing up the two spaces would show.
    Transform& parent = MakeTransform({10.f, 0.f, 0.f});
    for (const auto& c : cases) {
        Transform& t = Create("item", &parent).GetTransform();
        // Linear, so that half the time is also half the way.
        c.start(WorldTweens(), t).SetEase(Ease::Linear);
        Frames(2, kStep);
        ExpectNear(c.read(t), c.half, c.name);
        Frames(2, kStep);
        ExpectNear(c.read(t), c.end, c.name);
    }
}

TEST_F(TweenTest, APunchSwingsAboutItsStartAndSettlesBackOnIt) {
    Transform& t = MakeTransform({1.f, 2.f, 3.f});
    WorldTweens().PunchScale(t, Vec3(1.f), 0.5f, 2, 0.5f);
    WorldTweens().PunchPosition(t, Vec3(0.f, 1.f, 0.f), 0.5f, 3, 1.f);
    WorldTweens().PunchRotation(t, Vec3(0.f, 30.f, 0.f), 0.5f, 3, 1.f);
    // These begin at the resting scale and height, so a punch that never moved would leave them
    // there and fail the checks below.
    float most = 1.f, least = 1.f, lowest = 2.f;
    // A punch of 0.5 s lasts 30 default frames; the last one is kept apart to check the exact
    // return to the start.
    for (int i = 0; i < 29; ++i) {
        Frames(1);
        most = std::max(most, t.LocalScale().x);
        least = std::min(least, t.LocalScale().x);
        lowest = std::min(lowest, t.Position().y);
    }
    EXPECT_GT(most, 1.5f);
    EXPECT_LT(least, 1.f);
    EXPECT_GT(least, 0.5f); // elasticity 0.5: a swing back reaches at most half as far
    // With elasticity 1 the swing back may go as far as the way out, so Y drops more than 0.5
    // below its start at 2.
    EXPECT_LT(lowest, 1.5f);
    Frames(1);
    EXPECT_EQ(t.LocalScale(), Vec3(1.f));
    EXPECT_EQ(t.Position(), Vec3(1.f, 2.f, 3.f));
    ExpectNear(t.Forward(), {0.f, 0.f, 1.f}, "rotation punch");
    EXPECT_EQ(WorldTweens().ActiveCount(), 0);
}

TEST_F(TweenTest, ATweenWithoutAnEaseUsesTheDefaultOutQuad) {
    EXPECT_EQ(kDefaultEase, Ease::OutQuad);
    Transform& t = MakeTransform();
    WorldTweens().MoveX(t, 1.f, 0.5f);
    Frames(2, kStep);
    // OutQuad at half the time: 1 - 0.5 * 0.5 = 0.75.
    EXPECT_FLOAT_EQ(t.Position().x, 0.75f);
}

struct LoopCase {
    // -1 loops for ever.
    int loops;
    LoopType type;
    std::vector<float> values; // x after each frame of 0.125 s
    bool completes;
};

TEST_F(TweenTest, LoopsRestartOrYoyoACountOfTimesOrForEver) {
    // With Restart the fourth value is 0, not 1: the end of a loop that is not the last already
    // counts as the start of the next. With Yoyo the same moment is the turning point and reads 1.
    const LoopCase cases[] = {
        {2, LoopType::Restart, {0.25f, 0.5f, 0.75f, 0.f, 0.25f, 0.5f, 0.75f, 1.f}, true},
        {2, LoopType::Yoyo, {0.25f, 0.5f, 0.75f, 1.f, 0.75f, 0.5f, 0.25f, 0.f}, true},
        {-1, LoopType::Yoyo, {0.25f, 0.5f, 0.75f, 1.f, 0.75f, 0.5f, 0.25f, 0.f, 0.25f, 0.5f}, false},
    };
    for (const auto& c : cases) {
        Transform& t = MakeTransform();
        int completions = 0;
        Tween tween = WorldTweens().MoveX(t, 1.f, 0.5f).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnComplete([&] {
            ++completions;
        });
        std::vector<float> values;
        for (std::size_t i = 0; i < c.values.size(); ++i) {
            Frames(1, kStep);
            values.push_back(t.Position().x);
        }
        // Exact comparison works because quarters and eighths have no rounding error in binary.
        EXPECT_EQ(values, c.values) << c.loops << " loops";
        Frames(4, kStep);
        EXPECT_EQ(completions, c.completes ? 1 : 0) << c.loops << " loops";
        EXPECT_EQ(tween.IsActive(), !c.completes) << c.loops << " loops";
        // Fourteen frames at four a loop are three and a half loops, so the tween is in its
        // fourth, which runs backwards and ends at 0.
        if (!c.completes) {
            tween.Complete(); // an endless tween completes at the end of the loop it is in,
            EXPECT_EQ(t.Position().x, 0.f); // here a backward one
            EXPECT_EQ(completions, 1);
        }
    }
}

TEST_F(TweenTest, ADelayedTweenReadsItsStartValueWhenItsDelayIsOver) {
    Transform& t = MakeTransform();
    std::vector<int> started;
    WorldTweens().MoveX(t, 0.f, 0.25f).SetEase(Ease::Linear).SetDelay(0.25f).OnStart([&] { started.push_back(Frame()); });
    Frames(1, kStep);
    t.SetPosition({10.f, 0.f, 0.f}); // moved during the delay
    Frames(1, kStep);
    EXPECT_EQ(t.Position().x, 10.f);
    // The delay of two frames is over in frame 2. The start is announced then, but the value first
    // changes in frame 3.
    EXPECT_EQ(started, (std::vector<int>{2}));
    Frames(1, kStep);
    // Halfway from 10 to 0. Had the start been read when the tween was made, it would have run
    // from 0 to 0.
    EXPECT_EQ(t.Position().x, 5.f);
    Frames(1, kStep);
    EXPECT_EQ(t.Position().x, 0.f);
    EXPECT_EQ(started.size(), 1u);
}

TEST_F(TweenTest, DurationAndElapsedCountLoopsButNotTheDelay) {
    Transform& t = MakeTransform();
    Tween tween = WorldTweens().MoveX(t, 1.f, 0.5f).SetLoops(3).SetDelay(0.25f);
    EXPECT_FLOAT_EQ(tween.Duration(), 1.5f);
    EXPECT_FLOAT_EQ(tween.Duration(false), 0.5f);
    Frames(4, kStep);
    // Four steps are 0.5 s, of which the delay takes 0.25.
    EXPECT_FLOAT_EQ(tween.Elapsed(), 0.25f);
    EXPECT_FLOAT_EQ(tween.ElapsedPercentage(), 0.25f / 1.5f);
    Frames(2, kStep);
    // At 0.5 s of play the first loop is done and the second stands at its beginning, so the share
    // of the current loop is 0, not 1.
    EXPECT_EQ(tween.CompletedLoops(), 1);
    EXPECT_FLOAT_EQ(tween.ElapsedPercentage(false), 0.f);
    // The loop count may change while the tween plays; with endless loops the total has no finite
    // value.
    tween.SetLoops(-1);
    EXPECT_EQ(tween.Duration(), std::numeric_limits<float>::infinity());
    tween.Kill();
    EXPECT_EQ(tween.Duration(), 0.f);
}

TEST_F(TweenTest, ValueTweensDriveFloatsAndVectorsThroughTheirGetterAndSetter) {
    float level = 2.f;
    Vec2 size(0.f, 10.f);
    Vec4 tint(1.f, 0.f, 0.f, 1.f);
    // The address serves as the tween's target, while reading and writing go through the two
    // functions. They refer to locals, so the tweens have to finish within this test.
    WorldTweens().To<float>(&level, [&] { return level; }, [&](const float& v) { level = v; }, 4.f, 0.5f).SetEase(Ease::Linear);
    WorldTweens().To<Vec2>(&size, [&] { return size; }, [&](const Vec2& v) { size = v; }, Vec2(20.f, 10.f), 0.5f).SetEase(Ease::Linear);
    WorldTweens().Alpha(&tint, [&] { return tint; }, [&](const Vec4& v) { tint = v; }, 0.f, 0.5f).SetEase(Ease::Linear);
    Frames(2, kStep);
    EXPECT_EQ(level, 3.f);
    EXPECT_EQ(size, Vec2(10.f, 10.f));
    // Changed midway on purpose: the alpha tween has to read the colour afresh for its next write.
    // Writing back a colour remembered from the start would reset y to 0.
    tint.y = 1.f; // the alpha tween leaves the colour itself alone
    Frames(2, kStep);
    EXPECT_EQ(level, 4.f);
    EXPECT_EQ(size, Vec2(20.f, 10.f));
    EXPECT_EQ(tint, Vec4(1.f, 1.f, 0.f, 0.f));
}

} // namespace
