/*
 * Checks easing functions and keyed curves as plain functions of time, then follows a curve
 * through JSON loading, a configuration field and a running tween. Most expectations are worked by
 * hand from the cubic Hermite form, and tables pair each input with its value. Only the last test
 * needs a world; it takes one from FrameLoop and steps it in frames of a chosen length.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "FrameLoop.h"
#include "engine/core/Assets.h"
#include "engine/core/Transform.h"
#include "engine/routines/Curve.h"
#include "engine/routines/Ease.h"

using namespace engine;
using namespace routines_test;

namespace {

TEST(EaseTest, EveryEaseStartsAtZeroEndsExactlyAtOneAndClampsItsTime) {
    // Walks the enum's own name table, so an ease added there is covered without a change here.
    // The ends are compared exactly, since a tween must land on its target and not merely near it.
    for (const auto& [ease, name] : EnumNames<Ease>::table) {
        EXPECT_EQ(Evaluate(ease, 0.f), 0.f) << name;
        EXPECT_EQ(Evaluate(ease, 1.f), 1.f) << name;
        EXPECT_EQ(Evaluate(ease, -0.5f), 0.f) << name;
        EXPECT_EQ(Evaluate(ease, 1.5f), 1.f) << name;
        Ease parsed = Ease::Linear;
        EXPECT_TRUE(TryParseEase(name, parsed)) << name;
        EXPECT_EQ(parsed, ease);
        EXPECT_STREQ(NameOf(ease), name);
    }
    // A failed parse must leave the output as it was, so a caller can put its default there
    // beforehand.
    Ease unchanged = Ease::InBack;
    EXPECT_FALSE(TryParseEase("Wobbly", unchanged));
    EXPECT_EQ(unchanged, Ease::InBack);
}

TEST(EaseTest, EasesHaveTheirStandardShapes) {
    struct Case {
        Ease ease;
        float t;
        float value;
    };
    // The points are ones that can be worked out by hand. InExpo at 0.5 is 2^(10 * (0.5 - 1)) =
    // 1/32; OutBounce first touches 1 at 1 / 2.75; OutBack mirrors InBack, so their values at 0.5
    // add up to 1.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},     {Ease::InQuad, 0.5f, 0.25f},       {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InCubic, 0.5f, 0.125f},     {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutSine, 0.5f, 0.5f},    {Ease::OutSine, 1.f / 3.f, 0.5f},   {Ease::InExpo, 0.5f, 1.f / 32.f},
        {Ease::OutBounce, 1.f / 2.75f, 1.f}, {Ease::InBack, 0.5f, -0.0876975f}, {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::OutElastic, 0.075f, 1.f},
    };
    for (const auto& c : cases) EXPECT_NEAR(Evaluate(c.ease, c.t), c.value, 1e-5f) << NameOf(c.ease) << " at " << c.t;
}

// Key fields run time, value, in tangent, out tangent. Both tangents are flat, so the value is 3
// s² - 2 s³ with s = time / 2; at time 0.5, s = 0.25 and the value is 0.15625.
Curve SCurve() { return Curve({{0.f, 0.f, 0.f, 0.f}, {2.f, 1.f, 0.f, 0.f}}); }

TEST(CurveTest, SegmentsAreCubicHermiteAndTheEndsHold) {
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        Curve curve;
        float time;
        float value;
    };
    // Beyond the smooth segments, these rows fix the edge rules: the end values hold outside the
    // keys, an infinite tangent holds the left key's value until the next key, keys are sorted by
    // time, and a curve without keys gives 0.
    const Case cases[] = {
        {"flat tangents, middle", SCurve(), 1.f, 0.5f},
        {"flat tangents, a quarter in", SCurve(), 0.5f, 0.15625f},
        {"before the first key", SCurve(), -3.f, 0.f},
        {"after the last key", SCurve(), 9.f, 1.f},
        {"out tangent", Curve({{0.f, 0.f, 0.f, 2.f}, {1.f, 1.f, 0.f, 0.f}}), 0.5f, 0.75f}, // 0.5 + 0.125 * 2
        {"in tangent", Curve({{0.f, 0.f, 0.f, 0.f}, {1.f, 1.f, 2.f, 0.f}}), 0.5f, 0.25f},  // 0.5 - 0.125 * 2
        {"straight line", Curve::Linear(1.f, 10.f, 3.f, 20.f), 2.5f, 17.5f},
        {"three keys, second segment", Curve({{0.f, 0.f}, {1.f, 1.f}, {2.f, 0.f}}), 1.5f, 0.5f},
        {"a step", Curve({{0.f, 3.f, 0.f, inf}, {1.f, 5.f, 0.f, 0.f}}), 0.99f, 3.f},
        {"keys given out of order", Curve({{2.f, 1.f}, {0.f, 0.f}}), 1.f, 0.5f},
        {"one key", Curve({{4.f, 7.f}}), 0.f, 7.f},
        {"no keys", Curve(), 0.5f, 0.f},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.time), c.value, 1e-6f) << c.name;
}

TEST(CurveTest, LoadsFromJsonInEitherFormAndNamesBadKeys) {
    const Curve wrapped = Curve::FromJson(Json::parse(
        R"({"keys": [{"time": 0, "value": 0, "outTangent": 2}, {"time": 1, "value": 1, "inTangent": 0}]})"));
    ASSERT_EQ(wrapped.Keys().size(), 2u);
    EXPECT_FLOAT_EQ(wrapped.Evaluate(0.5f), 0.75f);
    // Writing and reading back must keep the tangents: with both flat the middle would be 0.5
    // instead of 0.75.
    EXPECT_FLOAT_EQ(Curve::FromJson(wrapped.ToJson()).Evaluate(0.5f), 0.75f);

    // The bare array also lists its keys backwards, so StartTime shows that loading sorts them.
    const Curve bare = Curve::FromJson(Json::parse(R"([{"time": 1, "value": 4}, {"time": 0, "value": 2}])"));
    EXPECT_FLOAT_EQ(bare.StartTime(), 0.f);
    EXPECT_FLOAT_EQ(bare.Evaluate(0.5f), 3.f);

    std::vector<std::string> errors;
    Curve::FromJson(Json::parse(R"({"keys": [{"time": "soon", "value": 1}]})"), &errors);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("time"), std::string::npos) << errors[0];
    // Emptied so that the next count covers only the second load.
    errors.clear();
    // A plain number is neither of the two accepted forms and must be reported once.
    Curve::FromJson(Json::parse("42"), &errors);
    EXPECT_EQ(errors.size(), 1u);
}

// A configuration asset that holds a curve, as an authored flight shape.
struct FlightShape : Asset {
    Curve curve;
    void Fields(Archive& a) override { a("curve", curve); }
};

TEST(CurveTest, ACurveIsAConfigurationField) {
    // The same line from 0 to 1 is given in the wrapped and the bare form; both must load through
    // the archive without an error.
    for (const char* text : {R"({"curve": {"keys": [{"time": 0, "value": 0}, {"time": 1, "value": 1}]}})",
                             R"({"curve": [{"time": 0, "value": 0}, {"time": 1, "value": 1}]})"}) {
        Json json = Json::parse(text);
        std::vector<std::string> errors;
        FlightShape shape;
        Archive archive(Archive::Mode::Load, json, nullptr, &errors);
        shape.Fields(archive);
        EXPECT_TRUE(errors.empty()) << text;
        EXPECT_FLOAT_EQ(shape.curve.Evaluate(0.5f), 0.5f) << text;
    }
}

class CurveEaseTest : public FrameLoop {};

TEST_F(CurveEaseTest, ATweenEasedByACurveFollowsIt) {
    Transform& t = Create().GetTransform();
    // The curve receives the tween's progress from 0 to 1, not seconds, so its keys stay at 0 and
    // 1 although the tween lasts 0.5 s.
    WorldTweens().MoveX(t, 10.f, 0.5f).SetEase(Curve({{0.f, 0.f, 0.f, 0.f}, {1.f, 1.f, 0.f, 0.f}}));
    Frames(1, 0.125f);
    EXPECT_FLOAT_EQ(t.Position().x, 1.5625f); // 10 * (3 s² - 2 s³) at s = 0.25
    Frames(3, 0.125f);
    // Four frames of 0.125 make exactly 0.5 in binary floating point, so the tween has ended and
    // its end value can be compared exactly.
    EXPECT_EQ(t.Position().x, 10.f);
}

} // namespace
