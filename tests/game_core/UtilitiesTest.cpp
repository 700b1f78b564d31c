/*
 * Checks small game helpers one by one: short number texts, grid positions, list lookups, the
 * frame-rate label and the random choice of an animation variant. The tests share no fixture, and
 * those that need engine objects build their own World. Frame lengths are passed in by hand and
 * random sources get a fixed seed, so results repeat from run to run.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/StateBehaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/CoreGameTypes.h"
#include "game/tools/RandomizerAnimatorBehaviour.h"
#include "engine/core/World.h"
#include "game/tools/FPSCounter.h"
#include "game/tools/extensions/IntExtensions.h"
#include "game/tools/extensions/ListExtensions.h"
#include "game/tools/grid/GridPattern.h"

// The table fixes the rules at their borders. Values below 10000, negative ones included, are
// printed whole. Larger ones are cut, not rounded, so 19999 gives "19.99k". Exactly 100000 keeps
// two decimals, while 100001 drops to one. Above ten million the millions lose digits but are
// still padded to three decimals, so 12345678 gives "12.340m" and 123456789 gives "123.400m".
TEST(IntExtensions, FormatAsShortView) {
    const std::pair<int, const char*> cases[] = {
        {-20000, "-20000"}, {0, "0"},           {9999, "9999"},       {10000, "10.00k"},    {10530, "10.53k"},
        {12345, "12.34k"},  {19999, "19.99k"},  {99999, "99.99k"},    {100000, "100.00k"},  {100001, "100.0k"},
        {100530, "100.5k"}, {999999, "999.9k"}, {1000000, "1.000m"},  {1000001, "1.000m"},  {1234567, "1.234m"},
        {1530000, "1.530m"}, {9999999, "9.999m"}, {10000000, "10.000m"}, {12345678, "12.340m"}, {123456789, "123.400m"},
        {2147483647, "2147.000m"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(IntExtensions::FormatAsShortView(value), text) << value;
}

TEST(GridPattern, FillsRowsThenLayers) {
    GridPreferences prefs;
    prefs.cellSize = {1.0f, 0.5f, 2.0f};
    prefs.cellOffset = {0.5f, 0.0f, 0.0f};
    prefs.xRowSize = 2;
    prefs.zRowSize = 3;
    const GridPattern grid(prefs);
    // Cells are 1.5 wide and 2 deep: x in {-0.75, 0.75}, z in {-2, 0, 2}.
    const engine::Vec3 expected[] = {
        {-0.75f, 0, -2}, {0.75f, 0, -2}, {-0.75f, 0, 0}, {0.75f, 0, 0}, {-0.75f, 0, 2}, {0.75f, 0, 2}, {-0.75f, 0.5f, -2},
    };
    // The index runs along x first, then z, then up. Index 3 is column 3 % 2 = 1 and row 3 / 2 =
    // 1, which is (0.75, 0, 0). A layer holds 2 * 3 = 6 cells, so index 6 starts the second one,
    // raised by the cell height of 0.5.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(grid.GetPosition(i), expected[i]) << i;

    // Reversing z makes the rows start at the far end, so index 0 moves from z = -2 to z = 2 while
    // x stays the same.
    prefs.isZAxisReverse = true;
    EXPECT_EQ(GridPattern(prefs).GetPosition(0), engine::Vec3(-0.75f, 0, 2));
}

TEST(GridPattern, TurnsWithTheCentreUnlessIgnored) {
    engine::World world;
    auto& centre = world.GetScene().CreateObject("Centre");
    centre.GetTransform().SetEulerAngles({0, 90, 0});
    GridPreferences prefs;
    prefs.center = &centre.GetTransform();
    prefs.xRowSize = 2;
    prefs.objectRotation = {0, 45, 0};
    const engine::Vec3 turned = GridPattern(prefs).GetPosition(1); // (0.5, 0, 0) turned to -z
    EXPECT_NEAR(turned.x, 0.0f, 1e-6f);
    EXPECT_NEAR(turned.z, -0.5f, 1e-6f);
    // With the flag set, the centre's 90 degree turn drops out of both results: the position stays
    // on the x axis and the rotation is the 45 degrees of objectRotation alone.
    prefs.ignoreGlobalRotationOrientation = true;
    EXPECT_EQ(GridPattern(prefs).GetPosition(1), engine::Vec3(0.5f, 0, 0));
    EXPECT_NEAR(engine::math::Angle(GridPattern(prefs).GetRotation(), engine::math::FromEuler({0, 45, 0})), 0.0f, 1e-3f);
}

TEST(ListExtensions, IndexOrLastAndRandom) {
    const std::vector<int> list{4, 5, 6};
    EXPECT_EQ(ListExtensions::GetElementByIndexOrLast(list, 1), 5);
    // Index 3 is the first one past the end, so it tests the border, while 99 tests an index far
    // outside.
    EXPECT_EQ(ListExtensions::GetElementByIndexOrLast(list, 3), 6);
    EXPECT_EQ(ListExtensions::GetElementByIndexOrLast(list, 99), 6);
    EXPECT_FALSE(ListExtensions::ContainsIndex(list, 3));
    EXPECT_TRUE(ListExtensions::IsNullOrEmpty<int>(nullptr));
    EXPECT_EQ(ListExtensions::Get(list, [](int v) { return v > 4; }), 5);
    // When nothing matches, the result is a plain 0 for int, so a caller can't tell it from a
    // stored 0.
    EXPECT_EQ(ListExtensions::Get(list, [](int v) { return v > 9; }), 0);

    engine::Random random(7);
    int seen[3] = {};
    // The values 4, 5 and 6 minus 4 give the counter slots 0, 1 and 2. An even spread puts about
    // 100 of the 300 draws in each, and the limit of 60 leaves room for chance.
    for (int i = 0; i < 300; ++i) ++seen[ListExtensions::Random(list, random) - 4];
    for (int count : seen) EXPECT_GT(count, 60);
}

TEST(FPSCounter, ColourByFrameRate) {
    FPSCounter counter;
    // The four rates fall into four colour bands: red at 10, yellow at 30, green at 60 and white
    // at 144. The ticked label further down shows that 32 is still yellow.
    EXPECT_EQ(counter.ColorForFps(30), engine::Vec4(1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f));
    EXPECT_EQ(counter.ColorForFps(60), engine::Vec4(0, 1, 0, 1));
    EXPECT_EQ(counter.ColorForFps(144), engine::Vec4(1, 1, 1, 1));
    EXPECT_EQ(counter.ColorForFps(10), engine::Vec4(1, 0, 0, 1));

    engine::World world;
    auto& label = world.GetScene().CreateObject("Fps").AddComponent<engine::Text>();
    // The counter sits on the same object as the Text and writes both its text and its colour.
    label.GetGameObject().AddComponent<FPSCounter>();
    world.Tick(0.03125f); // exactly 32 frames per second
    EXPECT_EQ(label.text, "FPS: 32");
    EXPECT_EQ(label.color, engine::Vec4(1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f));
}

TEST(FPSCounter, TheFirstFrameOfNoDurationShowsNoRate) {
    engine::World world;
    auto& label = world.GetScene().CreateObject("Fps").AddComponent<engine::Text>();
    label.GetGameObject().AddComponent<FPSCounter>();
    // A rate is one divided by the frame's duration, which has no value for a duration of zero, so
    // the label must stay untouched. The next tick of 1/64 s gives the first real number.
    world.Tick(0.0f);
    EXPECT_EQ(label.text, "") << "no \"FPS: 0\" before a frame has been timed";
    world.Tick(0.015625f);
    EXPECT_EQ(label.text, "FPS: 64");
}

TEST(RandomizerAnimatorBehaviour, PicksAVariantInRangeOnEachEntry) {
    // Registration has to come first, because the registry lookup below finds the behaviour by its
    // name.
    Kestrova::RegisterCoreGameTypes(engine::TypeRegistry::Global());
    EXPECT_NE(engine::StateBehaviourRegistry::Global().Create("RandomizerAnimatorBehaviour"), nullptr);
    engine::World world;
    world.GetRandom().SetSeed(7);
    auto& animator = world.GetScene().CreateObject("Miner").AddComponent<engine::Animator>();
    animator.SetController(engine::AnimatorController::FromText(
        R"({"name":"Miner","parameters":[{"name":"Variant","type":"int"}],"layers":[{"name":"Base","states":[{"name":"Idle"}]}]})", "miner"));
    Venkarro::RandomizerAnimatorBehaviour randomizer;
    randomizer.parameterName = "Variant";
    const engine::AnimatorState state{};

    // With one variant the only valid result is 0. Starting from 5 proves that the parameter is
    // really written and not merely left at its default.
    randomizer.animationsAmount = 1;
    animator.SetInteger("Variant", 5);
    randomizer.OnStateEnter(animator, 0, state);
    EXPECT_EQ(animator.GetInteger("Variant"), 0);

    randomizer.animationsAmount = 3;
    std::set<int> seen;
    for (int i = 0; i < 60; ++i) {
        randomizer.OnStateEnter(animator, 0, state);
        seen.insert(animator.GetInteger("Variant"));
    }
    // Comparing the whole set checks two things at once: each variant turns up, and the amount
    // itself, 3, is never chosen.
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
}
