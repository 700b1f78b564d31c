// What each entrance shows for the record's progress in the chain of mines, and the colours
// of its checkboxes.
#include <gtest/gtest.h>

#include "tests/game_entrances/EntrancesRig.h"

using namespace entrances_test;

namespace {

// An empty name stands for the entrance's own "Mine n" and is filled in by Named. Waiting differs
// from locked only in the third flag, the unlock zone.
const EntranceLook kLocked{true, false, false, false, false, false, ""};
const EntranceLook kWaiting{true, false, true, false, false, false, ""};
const EntranceLook kOpen{false, false, false, true, true, true, ""};
const EntranceLook kCompleted{false, true, false, false, false, false, "EMPTY"};

// Fills in only an empty name, so "EMPTY" on a completed entrance survives. The mine index counts
// from 0: index 1 becomes "Mine 2".
EntranceLook Named(EntranceLook look, int mine) {
    if (look.name.empty()) look.name = "Mine " + std::to_string(mine + 1);
    return look;
}

struct RecordCase {
    const char* what;
    // Mine and level are indices from 0, while unlocked is a count. Mine 1 with unlocked 1
    // therefore means that the second mine is next but hasn't been opened.
    int mine, level, unlocked;
    std::vector<EntranceLook> looks; // one per entrance of three mines
};

class EntranceStates : public ::testing::TestWithParam<RecordCase> {};

// Each case starts a new rig from its record and compares all three entrances, so a change that
// affects a neighbour is caught too.
TEST_P(EntranceStates, FollowTheRecord) {
    const RecordCase& c = GetParam();
    EntrancesRig rig;
    rig.Start(c.mine, c.level, c.unlocked);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(EntrancesRig::Look(rig.Entrance(i)), Named(c.looks[static_cast<std::size_t>(i)], i)) << "entrance " << i + 1;
}

// Entrances before the record's mine are completed and those after it are locked. The mine's own
// entrance is open if the unlocked count is greater than its index, otherwise it waits: mine 2
// with 3 unlocked is open, mine 1 with 1 unlocked waits. The last argument turns the case label
// into part of the test name, so labels must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Entrances, EntranceStates,
    ::testing::Values(RecordCase{"FirstLaunch", 0, 0, 0, {kWaiting, kLocked, kLocked}},
                      RecordCase{"FirstMineOpen", 0, 2, 1, {kOpen, kLocked, kLocked}},
                      RecordCase{"SecondMineWaiting", 1, 0, 1, {kCompleted, kWaiting, kLocked}},
                      RecordCase{"LastMineOpen", 2, 3, 3, {kCompleted, kCompleted, kOpen}}),
    [](const auto& info) { return std::string(info.param.what); });

const engine::Vec4 kDone{0.3f, 0.8f, 0.35f, 1.f};
const engine::Vec4 kCurrent{1.f, 0.8f, 0.2f, 1.f};
const engine::Vec4 kNext{0.35f, 0.35f, 0.38f, 1.f};

TEST(EntranceCheckboxes, OpenAtStartShowsDoneCurrentAndComingLevels) {
    EntrancesRig rig;
    rig.Start(0, 2, 1);
    const MineEntrance& e = rig.Entrance(0);
    // Level 2 is the third checkbox: indices 0 and 1 lie behind it and are done, 2 is current and
    // 3 is still to come.
    const std::vector<engine::Vec4> expected{kDone, kDone, kCurrent, kNext};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(EntrancesRig::Colour(e, i), expected[static_cast<std::size_t>(i)]) << i;
    EXPECT_EQ(e.CurrentMineLevel(), 2);
    EXPECT_TRUE(rig.sounds.empty()) << "the immediate update is silent";
    ASSERT_EQ(rig.grinderBeside.size(), 1u);
    EXPECT_EQ(rig.grinderBeside[0], &e) << "the open entrance takes the grinder's shop part";
}

TEST(EntranceCheckboxes, LockedAndCompletedEntrancesColourEveryCheckbox) {
    EntrancesRig rig;
    // The second mine is the current one, which leaves the first entrance completed and the third
    // locked, so one rig covers both uniform colourings.
    rig.Start(1, 0, 2);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(EntrancesRig::Colour(rig.Entrance(0), i), kDone);
        EXPECT_EQ(EntrancesRig::Colour(rig.Entrance(2), i), kNext);
    }
}

// A finished level fades to done with the low sound, the next one to current with a punch.
TEST(EntranceCheckboxes, AnimatedLevelStepFadesThePairWithTheirSounds) {
    EntrancesRig rig;
    rig.Start(0, 0, 1);
    MineEntrance& e = rig.Entrance(0);
    engine::GameObject& camera = *EntrancesRig::Child(e.GetGameObject(), "FocusCamera");
    engine::Transform& next = e.MineLevelsCheckboxes()[1]->GetTransform();
    // The resting scale is read before the step starts, since the punch changes it and must bring
    // it back exactly.
    const engine::Vec3 restScale = next.LocalScale();

    bool finished = false;
    [](MineEntrance& entrance, bool& done) -> engine::Task<> {
        co_await entrance.UpdateMineLevel(1, false);
        done = true;
    }(e, finished).Forget();
    EXPECT_TRUE(camera.ActiveSelf()) << "the camera turns to the entrance first";
    // The checks follow one timeline. At 0.5 s the finished checkbox is on its way between
    // colours, at 0.8 s it is done, at 1.05 s the next one is punching, and by 1.35 s the task has
    // ended and the camera is off. Changing a duration in the animation moves these points.
    rig.Seconds(0.25f + 0.25f);
    EXPECT_NE(EntrancesRig::Colour(e, 0), kCurrent);
    rig.Seconds(0.3f);
    EXPECT_EQ(EntrancesRig::Colour(e, 0), kDone);
    rig.Seconds(0.25f);
    EXPECT_NE(next.LocalScale(), restScale) << "the new current checkbox punches";
    rig.Seconds(0.3f);
    EXPECT_TRUE(finished);
    EXPECT_EQ(EntrancesRig::Colour(e, 1), kCurrent);
    EXPECT_EQ(next.LocalScale(), restScale);
    EXPECT_FALSE(camera.ActiveSelf());
    // The low pitch belongs to the finished checkbox and the full pitch to the new current one, in
    // that order.
    EXPECT_EQ(rig.PitchesOf(ActionType::CollectMoney), (std::vector<float>{0.5f, 1.f}));
    EXPECT_EQ(e.CurrentMineLevel(), 1);
}

// The last level's step targets the checkbox after the row: only the finished one changes.
TEST(EntranceCheckboxes, StepPastTheLastCheckboxColoursOnlyTheFinishedOne) {
    EntrancesRig rig;
    rig.Start(0, 3, 1);
    MineEntrance& e = rig.Entrance(0);
    // The checkboxes have indices 0 to 3, so level 4 has none to turn current. That is why only
    // the low sound is heard, yet the level is still stored as 4.
    e.UpdateMineLevel(4, false).Forget();
    rig.Seconds(1.5f);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(EntrancesRig::Colour(e, i), kDone) << i;
    EXPECT_EQ(rig.PitchesOf(ActionType::CollectMoney), (std::vector<float>{0.5f}));
    EXPECT_EQ(e.CurrentMineLevel(), 4);
}

// Three levels, four checkboxes: the fourth shows only once the unlock scene revealed the row.
TEST(EntranceCheckboxes, SpareCheckboxesHideUntilTheUnlockSceneShowsThemAll) {
    mines_test::MinesLayout layout;
    layout.levelsPerMine = {3, 3};
    {
        // The first rig lives in its own scope and is destroyed before the second is built. It
        // starts with the mine already open, where no unlock scene runs and the spare checkbox
        // stays hidden.
        EntrancesRig rig(layout);
        rig.Start(0, 1, 1);
        EXPECT_EQ(EntrancesRig::CheckboxesActive(rig.Entrance(0)), 3);
    }
    EntrancesRig rig(layout);
    rig.Start();
    // The zone is dereferenced on the next line, so the test must stop here if there is none.
    ASSERT_NE(rig.Entrance(0).GetUnlockZone(), nullptr);
    rig.Entrance(0).GetUnlockZone()->Unlock();
    rig.Seconds(5.f);
    EXPECT_TRUE(rig.Entrance(0).IsActiveEntrance());
    // The unlock scene turns on the whole row without regard to the number of levels, so four show
    // for a mine of three.
    EXPECT_EQ(EntrancesRig::CheckboxesActive(rig.Entrance(0)), 4);
}

} // namespace
