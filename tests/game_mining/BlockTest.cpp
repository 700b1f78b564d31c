// Blocks: damage stages, drops, the saved health and the hit bounce.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "tests/game_mining/BlockTestWorld.h"

using namespace mining_test;
using Kestrova::Block;

namespace {

// Health 4 in three stages: (0.75, 1], (0.5, 0.75], [0, 0.5]; each stage left drops two
// copper pieces, the destruction three silver ones and a ruby.
BlockDesign FourHealthBlock() {
    // The drops come from the defaults of BlockDesign, so changing those defaults shifts the
    // expected counts in the table below.
    BlockDesign design;
    design.health = 4.f;
    // Each pair is the upper and lower bound as a share of full health: with health 4, 0.75 stands
    // for 3 and 0.5 for 2.
    design.stages = {{1.f, 0.75f}, {0.75f, 0.5f}, {0.5f, 0.f}};
    return design;
}

// One row of the table: the hits in order, then the totals expected after the last one. The health
// is the raw value and may be below zero.
struct HitCase {
    std::string name;
    std::vector<float> hits;
    float health;
    int stage;
    int copper; // two per stage left
    int silver; // the destruction drop
    int ruby;
    bool destroyed;
    // Kept last with a default, so that only rows with another design need to name one.
    BlockDesign design = FourHealthBlock();
};

std::vector<HitCase> HitCases() {
    BlockDesign noGem = FourHealthBlock();
    noGem.gem = ResourceType::Unknown;
    // Only the amounts are zero here; the gem does not depend on them, so its row still expects
    // one ruby.
    BlockDesign emptyDrops = FourHealthBlock();
    emptyDrops.destroyMin = emptyDrops.destroyMax = 0;
    emptyDrops.stageMin = emptyDrops.stageMax = 0;
    return {
        {"ExactlyOnTheLowerBoundStays", {1.f}, 3.f, 0, 0, 0, 0, false},
        {"BelowTheLowerBoundLeaves", {1.5f}, 2.5f, 1, 2, 0, 0, false},
        {"SecondHitToTheNextBound", {1.f, 1.f}, 2.f, 1, 2, 0, 0, false},
        {"OneHitLeavesTwoStages", {2.5f}, 1.5f, 2, 4, 0, 0, false},
        {"OverkillGoesNegative", {10.f}, -6.f, 2, 4, 3, 1, true},
        {"ExactlyZeroDestroys", {2.f, 2.f}, 0.f, 2, 4, 3, 1, true},
        {"NoGemDropsNoGem", {10.f}, -6.f, 2, 4, 3, 0, true, noGem},
        {"ZeroAndZeroDropNothing", {1.5f, 10.f}, -7.5f, 2, 0, 0, 1, true, emptyDrops},
    };
}

// GoogleTest finds this by argument lookup, so it stays in the namespace of HitCase; a failure
// then prints the row's name instead of raw bytes.
void PrintTo(const HitCase& c, std::ostream* os) { *os << c.name; }

class BlockHits : public ::testing::TestWithParam<HitCase> {};

} // namespace

TEST_P(BlockHits, StagesDropsAndSavedHealth) {
    const HitCase& c = GetParam();
    BlockTestWorld w;
    Block& block = w.MakeBlock(c.design);
    // Counters rather than flags, so an event raised twice fails the test.
    int mined = 0, destructed = 0;
    block.OnMined.Subscribe([&](Kestrova::IMineable&) { ++mined; });
    block.OnDestructed.Subscribe([&] { ++destructed; });
    for (float hit : c.hits) {
        block.Mine(hit, *w.miner);
        EXPECT_FLOAT_EQ(w.playerDB->blockHealthData.At(c.design.id), block.CurrentHealth()) << "written on every hit";
    }
    EXPECT_FLOAT_EQ(block.CurrentHealth(), c.health);
    // The 4 is the full health, so a design used in the table must keep it. An overkill of 10
    // gives -6 / 4 = -1.5.
    EXPECT_FLOAT_EQ(block.HealthProgress(), c.health / 4.f) << "unclamped";
    EXPECT_EQ(block.CurrentStageIndex(), c.stage);
    EXPECT_EQ(w.PiecesOf(ResourceType::Copper), c.copper);
    EXPECT_EQ(w.PiecesOf(ResourceType::Silver), c.silver);
    EXPECT_EQ(w.PiecesOf(ResourceType::Ruby), c.ruby);
    // Two copper pieces mean one stage left. In the row without drops copper is 0 although two
    // stages were left, so the stage index gives the count instead.
    EXPECT_EQ(w.Vibrations("Light"), c.copper == 0 ? c.stage : c.copper / 2) << "one damage feedback per stage left";
    EXPECT_EQ(w.Vibrations("Selection"), static_cast<int>(c.hits.size()));
    EXPECT_EQ(w.Vibrations("Success"), c.ruby) << "the gem sound only with a gem";
    EXPECT_EQ(w.Vibrations("Heavy"), c.destroyed ? 1 : 0);
    EXPECT_EQ(mined, c.destroyed ? 1 : 0);
    EXPECT_EQ(destructed, c.destroyed ? 1 : 0);
    // The object outlives the last hit until a frame runs, which is why the block is read above.
    // The Ref turns null once the object is gone, while the plain reference would dangle.
    engine::Ref<engine::GameObject> object = &block.GetGameObject();
    w.Frames(1);
    EXPECT_EQ(object.Get() == nullptr, c.destroyed);
}

// GoogleTest needs the names unique and without spaces, so a new row's name must follow that.
INSTANTIATE_TEST_SUITE_P(Table, BlockHits, ::testing::ValuesIn(HitCases()),
                         [](const auto& info) { return info.param.name; });

TEST(Block, StageViewsFollowTheHealthShare) {
    BlockTestWorld w;
    Block& block = w.MakeBlock(FourHealthBlock());
    auto stageShown = [&](int i) { return block.GetTransform().Find("View/Stage" + std::to_string(i))->GetGameObject().ActiveSelf(); };
    EXPECT_TRUE(stageShown(0));
    EXPECT_FALSE(stageShown(1));
    // The hit leaves a share of 0.375, below both bounds, so stage 1 is skipped and must not stay
    // visible.
    block.Mine(2.5f, *w.miner);
    EXPECT_FALSE(stageShown(0));
    EXPECT_FALSE(stageShown(1));
    EXPECT_TRUE(stageShown(2));
}

TEST(Block, SetUpFromTheSavedHealth) {
    BlockTestWorld w;
    Block& fresh = w.MakeBlock(FourHealthBlock());
    EXPECT_FLOAT_EQ(w.playerDB->blockHealthData.At(1), 4.f) << "the full health is written when absent";
    EXPECT_EQ(fresh.CurrentStageIndex(), 0);

    BlockDesign damaged = FourHealthBlock();
    // An id of its own, since id 1 already has the first block's health saved.
    damaged.id = 2;
    // Stored before the block is made, because setup reads it: 2.5 of 4 is 0.625, inside stage 1.
    w.playerDB->blockHealthData.Add(2, 2.5f);
    Block& resumed = w.MakeBlock(damaged, {3.f, 0.5f, 0.f});
    EXPECT_FLOAT_EQ(resumed.CurrentHealth(), 2.5f);
    EXPECT_EQ(resumed.CurrentStageIndex(), 1);
    EXPECT_FLOAT_EQ(resumed.HealthProgress(), 0.f) << "0 until the first hit";
}

TEST(Block, SavedAtZeroOrBelowIsRemovedAtSetUpAndCounted) {
    for (float saved : {0.f, -1.5f}) {
        BlockTestWorld w;
        w.playerDB->blockHealthData.Add(1, saved);
        // Placed without setup, because the event is raised during setup and the subscription has
        // to be there first.
        Block& block = w.PlaceBlock(FourHealthBlock());
        int destructed = 0;
        block.OnDestructed.Subscribe([&] { ++destructed; });
        engine::Ref<engine::GameObject> object = &block.GetGameObject();
        block.Setup(*w.levelParent);
        w.Frames(1);
        EXPECT_EQ(destructed, 1) << saved;
        EXPECT_EQ(object.Get(), nullptr);
        EXPECT_TRUE(w.Pieces().empty()) << "no drop";
        EXPECT_EQ(w.Vibrations("Heavy"), 0) << "no sound";
        // The entry stays as it was saved, so a later setup would remove the block again.
        EXPECT_FLOAT_EQ(w.playerDB->blockHealthData.At(1), saved);
    }
}

TEST(Block, DropAmountIsDrawnWithinBothBounds) {
    BlockTestWorld w;
    BlockDesign design = FourHealthBlock();
    design.gem = ResourceType::Unknown;
    design.destroyMin = 1;
    design.destroyMax = 3;
    std::vector<int> seen(4, 0);
    for (int i = 0; i < 40; ++i) {
        // A new id each time; a reused one would bring back the health of the block just
        // destroyed.
        design.id = 100 + i;
        Block& block = w.MakeBlock(design, {0.f, 0.5f, 5.f});
        const int before = w.PiecesOf(ResourceType::Silver);
        block.Mine(10.f, *w.miner);
        const int dropped = w.PiecesOf(ResourceType::Silver) - before;
        ASSERT_GE(dropped, 1);
        ASSERT_LE(dropped, 3);
        ++seen[dropped];
    }
    // If the three amounts are equally likely, 40 draws miss a given one with a chance of about
    // one in eleven million.
    EXPECT_GT(seen[1], 0);
    EXPECT_GT(seen[3], 0) << "the upper bound is included";
}

TEST(Block, PiecesAppearAtTheTipAndFlyTowardsTheMiner) {
    BlockTestWorld w;
    Block& block = w.MakeBlock(FourHealthBlock());
    block.Mine(1.5f, *w.miner);
    const auto pieces = w.Pieces();
    ASSERT_EQ(pieces.size(), 2u);
    for (auto* piece : pieces) {
        // Checked before a frame runs, while the pieces have not yet moved from where they
        // appeared.
        EXPECT_LE(engine::math::Distance(piece->GetTransform().Position(), w.tipPoint->Position()), 0.25f + 1e-5f);
        EXPECT_EQ(piece->GetTransform().Parent(), w.levelParent);
    }
    w.Frames(1);
    for (auto* piece : pieces) {
        const engine::Vec3 v = piece->Body()->Velocity();
        EXPECT_LT(v.z, 0.f) << "towards the miner (at -z)";
        EXPECT_GT(v.y, 0.f) << "upwards";
    }
}

TEST(Block, TypeWithoutAMinedPieceTemplateDropsNothing) {
    BlockTestWorld w;
    w.config->SetResourcesPrefabs({PieceTemplate(ResourceType::Silver, ResourceRaceType::Ore, false, 1),
                                   carry_test::ItemTemplate({ResourceType::Mithril, ResourceGradeType::Ore, ResourceRaceType::Ore})});
    // Set up again so that the manager works from the replaced list.
    w.resources->Setup();
    BlockDesign design = FourHealthBlock();
    design.stageType = ResourceType::Gold;    // no template at all
    design.destroyType = ResourceType::Mithril; // a carried item, not a mined piece
    design.gem = ResourceType::Unknown;
    Block& block = w.MakeBlock(design);
    engine::LogCapture log;
    // One hit leaves both stages and destroys the block, so the gold and the mithril drops are
    // both tried.
    block.Mine(10.f, *w.miner);
    EXPECT_TRUE(w.Pieces().empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Not find Gold_Ore in ResourcesConfig. Please check prefab."));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Mithril of grade Ore is not a mined piece"));
    EXPECT_FLOAT_EQ(block.CurrentHealth(), -6.f) << "the hit itself counts";
}

// Each hit first completes the bounce still running, so the view never stays dipped.
TEST(Block, RapidHitsNeverLeaveTheViewDipped) {
    BlockTestWorld w;
    Block& block = w.MakeBlock(FourHealthBlock());
    engine::Transform& view = *block.GetTransform().Find("View");
    block.Mine(1.f, *w.miner);
    w.Frames(2);
    EXPECT_LT(view.LocalScale().x, 0.75f + 0.25f * 0.75f) << "dipped mid-bounce";
    block.Mine(1.f, *w.miner);
    // No frame has run since the second hit, so the view shows the resting size for health 3, 0.75
    // + 0.25 * 0.75 = 0.9375, and not yet that for health 2.
    EXPECT_FLOAT_EQ(view.LocalScale().x, 0.75f + 0.25f * 0.75f) << "the first bounce was completed";
    // Three hits of 0.5 take the health from 2 to 0.5, so the block survives to be measured.
    for (int i = 0; i < 3; ++i) {
        w.Frames(1);
        block.Mine(0.5f, *w.miner);
    }
    // Enough frames for the last bounce to end; the view then rests at 0.75 + 0.25 * 0.125 =
    // 0.78125.
    w.Frames(10);
    const float rest = 0.75f + 0.25f * (block.CurrentHealth() / 4.f);
    EXPECT_FLOAT_EQ(view.LocalScale().x, rest);
    EXPECT_FLOAT_EQ(view.LocalScale().z, rest);
}
