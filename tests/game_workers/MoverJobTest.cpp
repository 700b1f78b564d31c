// A mover's job loop on the bundled yard's zones: it takes a job, walks, loads what its
// stack can take, delivers, and never hangs on a stack without free slots, a destination
// that fills up, or a destination it cannot walk to.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>

#include "engine/core/Scene.h"
#include "game/managers/ResourcesManager.h"
#include "game/productions/Resource.h"
#include "tests/game_workers/WorkersYard.h"

using namespace Kestrova;

namespace {

// 40 seconds at 60 frames each. The limit turns a mover that hangs into a failed test instead of
// an endless one.
constexpr int kJobFrameLimit = 60 * 40;

// Height is left out, so a difference in pivot heights does not count as distance.
float GroundDistance(const engine::Vec3& a, const engine::Vec3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

// Puts `count` items straight into the mover's stack, as if it had loaded them.
void FillStack(Mover& mover, ResourceType type, ResourceGradeType grade, int count) {
    auto& resources = *Mediator::Instance()->Get<ResourcesManager>();
    Backpack& stack = *mover.GetBackpack();
    // Each item is accepted and completed before the next one is fetched, so no item is left half
    // way into the stack.
    for (int i = 0; i < count; ++i) {
        Resource* item = resources.GetResource(type, grade);
        // Leaves only this helper, not the calling test, so the stack may then hold fewer items
        // than asked for.
        ASSERT_NE(item, nullptr);
        item->GetTransform().SetParent(&stack.GetResourceRoot(), false);
        stack.AcceptResource(*item);
        stack.CompleteAcceptResource();
    }
}

} // namespace

// Five ores and a capacity of 3: the job plans 3, leaves 2 at the source, and empties the stack at
// the truck.
TEST(MoverJob, LoadsAtTheSourceReservesThereAndDeliversToTheTruck) {
    WorkersYard yard;
    yard.Start({.cleanedOre = 5});
    ResourcesZone& source = yard.game->GrinderOreOutput();
    Mover& mover = yard.Hire();
    ASSERT_EQ(mover.Capacity(), 3); // level-0 staff hand capacity
    EXPECT_FLOAT_EQ(mover.Agent()->Speed(), 3.5f);

    // Two seconds, well beyond the half second a new hire waits.
    ASSERT_TRUE(yard.FramesUntil([&] { return mover.TargetData() != nullptr; }, 120));
    EXPECT_EQ(mover.TargetData()->routeId, "CleanOreToOreTruck");
    // While the job still has to load, it points at its source; that link is the reservation.
    EXPECT_EQ(mover.TargetData()->fromResourcesZone.Get(), &source);
    EXPECT_EQ(mover.TargetData()->targetResourcesAmount, 3);

    ASSERT_TRUE(yard.FramesUntil([&] { return mover.CurrentStep() == Mover::Step::WalkingToDestination; }, kJobFrameLimit));
    EXPECT_EQ(mover.TargetData()->fromResourcesZone.Get(), nullptr) << "the source is released once loading ends";
    // The step changes before the last items have arrived, so the stack is counted only after this
    // pause.
    yard.game->Frames(30); // the last items land in the stack
    EXPECT_EQ(mover.GetResourcesAmountInBackpack(), 3);
    EXPECT_EQ(source.GetResourcesAmount(), 2);

    ASSERT_TRUE(yard.FramesUntil([&] { return mover.CompletedJobs() == 1; }, kJobFrameLimit));
    EXPECT_EQ(mover.GetResourcesAmountInBackpack(), 0);
    EXPECT_LT(GroundDistance(mover.GetTransform().Position(), yard.Zone(kOreTradingZone).GetTransform().Position()), 1.5f)
        << "walked over to the trading zone";
}

// The mover arrives with 3 items, and the furnace is narrowed to one more than it holds at that
// moment. The job must still end, with the surplus kept.
TEST(MoverJob, ADestinationThatFillsWhileUnloadingLeavesTheRestInTheStack) {
    WorkersYard yard;
    yard.Start({.cleanedOre = 6, .ingotDepartment = true});
    ResourcesZone& furnace = yard.Zone(kFurnaceInput);
    Mover& mover = yard.Hire();
    ASSERT_TRUE(yard.FramesUntil([&] { return mover.TargetData() != nullptr; }, 120));
    ASSERT_EQ(mover.TargetData()->routeId, "CleanOreToFurnace");

    ASSERT_TRUE(yard.FramesUntil([&] { return mover.CurrentStep() == Mover::Step::Unloading; }, kJobFrameLimit));
    // Set only once unloading has begun, so the job was planned and walked with the old capacity.
    furnace.SetCapacity(furnace.GetContainsAmount() + 1);
    ASSERT_TRUE(yard.FramesUntil([&] { return mover.CompletedJobs() == 1; }, 600));
    const int kept = mover.GetResourcesAmountInBackpack();
    // One or two items may get in, depending on what was already on its way when the capacity
    // changed: 3 - 2 = 1 or 3 - 1 = 2 stay.
    EXPECT_GE(kept, 1);
    EXPECT_LE(kept, 2);

    // Waits for a job that has a source, that is, one that loads again and does not merely deliver
    // the leftovers.
    ASSERT_TRUE(yard.FramesUntil([&] { return mover.TargetData() && mover.TargetData()->fromResourcesZone; }, 600));
    EXPECT_LE(mover.TargetData()->targetResourcesAmount, 3) << "the next job still plans by capacity";
}

// The stack is full before the first job starts, so nothing can be loaded. The job still runs to
// its end and counts as completed: the source keeps its 4 ores and the stack its 3 rubies.
TEST(MoverJob, AStackWithoutFreeSlotsEndsLoadingAtOnceAndGoesOnToTheDestination) {
    WorkersYard yard;
    yard.Start({.cleanedOre = 4});
    ResourcesZone& source = yard.game->GrinderOreOutput();
    Mover& mover = yard.Hire();
    FillStack(mover, ResourceType::Ruby, ResourceGradeType::OreClean, mover.Capacity()); // nothing the ore truck takes

    ASSERT_TRUE(yard.FramesUntil([&] { return mover.CurrentStep() == Mover::Step::WalkingToDestination; }, kJobFrameLimit))
        << "the loading step never ended";
    EXPECT_EQ(mover.TargetData()->fromResourcesZone.Get(), nullptr);
    ASSERT_TRUE(yard.FramesUntil([&] { return mover.CompletedJobs() == 1; }, kJobFrameLimit));
    EXPECT_EQ(source.GetResourcesAmount(), 4);
    EXPECT_EQ(mover.GetResourcesAmountInBackpack(), 3);
}

// The furnace route scores higher; when its input cannot be walked to, the mover gives the
// job back and delivers what it loaded to the ore truck instead.
struct ImpossiblePath {
    const char* name;
    // Run by the test once the mover has its furnace job, so the route breaks under a job in
    // progress.
    std::function<void(WorkersYard&)> breakFurnace;
    // Googletest finds this function by its name and prints the case's name in place of the raw
    // bytes.
    friend void PrintTo(const ImpossiblePath& path, std::ostream* out) { *out << path.name; }
};

class MoverImpossiblePath : public ::testing::TestWithParam<ImpossiblePath> {};

TEST_P(MoverImpossiblePath, GivesTheJobBackAndTakesTheNextOne) {
    WorkersYard yard;
    yard.Start({.cleanedOre = 6, .ingotDepartment = true});
    Mover& mover = yard.Hire();
    ASSERT_TRUE(yard.FramesUntil([&] { return mover.TargetData() != nullptr; }, 120));
    ASSERT_EQ(mover.TargetData()->routeId, "CleanOreToFurnace");
    // Both asserts above come first: without the furnace job in hand, breaking the furnace would
    // prove nothing.
    GetParam().breakFurnace(yard);

    // The route is marked as refused for this mover, which keeps it from taking the same job again
    // straight away.
    ASSERT_TRUE(yard.FramesUntil([&] { return mover.RefusesRoute("CleanOreToFurnace"); }, kJobFrameLimit));
    std::string deliveredOn;
    ASSERT_TRUE(yard.FramesUntil(
        [&] {
            // Noted while unloading, because the job data may be gone or replaced by the time the
            // job counts as completed. A later unloading overwrites an earlier one.
            if (mover.CurrentStep() == Mover::Step::Unloading) deliveredOn = mover.TargetData()->routeId;
            return mover.CompletedJobs() == 1;
        },
        kJobFrameLimit));
    EXPECT_EQ(deliveredOn, "CleanOreToOreTruck");
    EXPECT_EQ(mover.GetResourcesAmountInBackpack(), 0);
}

// Two ways to lose the destination: the object is gone, or it still exists where no path leads.
// The last lambda uses the case name as the test name, so names must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, MoverImpossiblePath,
    ::testing::Values(ImpossiblePath{"DestinationDestroyed",
                                     [](WorkersYard& yard) { yard.game->world->GetScene().Destroy(yard.game->Object(kFurnaceInput)); }},
                      ImpossiblePath{"DestinationOffTheMesh",
                                     [](WorkersYard& yard) {
                                         // The zone stays alive and can still be looked up; at 40
                                         // units below zero it is out of walking reach.
                                         yard.game->Object(kFurnaceInput).GetTransform().SetPosition({13.f, -40.f, -8.f});
                                     }}),
    [](const auto& info) { return std::string(info.param.name); });
