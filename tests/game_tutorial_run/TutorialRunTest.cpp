// The bundled tutorial from a fresh data folder, played through the stick and taps, with
// restarts in the middle of steps that resume at the saved step.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/managers/WorkersManager.h"
#include "tests/game_core/TempDataFolder.h"
#include "tests/game_tutorial_run/TutorialRun.h"

using namespace Kestrova;
using tutorial_run::TutorialRun;

namespace {

// Plays into `step` for a while, pauses (which saves) and starts again on the same folder.
void RestartInside(std::unique_ptr<TutorialRun>& run, const std::filesystem::path& data, const std::string& step) {
    ASSERT_TRUE(run->PlayUntilStep(step));
    run->Frames(120);
    ASSERT_EQ(run->StepName(), step) << "the step is still going";
    const int index = run->StepIndex();
    run->world->SetPaused(true);
    run.reset();
    run = std::make_unique<TutorialRun>(data);
    ASSERT_TRUE(run->loaded);
    EXPECT_EQ(run->StepIndex(), index);
    EXPECT_EQ(run->StepName(), step) << "resumed at the saved step";
    EXPECT_TRUE(run->FramesUntil([&] { return run->IndicatorsLeft() > 0; }, 600)) << step << " shows the way again";
}

} // namespace

TEST(TutorialRun, PlaysFromAFreshStartToTheEndResumingAfterRestarts) {
    TempDataFolder data;
    auto run = std::make_unique<TutorialRun>(data.Path());
    ASSERT_TRUE(run->loaded);
    for (const char* step : {"FirstTruck", "SaveForIngots", "FeedFurnace", "FirstPlayerUpgrade"}) {
        RestartInside(run, data.Path(), step);
        if (HasFatalFailure()) return;
    }
    while (!run->Complete()) ASSERT_TRUE(run->PlayStep());
    run->Frames(2);
    EXPECT_TRUE(run->Part<SalesDepartment>("Shop/Departments/GemDepartment").IsActive());
    EXPECT_EQ(run->Shop().GetCurrentScore(), 4) << "the ingot and gem departments and both stands";
    EXPECT_EQ(run->Record().upgradesLevelsData.At("Player_Speed"), 1);
    EXPECT_EQ(Mediator::Instance()->Get<WorkersManager>()->GetWorkersAmount(), 1);
    EXPECT_EQ(run->IndicatorsLeft(), 0) << "nothing of the tutorial stays on screen";
}
