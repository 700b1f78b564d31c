/*
 * Drives the tutorial manager with steps that finish on command, and checks which of them it
 * prepares and runs, where it leaves the saved index and what it reports. A test builds a
 * TutorialRig, adds steps as children of the manager and then calls Setup, so the record, the
 * flags and the children have to be in place before that call. From there the manager calls
 * Prepare and Run on the steps, and a step's completion makes it advance. The counters in the
 * steps, the shared player record and the events file show the outcome.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/tutorial/TutorialArrow.h"
#include "game/tutorial/TutorialHint.h"
#include "game/tutorial/TutorialStepBase.h"
#include "TutorialRig.h"

using namespace Kestrova;

namespace {

// A step the test drives: it records its preparation and runs, completes at once when
// invalid, and otherwise when the test says so.
class ScriptedStep : public TutorialStepBase {
public:
    bool valid = true;
    // Returned by CheckTargets. Empty means the step is accepted; with a text, Setup logs it as an
    // error and passes over the step when it is current.
    std::string refusal;
    int prepares = 0;
    bool preparedComplete = false;
    int runs = 0;

    bool IsValid() const override { return valid; }
    void Prepare(bool isComplete) override {
        ++prepares;
        preparedComplete = isComplete;
    }
    void Run() override {
        ++runs;
        // An invalid step finishes inside its own Run, so the manager advances before this call
        // returns. That is how two invalid steps in a row are passed within one Setup.
        if (!IsValid()) CompleteTutorialStep();
    }
    std::string CheckTargets() const override { return refusal; }

    void Complete() { CompleteTutorialStep(); }
    // What a bought department does while it builds: the record counts the step as done.
    void CountAsDoneInRecord(PlayerDB& record) { ++record.tutorialIndex; }
    void ShowOn(engine::Transform& target, const std::string& hint) {
        ShowIndicators(target);
        SpawnHint(hint);
    }
};

// One row of the table. childActive and valid run in parallel, one entry per child, so they need
// the same length. expectedCurrent and expectedEvents are compared only in rows where the tutorial
// is not complete, so a -1 is never used as an index.
struct ManagerCase {
    const char* name;
    int savedIndex;
    std::vector<bool> childActive;
    std::vector<bool> valid;
    int expectedIndex;     // after Setup
    int expectedCurrent;   // child index of the running step, -1 for none
    bool expectedComplete; // tutorial done (manager removed)
    int expectedEvents;    // analytics lines
};

class ManagerTable : public ::testing::TestWithParam<ManagerCase> {};

TEST_P(ManagerTable, PreparesAndRunsTheSavedStep) {
    const ManagerCase& c = GetParam();
    TutorialRig rig;
    rig.record->tutorialIndex = c.savedIndex;
    std::vector<ScriptedStep*> steps;
    for (std::size_t i = 0; i < c.childActive.size(); ++i) {
        ScriptedStep& step = rig.AddStep<ScriptedStep>("Step" + std::to_string(i));
        step.valid = c.valid[i];
        step.GetGameObject().SetActive(c.childActive[i]);
        steps.push_back(&step);
    }
    rig.manager->Setup();
    rig.t.Frames(1);

    EXPECT_EQ(rig.record->tutorialIndex, c.expectedIndex);
    EXPECT_EQ(rig.record->isTutorialComplete, c.expectedComplete);
    EXPECT_EQ(rig.t.world.GetScene().Find("Tutorial") == nullptr, c.expectedComplete);
    // The steps are children of the Tutorial object, which is gone in a completed row, so their
    // pointers must not be read past this point.
    if (c.expectedComplete) return;
    // Steps are counted among active children only; those before the saved index are prepared as complete.
    int stepIndex = 0;
    // `i` counts children and stepIndex counts active ones. In InactiveChildTakesNoIndex child 2
    // is step 1, so a saved index of 1 makes it the current step.
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (!c.childActive[i]) {
            EXPECT_EQ(steps[i]->prepares, 0) << i;
            continue;
        }
        EXPECT_EQ(steps[i]->prepares, 1) << i;
        EXPECT_EQ(steps[i]->preparedComplete, stepIndex < c.savedIndex) << i;
        // The steps from the saved index up to the final one have run, once each. Saved 0 and
        // final 2 cover all three steps, the two skipped ones included; saved 2 and final 2 cover
        // just the last.
        const bool ran = stepIndex >= c.savedIndex && stepIndex <= c.expectedIndex;
        EXPECT_EQ(steps[i]->runs, ran ? 1 : 0) << i;
        ++stepIndex;
    }
    EXPECT_EQ(rig.manager->CurrentStep(), steps[c.expectedCurrent]);
    const std::string events = rig.Events();
    // An event takes one line, so the newlines count the events: two skipped steps leave two.
    EXPECT_EQ(static_cast<int>(std::count(events.begin(), events.end(), '\n')), c.expectedEvents) << events;
}

INSTANTIATE_TEST_SUITE_P(
    Tutorial, ManagerTable,
    ::testing::Values(ManagerCase{"FreshStart", 0, {true, true, true}, {true, true, true}, 0, 0, false, 0},
                      ManagerCase{"ResumeAtSavedStep", 2, {true, true, true}, {true, true, true}, 2, 2, false, 0},
                      ManagerCase{"InactiveChildTakesNoIndex", 1, {true, false, true}, {true, true, true}, 1, 2, false, 0},
                      ManagerCase{"InvalidStepsSkippedInOneCall", 0, {true, true, true}, {false, false, true}, 2, 2, false, 2},
                      ManagerCase{"SavedIndexPastTheEnd", 3, {true, true, true}, {true, true, true}, 3, -1, true, 0},
                      ManagerCase{"NoSteps", 0, {}, {}, 0, -1, true, 0},
                      ManagerCase{"OnlyInactiveChildren", 0, {false}, {true}, 0, -1, true, 0}),
    [](const ::testing::TestParamInfo<ManagerCase>& info) { return std::string(info.param.name); });

TEST(TutorialManager, AdvancesReportsAndEndsWithNothingLeftOnScreen) {
    TutorialRig rig;
    ScriptedStep& first = rig.AddStep<ScriptedStep>("FirstMine");
    ScriptedStep& second = rig.AddStep<ScriptedStep>("FirstTruck");
    engine::GameObject& target = rig.t.world.GetScene().CreateObject("Target");
    rig.manager->Setup();

    first.ShowOn(target.GetTransform(), "Walk over here");
    first.Complete();
    EXPECT_EQ(rig.record->tutorialIndex, 1);
    EXPECT_EQ(second.runs, 1);
    // The second step is running by now, so if this late completion still counted, the index would
    // go from 1 to 2 and end the tutorial.
    first.Complete(); // no longer listened to
    EXPECT_EQ(rig.record->tutorialIndex, 1);

    second.ShowOn(target.GetTransform(), "And here");
    rig.t.Frames(1);
    ASSERT_NE(second.Arrow(), nullptr);
    second.Complete();
    rig.t.Frames(1);
    EXPECT_EQ(rig.record->tutorialIndex, 2);
    EXPECT_TRUE(rig.record->isTutorialComplete);
    EXPECT_EQ(rig.t.world.GetScene().Find("Tutorial"), nullptr);
    EXPECT_EQ(target.GetTransform().ChildCount(), 0u) << "arrow and waypoint go with the tutorial";
    EXPECT_EQ(rig.canvas->GetTransform().ChildCount(), 0u) << "the hint goes with the tutorial";
    // The step_id is the step's index plus one, and the text is compared byte for byte, including
    // the comma before the closing brace.
    EXPECT_EQ(rig.Events(), "mine_unlocked\t{\"step_id\":\"1\", \"step_name\":\"FirstMine\", }\n"
                            "mine_unlocked\t{\"step_id\":\"2\", \"step_name\":\"FirstTruck\", }\n");
}

// The index moves only forward: to the next step when a step counts itself done early, and
// not again (nor back, nor past the next step) when that step then completes.
TEST(TutorialManager, AStepCountedAsDoneEarlyMovesTheIndexOnce) {
    TutorialRig rig;
    ScriptedStep& building = rig.AddStep<ScriptedStep>("BuyIngotDepartment");
    ScriptedStep& next = rig.AddStep<ScriptedStep>("FeedFurnace");
    // A third step keeps the tutorial going when the second completes, so the final index of 2 is
    // not also the end.
    rig.AddStep<ScriptedStep>("Last");
    rig.manager->Setup();

    building.CountAsDoneInRecord(*rig.record);
    EXPECT_EQ(rig.record->tutorialIndex, 1);
    EXPECT_EQ(rig.manager->CurrentStep(), &building) << "still building";
    // The record already stands at 1, the index of the next step. Completing must start that step
    // without adding one more, which would give 2 and pass over FeedFurnace.
    building.Complete();
    EXPECT_EQ(rig.record->tutorialIndex, 1);
    EXPECT_EQ(rig.manager->CurrentStep(), &next);
    EXPECT_EQ(next.runs, 1);
    next.Complete();
    EXPECT_EQ(rig.record->tutorialIndex, 2);
    // Counting early does not shift the report: the first step is still written as 1 although the
    // record had moved on before it completed.
    EXPECT_EQ(rig.Events(), "mine_unlocked\t{\"step_id\":\"1\", \"step_name\":\"BuyIngotDepartment\", }\n"
                            "mine_unlocked\t{\"step_id\":\"2\", \"step_name\":\"FeedFurnace\", }\n");
}

TEST(TutorialManager, SwitchedOffDoesNothing) {
    TutorialRig rig;
    // A nonzero index shows that a switched-off manager leaves the saved progress alone instead of
    // resetting it.
    rig.record->tutorialIndex = 1;
    ScriptedStep& step = rig.AddStep<ScriptedStep>("Step");
    rig.manager->isActiveTutorial = false;
    rig.manager->Setup();
    rig.t.Frames(1);
    EXPECT_EQ(step.prepares + step.runs, 0);
    EXPECT_EQ(rig.record->tutorialIndex, 1);
    EXPECT_FALSE(rig.record->isTutorialComplete);
    EXPECT_NE(rig.t.world.GetScene().Find("Tutorial"), nullptr);
}

TEST(TutorialManager, RestartResumesAtTheSavedStep) {
    GameTestWorld::DataFolder folder;
    int savedIndex = 0;
    {
        // This rig lives only inside the block, so the first world is gone before the second one
        // opens the same folder.
        TutorialRig rig(folder);
        for (const char* name : {"A", "B", "C"}) rig.AddStep<ScriptedStep>(name);
        rig.manager->Setup();
        static_cast<ScriptedStep*>(rig.manager->CurrentStep())->Complete();
        savedIndex = rig.record->tutorialIndex;
    }
    TutorialRig restarted(folder);
    // The rig creates a fresh player record, so the index is carried over by hand; it has to be
    // set before Setup reads it.
    restarted.record->tutorialIndex = savedIndex;
    ScriptedStep& a = restarted.AddStep<ScriptedStep>("A");
    ScriptedStep& b = restarted.AddStep<ScriptedStep>("B");
    restarted.AddStep<ScriptedStep>("C");
    restarted.manager->Setup();
    EXPECT_TRUE(a.preparedComplete);
    EXPECT_FALSE(b.preparedComplete);
    EXPECT_EQ(a.runs, 0);
    EXPECT_EQ(b.runs, 1);
}

TEST(TutorialManager, RefusedStepIsNamedAndSkippedWhenCurrent) {
    TutorialRig rig;
    ScriptedStep& broken = rig.AddStep<ScriptedStep>("FirstTruck");
    broken.refusal = "targetSalesDepartment is not set";
    ScriptedStep& next = rig.AddStep<ScriptedStep>("Next");
    // The capture has to exist before Setup, which is where the refusal is logged.
    engine::LogCapture log;
    rig.manager->Setup();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "FirstTruck"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "targetSalesDepartment is not set"));
    // A refused step never runs, unlike an invalid one, which runs and completes itself. The index
    // still goes from 0 to 1.
    EXPECT_EQ(broken.runs, 0);
    EXPECT_EQ(next.runs, 1);
    EXPECT_EQ(rig.record->tutorialIndex, 1);
}

} // namespace
