// The grinder component and its receiver on a fixed step.
#include <gtest/gtest.h>

#include <vector>

#include "tests/game_grinder/GrinderRig.h"

namespace grinder_test {
namespace {

// Asks each slot whether it is free instead of looking at its object's active state. The search
// starts at the grinder's own object, so slots of another grinder would not be counted.
int BusySlots(Kestrova::Grinder& grinder) {
    int busy = 0;
    for (auto* slot : grinder.GetComponentsInChildren<Kestrova::GrinderConveyorSlot>(true)) busy += slot->IsFree() ? 0 : 1;
    return busy;
}

// 20 pieces with batches of 10: the fifth piece makes half a batch, the other 15 give one
// full batch and one half. Each item rides 1.5 s, then jumps 0.5 s into the zone.
TEST(Grinder, ItemsRideTheConveyorAndJumpIntoTheirZone) {
    mining_test::BlockTestWorld w;
    GrinderRig rig(w, 0.5f, 10);
    for (int i = 0; i < 20; ++i) rig.grinder->AddResource(rig.Piece(ResourceType::Copper), true);
    EXPECT_TRUE(rig.grinder->IsLookOn());
    // Items leave at 0.5, 1.0 and 1.5 s, so at 0.6 s only the first is on the conveyor.
    rig.Seconds(0.6f);
    EXPECT_EQ(BusySlots(*rig.grinder), 1);
    EXPECT_EQ(rig.zone->GetResourcesAmount(), 0);
    // All three items have started by now, and the first reaches the end of its ride at 2.0 s, so
    // three slots are busy and the zone is still empty.
    rig.Seconds(1.3f); // 1.9 s: the first item is still on the conveyor
    EXPECT_EQ(rig.zone->GetResourcesAmount(), 0);
    EXPECT_EQ(BusySlots(*rig.grinder), 3);
    // The first item lands at 0.5 + 1.5 + 0.5 = 2.5 s. The look is already off although two items
    // are still on their way, because it follows the recycling loop and not the conveyor.
    rig.Seconds(0.7f); // 2.6 s: it has landed
    EXPECT_EQ(rig.zone->GetResourcesAmount(), 1);
    EXPECT_FALSE(rig.grinder->IsLookOn()) << "the loop ended after the third item";
    // Now 4.1 s; the third item landed at 1.5 + 1.5 + 0.5 = 3.5 s. The three batches used 5 + 10 +
    // 5 pieces, which leaves a count of 0.
    rig.Seconds(1.5f);
    EXPECT_EQ(rig.zone->GetResourcesAmount(), 3);
    EXPECT_EQ(BusySlots(*rig.grinder), 0);
    EXPECT_EQ(rig.grinder->RecyclingCounts().CountOf(ResourceType::Copper), 0);
}

TEST(Grinder, UnloadingWithoutABatchSwitchesTheLookOffAtTheFirstPiece) {
    mining_test::BlockTestWorld w;
    GrinderRig rig(w, 0.5f, 10);
    rig.grinder->StartReceivingResources();
    EXPECT_TRUE(rig.grinder->IsLookOn());
    // One piece is below the half batch of 5, so there is nothing to recycle and the look goes off
    // even though receiving has not been stopped. The piece is not lost: it stays in the count for
    // a later batch.
    rig.grinder->AddResource(rig.Piece(ResourceType::Copper), true);
    EXPECT_FALSE(rig.grinder->IsLookOn());
    rig.grinder->StopReceivingResources();
    EXPECT_FALSE(rig.grinder->IsLookOn());
    EXPECT_EQ(rig.grinder->RecyclingCounts().CountOf(ResourceType::Copper), 1);
}

TEST(Grinder, SetupHidesBothPartsAndPlacingShowsThem) {
    mining_test::BlockTestWorld w;
    GrinderRig rig(w, 0.5f, 10, false);
    // The rig keeps no pointer to the mine part, so it is reached as the receiver's parent. This
    // is done before placing, while the part is still hidden.
    engine::GameObject* minePart = rig.receiver->GetTransform().Parent() ? &rig.receiver->GetTransform().Parent()->GetGameObject() : nullptr;
    ASSERT_NE(minePart, nullptr);
    EXPECT_FALSE(minePart->ActiveSelf());
    engine::GameObject& point = w.world.GetScene().CreateObject("GrinderPoint");
    point.GetTransform().SetPosition({3.f, 0.f, 7.f});
    rig.grinder->SetMinePartPosition(point.GetTransform());
    EXPECT_TRUE(minePart->ActiveSelf());
    EXPECT_EQ(minePart->GetTransform().Position(), engine::Vec3(3.f, 0.f, 7.f));
}

// The removals the receiver makes in each frame that removes any, for a backpack of `count`.
std::vector<int> ObservedBatches(int count) {
    mining_test::BlockTestWorld w;
    // Half of 1000 is far more than the backpack can hold, so no batch is ever picked and the
    // final count equals the pieces delivered.
    GrinderRig rig(w, 0.5f, 1000);
    rig.Fill(ResourceType::Copper, count);
    std::vector<int> batches;
    int held = rig.backpack->GetResourcesAmount();
    // Stores only changes, so frames between two removals leave no entry. Several pieces removed
    // in the same frame appear as one number.
    const auto note = [&] {
        const int now = rig.backpack->GetResourcesAmount();
        if (now != held) batches.push_back(held - now);
        held = now;
    };
    // The first note comes before any frame is stepped, so a removal made inside the trigger call
    // is not merged with one from the first frame.
    rig.receiver->OnTriggerEnter(*rig.minerCollider);
    note();
    // The limit of 300 frames, 6 s, stops the loop if the backpack never empties.
    for (int frame = 0; frame < 300 && held > 0; ++frame) {
        w.Frames(1);
        note();
    }
    // An empty backpack does not mean everything has arrived: the last pieces are still in the
    // air, and this second lets them land before the count is checked.
    rig.Seconds(1.f);
    EXPECT_EQ(rig.grinder->RecyclingCounts().CountOf(ResourceType::Copper), count) << "every piece reached the grinder";
    return batches;
}

TEST(MiningResourceReceiver, UnloadsInGrowingBatches) {
    // With 5 pieces, 1 and 2 leave only 2, so the third batch is cut from 3 to 2. Ten is exactly 1
    // + 2 + 3 + 4. With 20 the growth stops after the batch of 4, and the other ten pieces go one
    // at a time.
    EXPECT_EQ(ObservedBatches(5), (std::vector<int>{1, 2, 2}));
    EXPECT_EQ(ObservedBatches(10), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(ObservedBatches(20), (std::vector<int>{1, 2, 3, 4, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
}

TEST(MiningResourceReceiver, LeavingMidUnloadingKeepsTheRest) {
    mining_test::BlockTestWorld w;
    GrinderRig rig(w, 0.5f, 1000);
    rig.Fill(ResourceType::Copper, 10);
    rig.receiver->OnTriggerEnter(*rig.minerCollider);
    // Eight frames are enough for some pieces to leave but not for all ten. The checks below only
    // need a partly emptied backpack, so they do not fix the exact number.
    rig.Seconds(0.15f);
    rig.receiver->OnTriggerExit(*rig.minerCollider);
    const int left = rig.backpack->GetResourcesAmount();
    EXPECT_GT(left, 0);
    EXPECT_LT(left, 10);
    // Long enough to show that nothing more leaves the backpack and to let the pieces already
    // taken finish their flight.
    rig.Seconds(2.f);
    EXPECT_EQ(rig.backpack->GetResourcesAmount(), left);
    EXPECT_EQ(rig.grinder->RecyclingCounts().CountOf(ResourceType::Copper), 10 - left) << "the pieces in the air still land";
}

TEST(MiningResourceReceiver, EmptyBackpackEndsTheUnloadingAtOnceUntilTheMinerReenters) {
    mining_test::BlockTestWorld w;
    GrinderRig rig(w, 0.5f, 1000);
    rig.receiver->OnTriggerEnter(*rig.minerCollider);
    EXPECT_FALSE(rig.grinder->IsLookOn());
    // The look goes off, but the miner still counts as unloading while it stays inside. That is
    // why the pieces added next are not picked up.
    EXPECT_TRUE(rig.receiver->IsUnloading(*rig.miner));
    rig.Fill(ResourceType::Copper, 3);
    rig.Seconds(1.f);
    EXPECT_EQ(rig.backpack->GetResourcesAmount(), 3) << "no new unloading while it stays";
    // Leaving clears that state, so entering again starts a new unloading with the three pieces
    // now in the backpack.
    rig.receiver->OnTriggerExit(*rig.minerCollider);
    rig.receiver->OnTriggerEnter(*rig.minerCollider);
    rig.Seconds(1.f);
    EXPECT_EQ(rig.backpack->GetResourcesAmount(), 0);
    EXPECT_EQ(rig.grinder->RecyclingCounts().CountOf(ResourceType::Copper), 3);
}

} // namespace
} // namespace grinder_test
