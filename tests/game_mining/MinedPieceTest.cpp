// Mined pieces: the throw's phases, settling, the record of pieces at rest, and their
// restore and keys across restarts.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/Transform.h"
#include "game/localdb/LocalDB.h"
#include "tests/game_core/GameTestWorld.h"
#include "tests/game_mining/BlockTestWorld.h"

using namespace mining_test;
using Kestrova::MiningResource;

namespace {

// A copper piece 5 m above the floor, thrown along +x at 5 m/s in a world without gravity.
MiningResource& FloatingPiece(BlockTestWorld& w) {
    // Applies to the whole world, not just this piece. Without gravity the piece keeps its height
    // and its 5 m/s until settling slows it, so the floor cannot disturb the timing.
    w.world.GetOrAddSystem<engine::PhysicsSystem>().SetGravity(engine::Vec3(0.f));
    auto* piece = dynamic_cast<MiningResource*>(w.Take(ResourceType::Copper, ResourceGradeType::Ore));
    piece->GetTransform().SetParent(w.levelParent, true);
    piece->GetTransform().SetPosition({0.f, 5.f, 0.f});
    piece->Throw({5.f, 0.f, 0.f});
    return *piece;
}

// The pieces the level would recreate from the record: each at its saved position, under
// its saved key.
std::vector<MiningResource*> RestoreRecordedPieces(BlockTestWorld& w) {
    std::vector<MiningResource*> restored;
    // Walks the live record, so it relies on RestoreMining leaving the entries in place.
    for (const auto& [key, data] : w.playerDB->minedResourcesData) {
        auto* piece = dynamic_cast<MiningResource*>(w.Take(data.resourceType, ResourceGradeType::Ore));
        piece->GetTransform().SetParent(w.levelParent, true);
        // Only type and position come from the record; the rotation is drawn afresh, so tests must
        // not compare it.
        piece->GetTransform().SetPositionAndRotation(data.position, w.world.GetRandom().Rotation());
        piece->RestoreMining(key);
        restored.push_back(piece);
    }
    return restored;
}

// Mines `hits` blocks to destruction (each drops three silver pieces and a ruby) and lets
// every piece come to rest.
void MineAndSettle(BlockTestWorld& w, int firstId, int blocks) {
    for (int i = 0; i < blocks; ++i) {
        BlockDesign design;
        // Each block gets its own id and stands 2 m from the last, so neighbours do not overlap.
        design.id = firstId + i;
        // With no stage drops, only the destroy drop and the gem remain: 3 + 1 = 4 pieces per
        // block.
        design.stageMin = design.stageMax = 0;
        // A hit of 10 against 3 health destroys the block in one call.
        w.MakeBlock(design, {2.f * static_cast<float>(i), 0.5f, 0.f}).Mine(10.f, *w.miner);
    }
    // 200 frames are 4 s. A throw needs 1 s to become collectable and at most 2 s to settle, so
    // everything rests by 3 s.
    w.Frames(200);
}

} // namespace

TEST(MinedPiece, ThrowPassesThroughThenBecomesCollectableAndSettles) {
    BlockTestWorld w;
    MiningResource& piece = FloatingPiece(w);
    EXPECT_TRUE(piece.ObjectCollider()->IsTrigger());
    EXPECT_FALSE(piece.Body()->IsKinematic());
    w.Frames(26); // 0.52 s
    EXPECT_FALSE(piece.ObjectCollider()->IsTrigger()) << "solid again after 0.5 s";
    EXPECT_FALSE(piece.CanCollect());
    w.Frames(25); // 1.02 s
    EXPECT_TRUE(piece.CanCollect());
    EXPECT_TRUE(w.playerDB->minedResourcesData.Empty()) << "still moving";
}

// The velocity at the start of settling falls linearly to 0 over the settling time
// (1 to 2 s); the piece is recorded the moment it comes to rest.
TEST(MinedPiece, SettlingRampsTheVelocityDownAndRecordsThePieceAtRest) {
    BlockTestWorld w;
    MiningResource& piece = FloatingPiece(w);
    while (!piece.CanCollect()) w.Frames(1);
    std::vector<float> speeds;
    // The limit of 200 samples keeps the loop from hanging if the piece is never recorded; the 4 s
    // measured then fails the upper bound below.
    while (w.playerDB->minedResourcesData.Empty() && speeds.size() < 200) {
        w.Frames(1);
        speeds.push_back(piece.Body()->Velocity().x);
    }
    const float settleSeconds = static_cast<float>(speeds.size()) * BlockTestWorld::kDt;
    ASSERT_GE(settleSeconds, 1.f);
    // Rest is only noticed at the end of a frame, hence one frame of slack.
    ASSERT_LE(settleSeconds, 2.f + BlockTestWorld::kDt);
    // Sample i is taken after i + 1 frames, so this index is the one after half of them. With 75
    // samples (1.5 s) it is index 36, at 0.74 s, where 5 * (1 - 0.74 / 1.5) gives about 2.53.
    EXPECT_NEAR(speeds[speeds.size() / 2 - 1], 2.5f, 0.1f) << "half the speed half-way";
    // Leaves out the last sample, taken in the frame that brought the piece to rest.
    for (std::size_t i = 1; i + 1 < speeds.size(); ++i) EXPECT_LT(speeds[i], speeds[i - 1]);

    EXPECT_TRUE(piece.Body()->IsKinematic());
    EXPECT_EQ(piece.Body()->Velocity(), engine::Vec3(0.f));
    ASSERT_EQ(w.playerDB->minedResourcesData.Count(), 1u);
    const Kestrova::MiningResourceData& data = w.playerDB->minedResourcesData.At(piece.Id());
    EXPECT_EQ(data.resourceType, ResourceType::Copper);
    EXPECT_EQ(data.position, piece.GetTransform().Position());
    w.Frames(100);
    EXPECT_EQ(w.playerDB->minedResourcesData.At(piece.Id()).position, data.position) << "lies still";
}

TEST(MinedPiece, CollectedBeforeRestIsNeverRecorded) {
    BlockTestWorld w;
    MiningResource& piece = FloatingPiece(w);
    // 1.2 s: collectable since 1 s, but still settling, as rest comes at 2 s at the earliest.
    w.Frames(60);
    ASSERT_TRUE(piece.CanCollect());
    piece.Collect();
    EXPECT_FALSE(piece.CanCollect());
    EXPECT_FALSE(piece.ObjectCollider()->Enabled());
    EXPECT_TRUE(piece.Body()->IsKinematic());
    // Runs on to 4.2 s, past the latest possible rest at 3 s, so a settling that went on after
    // Collect would show up as a record.
    w.Frames(150);
    EXPECT_TRUE(w.playerDB->minedResourcesData.Empty());
}

TEST(MinedPiece, CollectingARecordedPieceRemovesItsRecord) {
    BlockTestWorld w;
    MiningResource& piece = FloatingPiece(w);
    // 3.2 s, just past the latest possible rest.
    w.Frames(160);
    ASSERT_TRUE(w.playerDB->minedResourcesData.ContainsKey(piece.Id()));
    piece.Collect();
    EXPECT_TRUE(w.playerDB->minedResourcesData.Empty());
}

// The player rides up (the mine is hidden) before the piece came to rest.
TEST(MinedPiece, HiddenBeforeRestStaysCollectableButUnrecorded) {
    BlockTestWorld w;
    MiningResource& early = FloatingPiece(w);
    // 0.2 s, still within the pass-through. Hiding the parent now must end the waiting phases in
    // their final state, not leave the piece a trigger that can never be collected.
    w.Frames(10);
    w.levelParent->GetGameObject().SetActive(false);
    EXPECT_FALSE(early.ObjectCollider()->IsTrigger()) << "the pass-through ends solid";
    EXPECT_TRUE(early.CanCollect()) << "the activation wait ends collectable";
    w.levelParent->GetGameObject().SetActive(true);
    // Showing the mine again must not resume the throw: 4 s would be enough to settle and record
    // the piece.
    w.Frames(200);
    EXPECT_TRUE(w.playerDB->minedResourcesData.Empty());
    EXPECT_TRUE(early.CanCollect());

    MiningResource& settling = FloatingPiece(w);
    // 1.2 s, so this piece is hidden in the middle of settling, unlike the first.
    w.Frames(60);
    w.levelParent->GetGameObject().SetActive(false);
    EXPECT_TRUE(settling.Body()->IsKinematic()) << "the settling ends asleep";
    w.levelParent->GetGameObject().SetActive(true);
    w.Frames(200);
    EXPECT_TRUE(w.playerDB->minedResourcesData.Empty());
}

TEST(MinedPiece, RestoredAtTheRecordedPositionsAfterARestart) {
    // Declared outside the inner scope so that the folder outlives the first world, which is gone
    // before the second one opens the same data.
    GameTestWorld::DataFolder folder;
    Kestrova::PlayerDB saved;
    {
        BlockTestWorld w(folder.Path());
        MineAndSettle(w, 1, 2);
        ASSERT_EQ(w.playerDB->minedResourcesData.Count(), 8u) << "three silver pieces and a ruby per block";
        // A copy, because the world's own data goes away with it.
        saved = *w.playerDB;
        w.localDB->SaveImmediate();
    }
    BlockTestWorld restarted(folder.Path());
    ASSERT_EQ(restarted.playerDB->minedResourcesData, saved.minedResourcesData);
    const std::vector<MiningResource*> pieces = RestoreRecordedPieces(restarted);
    ASSERT_EQ(pieces.size(), 8u);
    for (MiningResource* piece : pieces) {
        const Kestrova::MiningResourceData& data = saved.minedResourcesData.At(piece->Id());
        EXPECT_EQ(piece->GetTransform().Position(), data.position);
        EXPECT_EQ(piece->GetResourceType(), data.resourceType);
        EXPECT_TRUE(piece->CanCollect()) << "collectable at once";
        EXPECT_TRUE(piece->Body()->IsKinematic());
    }
    // Two seconds in which a restored piece that was not kinematic would fall or be pushed away.
    restarted.Frames(100);
    for (MiningResource* piece : pieces) EXPECT_EQ(piece->GetTransform().Position(), saved.minedResourcesData.At(piece->Id()).position);
    pieces.front()->Collect();
    EXPECT_EQ(restarted.playerDB->minedResourcesData.Count(), 7u);
    EXPECT_FALSE(restarted.playerDB->minedResourcesData.ContainsKey(pieces.front()->Id()));
}

// Keys stay unique across restarts: pieces thrown after a restart take keys above every
// recorded one, even a piece whose instance identifier equals a recorded key.
TEST(MinedPiece, RecordedPiecesNeverShareAKeyAcrossRestarts) {
    GameTestWorld::DataFolder folder;
    for (int run = 0; run < 3; ++run) {
        BlockTestWorld w(folder.Path());
        const std::size_t before = w.playerDB->minedResourcesData.Count();
        // Restored before anything is thrown, so the saved keys are already taken when new ones
        // are chosen.
        const std::vector<MiningResource*> restored = RestoreRecordedPieces(w);

        // A fresh pooled piece whose instance identifier is also a recorded key.
        auto* fresh = dynamic_cast<MiningResource*>(w.Take(ResourceType::Copper, ResourceGradeType::Ore));
        // Plants a record under the very number the fresh piece would have if its key were simply
        // its instance identifier.
        w.playerDB->minedResourcesData.Add(fresh->GetInstanceID(), {ResourceType::Silver, {9.f, 0.f, 9.f}});
        fresh->GetTransform().SetParent(w.levelParent, true);
        fresh->GetTransform().SetPosition({-3.f, 1.f, 3.f});
        // Thrown before the blocks are mined, so the wait in MineAndSettle also brings this piece
        // to rest.
        fresh->Throw({0.f, 1.f, 0.f});

        MineAndSettle(w, 10 * run + 1, 2);
        // The planted record, the fresh piece and eight mined ones. The clean-up below takes the
        // first two away again, so the runs start with 0, 8 and 16 records and reach 10, 18 and 26
        // here.
        EXPECT_EQ(w.playerDB->minedResourcesData.Count(), before + 1 + 1 + 8) << "run " << run;
        EXPECT_TRUE(w.playerDB->minedResourcesData.ContainsKey(fresh->GetInstanceID())) << "the older record stays";
        EXPECT_NE(fresh->Id(), fresh->GetInstanceID());

        std::set<int> keys;
        // insert reports false in second when the key is already in the set, which exposes two
        // pieces sharing one.
        for (MiningResource* piece : w.Pieces()) EXPECT_TRUE(keys.insert(piece->Id()).second) << "key " << piece->Id() << " twice";
        for (MiningResource* piece : restored) EXPECT_TRUE(w.playerDB->minedResourcesData.ContainsKey(piece->Id()));

        fresh->Collect();
        EXPECT_TRUE(w.playerDB->minedResourcesData.ContainsKey(fresh->GetInstanceID())) << "collecting removes only its own record";
        // No piece stands behind the planted record; if it were saved, the next run would restore
        // one from it.
        w.playerDB->minedResourcesData.Remove(fresh->GetInstanceID());
        w.localDB->SaveImmediate();
    }
}
