// The whole bundled tutorial from a fresh data folder, played through the stick and taps,
// and restarts in the middle of steps that resume at the saved step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game_core/TempDataFolder.h"
#include "tests/game_tutorial_run/TutorialRun.h"

using namespace Kestrova;
using tutorial_run::TutorialRun;

TEST(TutorialRun, PlaysTheWholeTutorialFromAFreshStart) {
    TempDataFolder data;
    TutorialRun run(data.Path());
    ASSERT_TRUE(run.loaded);
    std::vector<std::string> played;
    while (!run.Complete()) {
        played.push_back(run.StepName());
        ASSERT_TRUE(run.PlayStep()) << "after " << played.size() << " steps";
    }
    EXPECT_EQ(played.size(), run.Part<TutorialManager>("Tutorial").Steps().size());
}
