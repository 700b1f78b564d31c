#include <gtest/gtest.h>

#include "engine/routines/TweenSystem.h"
#include "game/localdb/PlayerDB.h"
#include "tests/game_mining/CollectingRig.h"

using namespace Kestrova;
using mines_test::CollectingRig;
using mining_test::BlockTestWorld;

namespace {

constexpr engine::Vec3 kAway{6.f, 0.f, 0.f};

} // namespace

TEST(Collecting, PieceEnteringTheSphereFliesIntoItsSlotAndLeavesTheRecord) {
    BlockTestWorld w;
    CollectingRig rig(w, 4);
    rig.StandAt(kAway);
    MiningResource& piece = rig.PieceAt(ResourceType::Copper, {0.3f, 0.15f, 0.f}, 5);
    rig.StandAt({0.f, 0.f, 0.f});

    ASSERT_EQ(rig.bag->GetResourcesAmount(), 1);
    EXPECT_FALSE(piece.CanCollect());
    EXPECT_FALSE(w.playerDB->minedResourcesData.ContainsKey(5));
    w.Frames(40);
    EXPECT_EQ(&piece.GetTransform().Parent()->GetGameObject(), &rig.bag->GetGameObject()) << "landed in the backpack";
    EXPECT_EQ(piece.GetTransform().LocalPosition(), rig.bag->GetResourcePosition());
}

// A fresh piece that lands inside the sphere is not collectable yet; nothing looks at the
// pieces that stay inside, so it is taken only at its next entry.
TEST(Collecting, PieceThatLandedInsideBeforeItWasCollectableWaitsForItsNextEntry) {
    BlockTestWorld w;
    CollectingRig rig(w, 4);
    auto* piece = dynamic_cast<MiningResource*>(w.Take(ResourceType::Copper, ResourceGradeType::Ore));
    piece->GetTransform().SetParent(w.levelParent, true);
    piece->GetTransform().SetPosition({0.6f, 1.5f, 0.f}); // falls for the half second it passes through things
    piece->Throw({0.f, 0.f, 0.f});
    w.Frames(200); // collectable after 1 s, at rest by 3 s
    ASSERT_TRUE(piece->CanCollect());
    ASSERT_LT(glm::length(piece->GetTransform().Position()), 1.f) << "it lies inside the sphere";
    EXPECT_EQ(rig.bag->GetResourcesAmount(), 0);

    rig.StandAt(kAway);
    rig.StandAt({0.f, 0.f, 0.f});
    EXPECT_EQ(rig.bag->GetResourcesAmount(), 1);
}

TEST(Collecting, FullBackpackLeavesPiecesOnTheFloorWithTheirRecordsAndShowsTheSign) {
    BlockTestWorld w;
    CollectingRig rig(w, 2);
    rig.StandAt(kAway);
    EXPECT_FALSE(rig.sign->ActiveSelf());
    MiningResource& first = rig.PieceAt(ResourceType::Copper, {0.3f, 0.15f, 0.f}, 1);
    MiningResource& second = rig.PieceAt(ResourceType::Silver, {-0.3f, 0.15f, 0.f}, 2);
    MiningResource& third = rig.PieceAt(ResourceType::Copper, {0.f, 0.15f, 0.3f}, 3);
    rig.StandAt({0.f, 0.f, 0.f});

    EXPECT_EQ(rig.bag->GetResourcesAmount(), 2);
    EXPECT_TRUE(rig.sign->ActiveSelf());
    const int left = (rig.bag->SlotsOf(first).empty() ? 1 : 0) + (rig.bag->SlotsOf(second).empty() ? 1 : 0) +
                     (rig.bag->SlotsOf(third).empty() ? 1 : 0);
    EXPECT_EQ(left, 1);
    EXPECT_EQ(w.playerDB->minedResourcesData.Count(), 1u) << "the piece left on the floor keeps its record";
    EXPECT_EQ(rig.text->text, "2/2");
}

// Ore climbs from about 1 to about 1.1 as the backpack fills; a gem is always at 1.
TEST(Collecting, PickUpPitchRisesWithTheFillAndAGemPlaysAtOne) {
    BlockTestWorld w;
    CollectingRig rig(w, 4);
    rig.StandAt(kAway);
    rig.PieceAt(ResourceType::Ruby, {0.3f, 0.15f, 0.f}, 1);
    rig.StandAt({0.f, 0.f, 0.f});
    EXPECT_EQ(rig.PlayingPitches(), std::vector<float>{1.f});

    rig.StandAt(kAway);
    w.Frames(20); // the gem's sound has ended
    rig.PieceAt(ResourceType::Copper, {0.3f, 0.15f, 0.f}, 2);
    rig.StandAt({0.f, 0.f, 0.f});
    const std::vector<float> pitches = rig.PlayingPitches();
    ASSERT_EQ(pitches.size(), 1u);
    const float fill = 3.f / 4.f; // the gem's two slots and this piece's one
    EXPECT_GE(pitches[0], 1.f + 0.9f * 0.1f * fill);
    EXPECT_LE(pitches[0], 1.f + 0.1f * fill);
}

TEST(Collecting, BarShowsTheFillAndTheSpriteOfTheFirstEntryWhoseShareIsReached) {
    BlockTestWorld w;
    CollectingRig rig(w, 2);
    EXPECT_EQ(rig.text->text, "0/2");
    rig.StandAt(kAway);
    rig.PieceAt(ResourceType::Copper, {0.3f, 0.15f, 0.f}, 1);
    rig.StandAt({0.f, 0.f, 0.f});
    w.Frames(10);
    EXPECT_EQ(rig.text->text, "1/2");
    EXPECT_FLOAT_EQ(rig.fill->fillAmount, 0.5f);
    EXPECT_EQ(rig.background->sprite, "A") << "a fill of 0.5 is within A's share";

    rig.bar->SetProgress(51, 100, 0.51f);
    EXPECT_EQ(rig.background->sprite, "B");
    rig.bar->SetProgress(3, 2, 1.5f);
    EXPECT_EQ(rig.background->sprite, "B") << "no entry qualifies: the sprite stays";
}

// The sphere grows to the moving radius over a second; stopping halfway starts a new
// one-second change from the radius reached.
TEST(Collecting, RadiusChangeRestartsFromTheCurrentRadius) {
    BlockTestWorld w;
    CollectingRig rig(w, 4);
    rig.tool.Hold(engine::Key::D);
    w.Frames(1);
    ASSERT_TRUE(rig.tool.player->IsCurrentMove());
    w.Frames(25);
    const float halfway = rig.sphere->Radius();
    EXPECT_NEAR(halfway, 1.5f, 0.03f);

    rig.tool.Release(engine::Key::D);
    w.Frames(1);
    ASSERT_FALSE(rig.tool.player->IsCurrentMove());
    w.Frames(25);
    EXPECT_NEAR(rig.sphere->Radius(), halfway + (1.f - halfway) * 0.5f, 0.03f);
    w.Frames(30);
    EXPECT_NEAR(rig.sphere->Radius(), 1.f, 0.03f);
}
