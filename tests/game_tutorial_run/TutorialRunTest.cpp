// The bundled tutorial from a fresh data folder, played through the stick and taps, with
// restarts in the middle of steps that resume at the saved step.
#include <gtest/gtest.h>

#include <memory>
#include <string>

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
}

} // namespace

TEST(TutorialRun, PlaysFromAFreshStartToTheFirstMoverResumingAfterRestarts) {
    TempDataFolder data;
    auto run = std::make_unique<TutorialRun>(data.Path());
    ASSERT_TRUE(run->loaded);
    for (const char* step : {"FirstTruck", "SaveForIngots", "FeedFurnace", "FirstPlayerUpgrade"}) {
        RestartInside(run, data.Path(), step);
        if (HasFatalFailure()) return;
    }
    // The saving up for the first mover does not finish yet: the first mine closes before
    // the player has earned enough, so the run stops where that saving begins.
    ASSERT_TRUE(run->PlayUntilStep("SaveForMover"));
    EXPECT_TRUE(run->Part<SalesDepartment>("Shop/Departments/GemDepartment").IsActive());
    EXPECT_EQ(run->Shop().GetCurrentScore(), 4) << "the ingot and gem departments and both stands";
    EXPECT_EQ(run->Record().upgradesLevelsData.At("Player_Speed"), 1);
}
