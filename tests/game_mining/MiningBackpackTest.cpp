/*
 * Fills a backpack with pieces of chosen sizes and checks which slots they take, when a piece is
 * refused, and what removing a piece or changing the capacity does. Each test makes a block world
 * and then a rig on it, whose second argument is the bag's capacity in slots. Slots count from 0.
 */
#include <gtest/gtest.h>

#include "tests/game_mining/CollectingRig.h"

using namespace Kestrova;
using mines_test::CollectingRig;
using mining_test::BlockTestWorld;

namespace {

// A piece of `slots` slots, taken from the copper pool.
MiningResource& PieceOfSlots(BlockTestWorld& w, int slots) {
    auto* piece = dynamic_cast<MiningResource*>(w.Take(ResourceType::Copper, ResourceGradeType::Ore));
    // Overwrites the slot count the pooled piece came with, so one resource serves for each size a
    // test needs.
    carry_test::CarryTestWorld::ReadFields(*piece, {{"backpackSlotsAmount", slots}});
    return *piece;
}

} // namespace

// Tiers of four slots: a large piece starts at a tier boundary, a small one fills the gap.
TEST(MiningBackpack, PiecesTakeSlotsByTiers) {
    BlockTestWorld w;
    CollectingRig rig(w, 8);
    MiningBackpack& bag = *rig.bag;
    // These take slots 0, 1 and 2. Slot 3 is free, but two slots from there would cross into the
    // next tier, so the large piece starts at 4 and the next small one goes back to 3.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(bag.TryAcceptResource(PieceOfSlots(w, 1)));
    MiningResource& large = PieceOfSlots(w, 2);
    ASSERT_TRUE(bag.TryAcceptResource(large));
    EXPECT_EQ(bag.SlotsOf(large), (std::vector<int>{4, 5}));
    MiningResource& small = PieceOfSlots(w, 1);
    ASSERT_TRUE(bag.TryAcceptResource(small));
    EXPECT_EQ(bag.SlotsOf(small), std::vector<int>{3});
    // Three small pieces, a large one and another small one: 3 + 2 + 1 = 6 slots, not 5 pieces.
    EXPECT_EQ(bag.GetCapacityProgress(), std::make_pair(6, 8));
    GridPreferences grid;
    // Two by two gives four cells to a layer, the size of a tier. Slot 3 is expected although 5 is
    // the highest one taken.
    grid.xRowSize = 2;
    grid.zRowSize = 2;
    grid.cellSize = {0.3f, 0.3f, 0.3f};
    EXPECT_EQ(bag.GetResourcePosition(), GridPattern(grid).GetPosition(3)) << "the slot of the piece accepted last";
}

TEST(MiningBackpack, LargePieceBeyondTheCapacityDoesNotFitThoughASlotIsFree) {
    BlockTestWorld w;
    CollectingRig rig(w, 6);
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(rig.bag->TryAcceptResource(PieceOfSlots(w, 1)));
    // The first tier is full, so the piece would need slots 4, 5 and 6, and a capacity of 6 ends
    // at slot 5. HasSpace asks about a single free slot, so true does not mean that a given piece
    // fits.
    EXPECT_FALSE(rig.bag->TryAcceptResource(PieceOfSlots(w, 3)));
    EXPECT_TRUE(rig.bag->HasSpace());
    EXPECT_EQ(rig.bag->GetResourcesAmount(), 4);
}

TEST(MiningBackpack, RemovingAPieceFreesItsSlotsForTheNextOne) {
    BlockTestWorld w;
    CollectingRig rig(w, 8);
    MiningResource& first = PieceOfSlots(w, 1);
    ASSERT_TRUE(rig.bag->TryAcceptResource(first));
    MiningResource& second = PieceOfSlots(w, 1);
    ASSERT_TRUE(rig.bag->TryAcceptResource(second));
    rig.bag->RemoveResource(first);
    EXPECT_EQ(rig.bag->SlotsOf(second), std::vector<int>{1}) << "the others keep their slots";
    MiningResource& next = PieceOfSlots(w, 1);
    ASSERT_TRUE(rig.bag->TryAcceptResource(next));
    EXPECT_EQ(rig.bag->SlotsOf(next), std::vector<int>{0});
    // Last means accepted last: this piece lies in slot 0, below the one in slot 1.
    EXPECT_EQ(rig.bag->GetLastResource(), &next);
}

TEST(MiningBackpack, CapacityOfZeroRefusesEveryPieceAndLoweringItNeverShrinksTheSlots) {
    BlockTestWorld w;
    CollectingRig rig(w, 0);
    EXPECT_FALSE(rig.bag->TryAcceptResource(PieceOfSlots(w, 1)));
    // Zero of zero has no ratio, so this case needs a value of its own.
    EXPECT_EQ(rig.bag->GetCapacityProgressValue(), 1.f) << "no capacity reads as full";
    EXPECT_TRUE(rig.sign->ActiveSelf());
    rig.bag->SetCapacity(2);
    ASSERT_TRUE(rig.bag->TryAcceptResource(PieceOfSlots(w, 1)));
    // One piece is in the bag, so a capacity of 1 is full even though slots for two were made.
    // Raising it to 3 lets the next piece in.
    rig.bag->SetCapacity(1);
    EXPECT_FALSE(rig.bag->HasSpace());
    EXPECT_FALSE(rig.bag->TryAcceptResource(PieceOfSlots(w, 1)));
    rig.bag->SetCapacity(3);
    EXPECT_TRUE(rig.bag->TryAcceptResource(PieceOfSlots(w, 1)));
}
