// Fabricators: the speed step, the working time on the fixed step, one item at a time, a full
// output zone, the product booked in the save while it is worked, the belt and the press.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/productions/Resource.h"
#include "game/productions/ResourcesZone.h"
#include "game/productions/fabricators/Conveyor.h"
#include "game/productions/fabricators/FabricatorAnimatorEventsListener.h"
#include "tests/game_fabricators/FabricatorTestWorld.h"

using namespace fabricator_test;
using Kestrova::Fabricator;
using Kestrova::GemFabricator;
using Kestrova::IngotFabricator;
using Kestrova::Resource;
using Kestrova::ResourcesZone;

namespace {

// Length of one frame; a frame count from FramesUntil times this gives seconds.
constexpr float kDt = carry_test::CarryTestWorld::kDt;

// Narrower than IsRecycling, which is already true during the intake and stays true until the
// product's jump has ended. The press is asked through the same parameter.
bool IsWorking(const Fabricator& machine) { return machine.GetAnimator()->GetBool(IngotFabricator::IsWorking); }

// Emptied first, so that a save left by an earlier run cannot pass for this run's; each test needs
// a name of its own.
std::filesystem::path FreshFolder(const char* name) {
    const auto folder = std::filesystem::temp_directory_path() / "kestrova-fabricator-tests" / name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

} // namespace

TEST(Fabricator, BundledMachinesLoadWithoutErrors) {
    FabricatorTestWorld w;
    EXPECT_TRUE(w.loaded.loaded);
    EXPECT_EQ(w.loaded.errors, 0);
    ASSERT_NE(w.furnace, nullptr);
    ASSERT_NE(w.press, nullptr);
    EXPECT_EQ(w.Furnace().RecyclingResourcesZone()->GetCapacity(), ResourcesZone::kUnlimitedCapacity);
    EXPECT_EQ(w.Furnace().OutputResourcesZone()->GetCapacity(), 12);
    EXPECT_EQ(w.Furnace().RecyclingResourcesZone()->Id(), "Furnace_InputZone");
    EXPECT_EQ(w.Press().OutputResourcesZone()->Id(), "GemPress_OutputZone");
}

TEST(Fabricator, SpeedGrowsOnlyByWholeStepsOfWaitingItems) {
    // The furnace: 3 s a item, 0.5 faster per 5 waiting items.
    struct Case {
        int waiting;
        float coefficient;
    };
    // The counts lie on both sides of a step. 14 waiting hold two whole steps of 5, so the speed
    // is 1 + 2 * 0.5 = 2 and the work takes 3 / 2 = 1.5 s; the 4 left over add nothing.
    for (const Case c : {Case{0, 1.f}, Case{4, 1.f}, Case{5, 1.5f}, Case{9, 1.5f}, Case{10, 2.f}, Case{14, 2.f}}) {
        FabricatorTestWorld w;
        ResourcesZone& input = *w.Furnace().RecyclingResourcesZone();
        // Items go straight into the zone and stay there. Feed would let the machine take one at
        // once, so five given would count as four.
        for (int i = 0; i < c.waiting; ++i) input.AddResource(*w.carry.Take(ResourceType::Copper, ResourceGradeType::OreClean));
        EXPECT_FLOAT_EQ(w.Furnace().GetCurrentSpeedCoefficient(), c.coefficient) << c.waiting << " waiting";
        EXPECT_FLOAT_EQ(w.Furnace().GetTargetWorkingDuration(), 3.f / c.coefficient) << c.waiting << " waiting";
    }
}

TEST(Fabricator, WorksEachItemForTheTimeOfTheStockWaitingWhenItsWorkBegins) {
    // Given items minus the one on the machine wait in the input zone while it works.
    struct Case {
        int given;
        float seconds;
    };
    // 6 given leave 5 waiting, one step, so 3 / 1.5 = 2 s; 11 given leave 10, two steps, so 3 / 2
    // = 1.5 s.
    for (const Case c : {Case{1, 3.f}, Case{6, 2.f}, Case{11, 1.5f}}) {
        FabricatorTestWorld w;
        IngotFabricator& furnace = w.Furnace();
        w.Feed(furnace, ResourceType::Copper, c.given);
        // True before any frame has run: the machine takes its first item within Feed itself.
        EXPECT_TRUE(furnace.IsRecycling());
        EXPECT_EQ(furnace.RecyclingResourcesZone()->GetContainsAmount(), c.given - 1);
        const int intake = w.FramesUntil([&] { return IsWorking(furnace); });
        EXPECT_NEAR(intake * kDt, 0.75f, 2 * kDt) << "jump 0.5 s, slide 0.25 s";
        // Timed from the animator flag going up to it going down, so the intake is not part of the
        // measured work.
        const int working = w.FramesUntil([&] { return !IsWorking(furnace); });
        EXPECT_NEAR(working * kDt, c.seconds, 1.5f * kDt) << c.given << " given";
    }
}

TEST(Fabricator, TakesTheNextItemOnlyAfterTheProductHasLanded) {
    FabricatorTestWorld w;
    IngotFabricator& furnace = w.Furnace();
    ResourcesZone& input = *furnace.RecyclingResourcesZone();
    ResourcesZone& output = *furnace.OutputResourcesZone();
    w.Feed(furnace, ResourceType::Copper, 1);
    w.FramesUntil([&] { return IsWorking(furnace); });
    // Given while the first item is being worked, so it has to wait in the input zone.
    w.Feed(furnace, ResourceType::Copper, 1);
    EXPECT_EQ(input.GetContainsAmount(), 1) << "arrivals during work start nothing";

    int received = 0;
    output.OnReceiveResource.Subscribe([&] { ++received; });
    w.FramesUntil([&] { return output.GetContainsAmount() == 1; });
    // The output zone counts the product before it has landed, so its amount alone does not tell
    // that the machine is free.
    EXPECT_EQ(received, 1) << "counted and announced as its last jump begins";
    Resource* product = output.Contents().front();
    EXPECT_EQ(product->GetResourceType(), ResourceType::Copper);
    EXPECT_EQ(product->GetResourceGradeType(), ResourceGradeType::Production);
    EXPECT_EQ(input.GetContainsAmount(), 1) << "the jump is still under way";

    // The input empties when the next item is taken, which makes this wait the length of the
    // product's last jump, about 25 frames.
    const int jump = w.FramesUntil([&] { return input.GetContainsAmount() == 0; });
    EXPECT_NEAR(jump * kDt, 0.5f, 2 * kDt);
    EXPECT_TRUE(furnace.IsRecycling());
}

TEST(Fabricator, FullOutputZoneHoldsTheNextItemUntilOneIsTakenOut) {
    // A capacity of 1 lets the very first product fill the zone; the bundled 12 would need twelve
    // rounds of work.
    FabricatorTestWorld w(FabricatorTestWorld::PatchMachine("Furnace", "IngotFabricator", "outputZoneCapacity", 1));
    IngotFabricator& furnace = w.Furnace();
    ResourcesZone& input = *furnace.RecyclingResourcesZone();
    ResourcesZone& output = *furnace.OutputResourcesZone();
    w.Feed(furnace, ResourceType::Copper, 2);
    // Both conditions are needed: the product is counted as its jump begins, when the machine is
    // still busy with it.
    w.FramesUntil([&] { return output.GetContainsAmount() == 1 && !furnace.IsRecycling(); });
    // 300 frames are 6 s, twice the time one item takes at base speed, so a machine that ignored
    // the full zone would have used up the second item.
    w.Frames(300);
    EXPECT_EQ(input.GetContainsAmount(), 1);
    EXPECT_FALSE(furnace.IsRecycling());

    // Taking the product out restarts the machine within this same call; no frame runs before the
    // checks below.
    Resource* taken = output.GetResource();
    ASSERT_NE(taken, nullptr);
    EXPECT_TRUE(furnace.IsRecycling());
    EXPECT_EQ(input.GetContainsAmount(), 0);
}

TEST(Fabricator, ProductWorkedOnIsInTheOutputZonesSaveAndComesBackAfterARestart) {
    const auto folder = FreshFolder("booking");
    {
        // The world saves into this folder and is gone at the end of the block, before the second
        // one reads it.
        FabricatorTestWorld w(ReadSceneBesideTests("FabricatorsScene.json"), folder);
        IngotFabricator& furnace = w.Furnace();
        w.Feed(furnace, ResourceType::Copper, 2);
        w.FramesUntil([&] { return IsWorking(furnace); });
        const std::vector<ResourceType> booked{ResourceType::Copper};
        EXPECT_EQ(*furnace.OutputResourcesZone()->SavedContents(), booked);
        EXPECT_EQ(furnace.OutputResourcesZone()->GetContainsAmount(), 0) << "booked, not held";
        // Of the two items fed, one waits here and the other is saved only as its product in the
        // output zone, so a restart neither loses nor doubles an item.
        EXPECT_EQ(furnace.RecyclingResourcesZone()->SavedContents()->size(), 1u);
        // Saved in the middle of the work, when the product exists only as a booking.
        w.carry.localDB->SaveImmediate();

        w.FramesUntil([&] { return furnace.OutputResourcesZone()->GetContainsAmount() == 1; });
        // Still one entry: the finished product takes over the booking instead of adding a second
        // copper.
        EXPECT_EQ(*furnace.OutputResourcesZone()->SavedContents(), booked) << "the booking became the real entry";
    }
    FabricatorTestWorld restarted(ReadSceneBesideTests("FabricatorsScene.json"), folder);
    ResourcesZone& output = *restarted.Furnace().OutputResourcesZone();
    ASSERT_EQ(output.GetContainsAmount(), 1);
    EXPECT_EQ(output.Contents().front()->GetResourceType(), ResourceType::Copper);
    EXPECT_EQ(output.Contents().front()->GetResourceGradeType(), ResourceGradeType::Production);
    // A failed ASSERT returns before this line; the next run then relies on FreshFolder to empty
    // the folder.
    std::filesystem::remove_all(folder);
}

TEST(Conveyor, BeltScrollsFromIntakeToTheEndOfTheProductsJump) {
    FabricatorTestWorld w;
    IngotFabricator& furnace = w.Furnace();
    Kestrova::Conveyor& belt = *furnace.GetConveyor();
    EXPECT_FALSE(belt.IsMoving());
    EXPECT_EQ(belt.TextureOffset(), engine::Vec2(0.f));

    // The belt starts within Feed, as the item is taken and before the animator reports work.
    w.Feed(furnace, ResourceType::Copper, 1);
    EXPECT_TRUE(belt.IsMoving());
    w.Frames(10);
    // The furnace's belt runs along x at 0.8 a second.
    EXPECT_NEAR(belt.TextureOffset().x, 10 * kDt * 0.8f, 1e-4f);
    EXPECT_EQ(belt.TextureOffset().y, 0.f);

    ResourcesZone& output = *furnace.OutputResourcesZone();
    // The amount reaches 1 as the product's jump begins, so this stops with the product in the
    // air.
    w.FramesUntil([&] { return output.GetContainsAmount() == 1; });
    EXPECT_TRUE(belt.IsMoving()) << "still moving while the product jumps";
    w.FramesUntil([&] { return !furnace.IsRecycling(); });
    EXPECT_FALSE(belt.IsMoving());
    // The belt keeps its offset when it stops; it is compared with this value, not with zero.
    const engine::Vec2 stopped = belt.TextureOffset();
    w.Frames(10);
    EXPECT_EQ(belt.TextureOffset(), stopped);

    Resource& product = *output.Contents().front();
    EXPECT_EQ(product.GetTransform().Parent(), output.GetResourceReceiveRootPoint());
    EXPECT_EQ(output.SlotOf(product), 0);
    const engine::Vec3 at = product.GetTransform().LocalPosition();
    // Slot 0 of the zone's grid lies under the grid's own point.
    const engine::Vec3 grid = w.carry.world.GetScene().Find("Furnace/OutputZone/Grid")->GetTransform().LocalPosition();
    // Only the ground position is compared; the height is left out.
    EXPECT_NEAR(at.x, grid.x, 1e-4f);
    EXPECT_NEAR(at.z, grid.z, 1e-4f);
}

TEST(IngotFabricator, LightsBurnOnlyWhileItWorks) {
    FabricatorTestWorld w;
    IngotFabricator& furnace = w.Furnace();
    engine::Transform& lamp = w.carry.world.GetScene().Find("Furnace/Body/LampLeft")->GetTransform();
    EXPECT_EQ(lamp.LocalScale(), engine::Vec3(0.f));
    w.Feed(furnace, ResourceType::Copper, 1);
    w.FramesUntil([&] { return IsWorking(furnace); });
    // The lamps change size over a few frames; 0.2 s lets them finish before the exact comparison,
    // here and after the work.
    w.Frames(10);
    EXPECT_EQ(lamp.LocalScale(), engine::Vec3(1.f));
    w.FramesUntil([&] { return !IsWorking(furnace); });
    w.Frames(10);
    EXPECT_EQ(lamp.LocalScale(), engine::Vec3(0.f));
}

TEST(GemFabricator, PressEventsSquashTheGemAndSwapItForTheProductWithinTheWorkingTime) {
    FabricatorTestWorld w;
    GemFabricator& press = w.Press();
    auto& listener = *w.Find<Kestrova::FabricatorAnimatorEventsListener>("GemPress");
    int starts = 0, stops = 0;
    Resource* squashed = nullptr;
    listener.OnStartActiveWorking.Subscribe([&] {
        ++starts;
        // Kept now because the current resource is swapped for the product later in the press
        // cycle.
        squashed = press.CurrentResource();
    });
    listener.OnStopActiveWorking.Subscribe([&] { ++stops; });

    w.Feed(press, ResourceType::Ruby, 1);
    w.FramesUntil([&] { return IsWorking(press); });
    // The press clip lasts 1 s and is stretched over the 3 s of work.
    EXPECT_FLOAT_EQ(press.GetAnimator()->GetFloat(Fabricator::SpeedMultiplier), 1.f / 3.f);
    ASSERT_NE(press.CurrentResource(), nullptr);
    EXPECT_EQ(press.CurrentResource()->GetResourceGradeType(), ResourceGradeType::OreClean);

    w.FramesUntil([&] { return starts == 1; });
    ASSERT_NE(squashed, nullptr);
    EXPECT_EQ(squashed->GetResourceGradeType(), ResourceGradeType::OreClean);
    // 0.4 s after the start event the gem must be visibly flatter.
    w.Frames(20);
    EXPECT_LT(squashed->GetTransform().LocalScale().y, 1.f);

    // The swap has to be over by the time the work ends, so from here the current resource is the
    // product.
    w.FramesUntil([&] { return !IsWorking(press); });
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(press.CurrentResource()->GetResourceGradeType(), ResourceGradeType::Production);
    EXPECT_EQ(press.CurrentResource()->GetResourceType(), ResourceType::Ruby);
    // The old gem can still be asked because it was switched off and not destroyed.
    EXPECT_FALSE(squashed->GetGameObject().ActiveSelf()) << "the gem went back to its pool";

    ResourcesZone& output = *press.OutputResourcesZone();
    w.FramesUntil([&] { return !press.IsRecycling(); });
    ASSERT_EQ(output.GetContainsAmount(), 1);
    EXPECT_EQ(output.Contents().front()->GetResourceGradeType(), ResourceGradeType::Production);
}

TEST(Fabricator, ZeroItemsPerSpeedStepIsRefusedAtLoadNamingTheFileAndField) {
    // Has to exist before the world, whose constructor loads the scene and logs the refusal.
    engine::LogCapture log;
    FabricatorTestWorld w(FabricatorTestWorld::PatchMachine("Furnace", "IngotFabricator", "resourcesAmountForIncreaseSpeed", 0));
    EXPECT_GE(w.loaded.errors, 1);
    bool named = false;
    // File and field must stand in the same entry; two separate messages naming one each would not
    // do.
    for (const engine::LogEntry& entry : log.Entries())
        named = named || (entry.message.find("resourcesAmountForIncreaseSpeed") != std::string::npos &&
                          entry.message.find("FabricatorsScene.json") != std::string::npos);
    EXPECT_TRUE(named);
    // The machine keeps its authored step and still works.
    ResourcesZone& input = *w.Furnace().RecyclingResourcesZone();
    // Five items giving 1.5 shows that the step is still 5 and the refused zero was not taken
    // over.
    for (int i = 0; i < 5; ++i) input.AddResource(*w.carry.Take(ResourceType::Copper, ResourceGradeType::OreClean));
    EXPECT_FLOAT_EQ(w.Furnace().GetCurrentSpeedCoefficient(), 1.5f);
}

TEST(Fabricator, WithoutAProductTemplateItDropsTheBookingAndStopsItsBelt) {
    std::vector<ItemKind> kinds = MachineKinds();
    // Only the copper product is removed; the copper ore stays, so the machine can still be fed
    // and work up to the point where it needs the product.
    std::erase_if(kinds, [](const ItemKind& k) { return k.grade == ResourceGradeType::Production && k.type == ResourceType::Copper; });
    engine::LogCapture log;
    FabricatorTestWorld w(ReadSceneBesideTests("FabricatorsScene.json"), {}, kinds);
    IngotFabricator& furnace = w.Furnace();
    w.Feed(furnace, ResourceType::Copper, 1);
    // The machine has to come free even though no product ever jumps; otherwise it would hold up
    // the items that follow.
    w.FramesUntil([&] { return !furnace.IsRecycling(); });
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Copper_Production"));
    // The booking was made when the work began. Left in the save, it would come back after a
    // restart as a product that was never made.
    EXPECT_TRUE(furnace.OutputResourcesZone()->SavedContents()->empty());
    EXPECT_EQ(furnace.OutputResourcesZone()->GetContainsAmount(), 0);
    EXPECT_FALSE(furnace.GetConveyor()->IsMoving());
}
