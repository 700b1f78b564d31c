/*
 * Drives a mines controller through entering, leaving and completing levels, and compares three
 * views of the outcome: the progress record in the player data, the level that is built, and the
 * calls each entrance received. Saved progress and entrances are put in place before Setup, which
 * builds the level and gives the entrances their first calls from them. With entrances that take
 * no time a completion has ended when the call returns, so those tests check at once. With 500 ms
 * animations the record runs ahead of the built level, and frames must pass before the two agree
 * again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "game/localdb/PlayerDB.h"
#include "game/mining/mines/GrinderDummy.h"
#include "game/mining/shop/ShopController.h"
#include "tests/game_mining/MinesTestWorld.h"

using namespace Kestrova;
using mines_test::MinesLayout;
using mines_test::MinesTestWorld;

namespace {

// One row of the table: the share is destroyed / 4, compared with the target. The name becomes the
// suffix of the test's name, so it must be unique and made of letters, digits or underscores.
struct ShareCase {
    const char* name;
    int destroyed; // of 4 blocks
    float target;
    bool completes;
};

// The first two rows pin the comparison to "at least": 3 / 4 is exactly 0.75 in a float, and
// nextafter gives the smallest float above it, so the same three blocks reach one target and just
// miss the other. The other rows give shares of 0.5 and 1.
std::vector<ShareCase> ShareCases() {
    return {
        {"Equal", 3, 0.75f, true},
        {"JustBelow", 3, std::nextafter(0.75f, 1.f), false},
        {"Below", 2, 0.75f, false},
        {"Above", 4, 0.75f, true},
    };
}

// GoogleTest finds this by argument lookup, so it must stay in the namespace of ShareCase. Without
// it a failure would print the parameter as raw bytes.
void PrintTo(const ShareCase& c, std::ostream* os) { *os << c.name; }

class LeavingTheMine : public ::testing::TestWithParam<ShareCase> {};

} // namespace

TEST_P(LeavingTheMine, CompletesTheLevelOnlyWhenTheShareReachedTheTarget) {
    const ShareCase& c = GetParam();
    MinesLayout layout;
    // The target is written into the mine's template when the world is constructed, so it has to
    // be set before that.
    layout.target = c.target;
    MinesTestWorld w(layout);
    w.controller->Setup();
    w.controller->EnterMine();
    w.DestroyBlocks(c.destroyed);
    EXPECT_EQ(w.Record(), std::make_pair(0, 0)) << "reaching the share in the mine changes nothing";

    w.controller->ExitMine();
    EXPECT_EQ(w.Record(), std::make_pair(0, c.completes ? 1 : 0));
    // No frame is run in between: without entrances there is no animation to wait for, and the
    // next level is already built when ExitMine returns.
    EXPECT_EQ(w.controller->BuiltMineLevelIndex(), c.completes ? 1 : 0);
    EXPECT_FALSE(w.controller->CurrentMine()->GetGameObject().ActiveSelf()) << "the mine is hidden";
}

INSTANTIATE_TEST_SUITE_P(Table, LeavingTheMine, ::testing::ValuesIn(ShareCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MinesController, FirstLaunchOpensTheFirstEntranceAndLocksTheOthers) {
    MinesTestWorld w;
    // Entrances are added before Setup because the calls checked below are the ones Setup makes.
    auto entrances = w.AddEntrances();
    w.controller->Setup();

    // The whole list is compared, so an extra call or another order fails as well as a wrong
    // argument.
    EXPECT_EQ(entrances[0]->calls, (std::vector<std::string>{"Setup Mine 1 4", "UnLock 0 false"}));
    EXPECT_EQ(entrances[1]->calls, (std::vector<std::string>{"Setup Mine 2 4", "Lock"}));
    EXPECT_EQ(entrances[2]->calls, (std::vector<std::string>{"Setup Mine 3 4", "Lock"}));
    EXPECT_EQ(w.grinderShopPartMoves, 0) << "the grinder's shop part stays hidden until the first unlock";
    ASSERT_NE(w.controller->CurrentMine(), nullptr);
    EXPECT_EQ(w.controller->CurrentMine()->GetGameObject().Name(), "Mine1(Clone)");
    EXPECT_EQ(w.Level().GetGameObject().Name(), "Mine1_Level1(Clone)");
    ASSERT_EQ(w.grinderMinePoints.size(), 1u);
    EXPECT_EQ(w.grinderMinePoints[0]->GetGameObject().Name(), "GrinderPoint");
    // The place of the "Grinder" child in MineObject. The point handed over is an object of its
    // own, named "GrinderPoint", and not the marker.
    EXPECT_EQ(w.grinderMinePoints[0]->Position(), engine::Vec3(4.f, 0.f, -2.f));
    w.Frames(1);
    EXPECT_EQ(w.controller->CurrentMine()->GetComponentInChildren<GrinderDummy>(true), nullptr) << "the marker is gone";
}

// The second mine reached but not yet unlocked: the grinder's shop part waits beside the
// first entrance.
TEST(MinesController, LockedCurrentMineKeepsTheGrinderAtThePreviousEntrance) {
    // The mine index is 1 in both cases. With one mine unlocked the second is reached but still
    // closed; with two it is open, which shows as the second argument of UnLock.
    const struct {
        int unlockedMines;
        const char* secondEntrance;
        int shopPartMoves;
    } cases[] = {{1, "UnLock 0 false", 1}, {2, "UnLock 0 true", 0}}; // an open entrance places it itself
    for (const auto& c : cases) {
        MinesTestWorld w;
        auto entrances = w.AddEntrances();
        w.playerDB->currentMineIndex = 1;
        w.playerDB->currentUnlockedMinesAmount = c.unlockedMines;
        w.controller->Setup();
        // Setup first calls each entrance's own Setup, so the last entry tells the state it was
        // left in.
        EXPECT_EQ(entrances[0]->calls.back(), "Complete");
        EXPECT_EQ(entrances[1]->calls.back(), c.secondEntrance);
        EXPECT_EQ(entrances[2]->calls.back(), "Lock");
        EXPECT_EQ(w.grinderShopPartMoves, c.shopPartMoves) << c.unlockedMines;
    }
}

// Three mines of four levels: (0, 0) ... (2, 3), then random levels of the last mine, each
// played on to its last level.
TEST(MinesController, ProgressionWalksEveryLevelThenEndlessLevelsOfTheLastMine) {
    MinesTestWorld w;
    auto entrances = w.AddEntrances();
    w.controller->Setup();
    // The running number splits into mine and level: 5 gives mine 5 / 4 = 1 and level 5 % 4 = 1.
    // The twelfth completion, from (2, 3), finishes the last mine.
    for (int total = 0; total < 12; ++total) {
        EXPECT_EQ(w.Record(), std::make_pair(total / 4, total % 4));
        EXPECT_EQ(w.controller->GetTotalLevel(), total);
        EXPECT_EQ(w.controller->BuiltMineIndex(), total / 4);
        EXPECT_EQ(w.controller->BuiltMineLevelIndex(), total % 4);
        w.controller->ImmediateGoToNextMineLevel();
    }
    EXPECT_EQ(entrances[2]->calls.back(), "UnlockImmediate") << "the last entrance opens at once with its own name";
    EXPECT_EQ(std::count(entrances[2]->calls.begin(), entrances[2]->calls.end(), "UnLock 0 false"), 1)
        << "no UnLock after the last mine, only the one that opened it";

    std::set<int> startLevels;
    for (int round = 0; round < 12; ++round) {
        // The completion of level 3 draws the next start, so it is read anew each round. A start
        // of 2 plays levels 2 and 3, with totals 10 and 11.
        const int start = w.Record().second;
        EXPECT_EQ(w.Record().first, 2);
        startLevels.insert(start);
        for (int level = start; level < 4; ++level) {
            EXPECT_EQ(w.Record(), std::make_pair(2, level));
            EXPECT_GE(w.controller->GetTotalLevel(), 8);
            EXPECT_LE(w.controller->GetTotalLevel(), 11);
            w.controller->ImmediateGoToNextMineLevel();
        }
    }
    EXPECT_GT(startLevels.size(), 1u) << "endless levels start at random";
}

TEST(MinesController, TotalLevelIsLevelPlusFourTimesMineWhateverTheLevelCounts) {
    MinesLayout layout;
    // Uneven counts tell the formula from a sum of real levels: mine 1, level 2 gives 2 + 4 * 1 =
    // 6, whereas adding the two levels of the first mine would give 4.
    layout.levelsPerMine = {2, 3, 5};
    MinesTestWorld w(layout);
    w.playerDB->currentMineIndex = 1;
    w.playerDB->currentMineLevelIndex = 2;
    w.controller->Setup();
    EXPECT_EQ(w.controller->GetTotalLevel(), 6);

    ShopController& shop = w.Add<ShopController>("ShopController");
    EXPECT_EQ(shop.TotalMineLevel(), 6) << "the truck orders and analytics read it through the shop controller";
}

// Levels of equal size share their block ids. A completed level's health must not carry
// over: the record is cleared the moment the level index rises, so a save taken while the
// entrance animates holds the new level with no blocks or pieces of the old one.
TEST(MinesController, NextLevelOfEqualSizeStartsWholeAndTheSaveDuringTheAnimationIsClean) {
    MinesTestWorld w;
    // The 500 ms keep the completion open after ExitMine has returned, so the record can be
    // checked in the middle of it.
    auto entrances = w.AddEntrances(500);
    w.controller->Setup();
    w.controller->EnterMine();
    // Three of four blocks make 0.75, which is the default target, so leaving completes the level.
    w.DestroyBlocks(3);
    // The fourth block is damaged but stands, with 2 - 0.5 = 1.5 left. The next level has a block
    // with the same id, 3, so a health record left behind would show there.
    w.Level().Blocks()[3]->Mine(0.5f, *w.miner);
    w.playerDB->minedResourcesData.Add(77, {ResourceType::Copper, {1.f, 0.f, 1.f}});

    w.controller->ExitMine();
    ASSERT_TRUE(w.controller->IsCompletingLevel());
    EXPECT_EQ(w.Record(), std::make_pair(0, 1));
    EXPECT_EQ(w.playerDB->blockHealthData.Count(), 0u);
    EXPECT_EQ(w.playerDB->minedResourcesData.Count(), 0u);

    w.Frames(40);
    ASSERT_FALSE(w.controller->IsCompletingLevel());
    EXPECT_EQ(w.controller->BuiltMineLevelIndex(), 1);
    EXPECT_EQ(w.Level().DestructedProgress(), 0.f);
    ASSERT_EQ(w.Level().Blocks().size(), 4u);
    for (const auto& block : w.Level().Blocks()) {
        ASSERT_TRUE(block);
        EXPECT_EQ(block->CurrentHealth(), block->DefaultHealth()) << "block " << block->Id();
    }
    // Four again, not zero: the new level has entered its own blocks in the record.
    EXPECT_EQ(w.playerDB->blockHealthData.Count(), 4u);
}

TEST(MinesController, ASecondCompletionWhileOneRunsDoesNotSkipALevel) {
    MinesTestWorld w;
    w.AddEntrances(500);
    w.controller->Setup();
    w.controller->ImmediateGoToNextMineLevel();
    w.Frames(5);
    // Comes five frames into the 500 ms animation. It is dropped, not queued: after 60 more frames
    // the record still stands at (0, 1).
    w.controller->ImmediateGoToNextMineLevel();
    w.Frames(60);
    EXPECT_EQ(w.Record(), std::make_pair(0, 1));
    EXPECT_EQ(w.controller->BuiltMineLevelIndex(), 1);

    w.controller->ImmediateGoToNextMineLevel();
    w.Frames(60);
    EXPECT_EQ(w.Record(), std::make_pair(0, 2)) << "once it has finished the next one runs";
}

// A restart in the middle of a level builds the same level with its blocks as they were.
TEST(MinesController, RestartInTheMiddleOfALevelKeepsItsHealthAndShare) {
    // Declared outside the inner scope so that it outlives the first world. This copy is all that
    // passes from one run to the next.
    PlayerDB saved;
    {
        MinesTestWorld w;
        w.controller->Setup();
        // Destroys block 0, a share of 1 / 4 = 0.25. Block 1 then drops to 2 - 0.5 = 1.5, and
        // block 2 stays untouched as the control.
        w.DestroyBlocks(1);
        w.Level().Blocks()[1]->Mine(0.5f, *w.miner);
        saved = *w.playerDB;
    }
    MinesTestWorld w;
    *w.playerDB = saved;
    // The saved data is copied in before Setup, which reads it to choose the level and restore the
    // blocks.
    w.controller->Setup();
    EXPECT_EQ(w.Record(), std::make_pair(0, 0));
    EXPECT_FLOAT_EQ(w.Level().DestructedProgress(), 0.25f);
    EXPECT_FLOAT_EQ(w.Level().Blocks()[1]->CurrentHealth(), 1.5f);
    EXPECT_FLOAT_EQ(w.Level().Blocks()[2]->CurrentHealth(), 2.f);
}

// The last level of a mine: a save taken while its entrance plays the completion already
// holds the next mine, so a restart from it does not play the finished mine again.
TEST(MinesController, SaveDuringAMineCompletionRestartsInTheNextMine) {
    PlayerDB savedDuringAnimation;
    {
        MinesTestWorld w;
        auto entrances = w.AddEntrances(500);
        w.playerDB->currentUnlockedMinesAmount = 1;
        // Level 3 is the last of the first mine, so completing it plays two animations in turn,
        // the level's and then the mine's.
        w.playerDB->currentMineLevelIndex = 3;
        w.controller->Setup();
        w.controller->ImmediateGoToNextMineLevel();
        w.Frames(40); // the level's tick is done, the mine's completion plays
        ASSERT_EQ(entrances[0]->calls.back(), "CompleteAnimation");
        EXPECT_EQ(w.Record(), std::make_pair(1, 0));
        EXPECT_EQ(w.controller->BuiltMineIndex(), 0) << "the finished mine stays until the animation has played";
        savedDuringAnimation = *w.playerDB;
        // These frames run out the second animation; after that the built mine catches up with the
        // record.
        w.Frames(40);
        EXPECT_EQ(entrances[1]->calls.back(), "UnLock 0 false") << "the next entrance shows its unlock zone";
        EXPECT_EQ(w.controller->BuiltMineIndex(), 1);
    }
    MinesTestWorld w;
    auto entrances = w.AddEntrances();
    *w.playerDB = savedDuringAnimation;
    w.controller->Setup();
    EXPECT_EQ(w.controller->BuiltMineIndex(), 1);
    EXPECT_EQ(w.controller->BuiltMineLevelIndex(), 0);
    EXPECT_EQ(entrances[0]->calls.back(), "Complete");
    // The save still counts one unlocked mine, so the second entrance comes back with its unlock
    // zone and not open.
    EXPECT_EQ(entrances[1]->calls.back(), "UnLock 0 false");
}
