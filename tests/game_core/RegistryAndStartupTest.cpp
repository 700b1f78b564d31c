/*
 * Checks the Mediator, which finds components by type, and the start-up sequence of Level, which
 * runs numbered steps and two save hooks. The tests swap steps for small recorders, run frames,
 * and compare what ran with the expected order. Mediator::Instance depends on the current world,
 * so the lifetime of each GameTestWorld matters here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Level.h"
#include "game/core/Mediator.h"
#include "game/localdb/LocalDB.h"
#include "GameTestWorld.h"

using namespace Kestrova;

namespace {

// The pair shares a base so that a lookup by ServiceBase can show that a registered Service is not
// found through it.
struct ServiceBase : engine::Component {};
struct Service : ServiceBase {};

} // namespace

TEST(Mediator, AddReplacesAndGetFindsOnlyTheExactType) {
    GameTestWorld t;
    auto& first = t.Add<Service>("First");
    auto& second = t.Add<Service>("Second");
    Mediator* mediator = Mediator::Instance();
    ASSERT_EQ(mediator, t.mediator);
    // Putting a component into the scene does not register it. That takes an explicit Add.
    EXPECT_EQ(mediator->Get<Service>(), nullptr);
    mediator->Add<Service>(&first);
    mediator->Add<Service>(&second);
    EXPECT_EQ(mediator->Get<Service>(), &second);
    EXPECT_EQ(mediator->Get<ServiceBase>(), nullptr);

    t.world.GetScene().Destroy(second.GetGameObject());
    t.Frames(1);
    EXPECT_EQ(mediator->Get<Service>(), nullptr); // the entry stays but holds nothing
}

TEST(Mediator, InstanceFollowsTheCurrentScene) {
    {
        GameTestWorld t;
        EXPECT_EQ(Mediator::Instance(), t.mediator);
    }
    // The first world has ended with its block, and this one has no mediator, so a pointer kept
    // from before would show up here.
    engine::World empty;
    EXPECT_EQ(Mediator::Instance(), nullptr);
}

TEST(Level, RunsEveryStepOnceInTheFixedOrder) {
    GameTestWorld t;
    auto& level = t.Add<Level>("Level");
    EXPECT_EQ(t.mediator->Get<Level>(), &level);

    std::vector<int> ran;
    int frameRateWhenLoading = -1;
    for (int i = 0; i < kLevelStartupStepCount; ++i) {
        const auto step = static_cast<LevelStartupStep>(i);
        // i is captured by value, because a reference would dangle once the loop is over and the
        // steps run later, during the frames.
        level.Sequence().Set(step, [&ran, i](Level&) { ran.push_back(i); });
    }
    // Set replaces the recorder from the loop, so this one has to add its own number, 0, or the
    // order check would miss it.
    level.Sequence().Set(LevelStartupStep::VSyncOff, [&](Level& l) {
        ran.push_back(0);
        l.GetWorld().GetTime().vSyncCount = 0;
    });
    level.Sequence().Set(LevelStartupStep::TargetFrameRate, [&](Level& l) {
        ran.push_back(1);
        l.GetWorld().GetTime().targetFrameRate = 60;
    });
    level.Sequence().Set(LevelStartupStep::LocalDBInitData, [&](Level& l) {
        ran.push_back(2);
        frameRateWhenLoading = l.GetWorld().GetTime().targetFrameRate;
    });
    // A cleared step is skipped without stopping the ones after it, so expected leaves out just
    // this number.
    level.Sequence().Clear(LevelStartupStep::ScreensManagerSetup); // a step whose component is absent

    // More than one frame, so a step that ran again on a later frame would appear twice in ran.
    t.Frames(3);
    std::vector<int> expected;
    for (int i = 0; i < kLevelStartupStepCount; ++i)
        if (i != static_cast<int>(LevelStartupStep::ScreensManagerSetup)) expected.push_back(i);
    EXPECT_EQ(ran, expected);
    // Starts at -1 and is read inside the load step, so 60 proves that the frame rate was set
    // before the record was loaded.
    EXPECT_EQ(frameRateWhenLoading, 60);
    EXPECT_EQ(t.world.GetTime().vSyncCount, 0);
}

// Sets no steps itself, so the results come from those Level brings along.
TEST(Level, CoreStepsApplyTheFrameSettingsAndLoadThePlayerRecord) {
    GameTestWorld t;
    auto& localDB = t.Add<LocalDB>("LocalDB");
    auto& level = t.Add<Level>("Level");
    level.localDB = &localDB;
    t.Frames(1);
    EXPECT_EQ(t.world.GetTime().vSyncCount, 0);
    EXPECT_EQ(t.world.GetTime().targetFrameRate, 60);
    EXPECT_TRUE(localDB.IsInitialize());
    EXPECT_NE(t.mediator->Get<PlayerDB>(), nullptr);
}

TEST(Level, SaveHooksRunWhenTheShopControllerProvidesThem) {
    GameTestWorld t;
    auto& level = t.Add<Level>("Level");
    // Called while no hook is set, so an empty hook has to be skipped.
    level.PrepareSave(); // nothing there yet: nothing happens
    std::vector<std::string> calls;
    level.Sequence().prepareSave = [&](Level&) { calls.push_back("prepare"); };
    level.Sequence().resetCacheSave = [&](Level&) { calls.push_back("reset"); };
    level.PrepareSave();
    level.ResetCacheSave();
    EXPECT_EQ(calls, (std::vector<std::string>{"prepare", "reset"}));
}
