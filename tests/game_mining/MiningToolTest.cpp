// The mining behaviour and tool: the attack cone, hits on the swing's hit frame, the
// "IsWaitMining" rule, the braking factor, and switching mining mode safely.
#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "tests/game_mining/MiningToolRig.h"

using namespace mining_test;
using Kestrova::Block;
using Kestrova::MiningBehaviour;

namespace {

// Places blocks around a mining behaviour by angle and distance, switches mining mode through the
// player and checks block health, animator flags and effects. Each test builds its own
// BlockTestWorld and MiningToolRig, so nothing carries over between tests. The reach fills during
// a physics step, so frames must run after activation before the mineables can be read or hit.
// Hits then arrive either from the animator's swing as frames pass, or at once through the rig
// listener's Hit, which lets a test pick the exact moment.
struct ConeCase {
    float degrees;
    bool valid;
};

// GoogleTest finds this by its name and argument type and uses it to print the parameter; without
// it a failing case would show as raw bytes.
void PrintTo(const ConeCase& c, std::ostream* os) { *os << c.degrees << " degrees"; }

class AttackCone : public ::testing::TestWithParam<ConeCase> {};

// Frames until the first block loses health (at most three seconds).
int FramesUntilDamaged(BlockTestWorld& w, const Block& block) {
    // Counts from 1, so the result is the number of frames run, including the one that did the
    // damage. The block must start at full health, or the first frame would already count as a
    // hit.
    for (int frame = 1; frame <= 150; ++frame) {
        w.Frames(1);
        if (block.CurrentHealth() < block.DefaultHealth()) return frame;
    }
    // No real frame count is negative, so a caller's check for more than 0 also catches the
    // timeout.
    return -1;
}

} // namespace

TEST_P(AttackCone, BlockIsValidWithinTheAttackAngle) {
    BlockTestWorld w;
    MiningToolRig rig(w);
    const engine::Vec3 centre = rig.behaviour->GetTransform().Position();
    // The angle is taken from the world's forward, not from the behaviour's own facing, so the
    // table holds only while the rig faces world forward. At 90 degrees the point lies 1.2 m
    // straight to one side at the same height.
    const engine::Vec3 at = centre + engine::math::AngleAxis(GetParam().degrees, engine::math::kUp) * engine::math::kForward * 1.2f;
    EXPECT_EQ(rig.behaviour->IsValidAttackAngle(at), GetParam().valid);
}

// The limit is inclusive: 30 passes and 30.5 fails. The negative angles show that both sides are
// treated alike.
INSTANTIATE_TEST_SUITE_P(Table, AttackCone,
                         ::testing::Values(ConeCase{0.f, true}, ConeCase{30.f, true}, ConeCase{-30.f, true}, ConeCase{30.5f, false},
                                           ConeCase{-31.f, false}, ConeCase{90.f, false}, ConeCase{180.f, false}));

TEST(MiningTool, HitFrameDamagesEveryBlockInTheConeWithTheFullPower) {
    BlockTestWorld w;
    MiningToolRig rig(w);
    std::vector<Block*> inCone;
    int id = 1;
    // Health is recorded by block id, so each block needs its own: 1, 2 and 3 inside the cone, and
    // the 4 left in id for the one outside.
    for (float degrees : {0.f, 30.f, -30.f}) {
        BlockDesign design;
        design.id = id++;
        inCone.push_back(&rig.BlockAt(degrees, 1.2f, design));
    }
    BlockDesign outsideDesign;
    outsideDesign.id = id;
    Block& outside = rig.BlockAt(31.f, 1.2f, outsideDesign);
    rig.player->ActivateMining();
    EXPECT_FALSE(rig.behaviour->IsSwinging()) << "the reach fills in the next physics step";

    // Only the first block is watched. The others are compared on this same frame, which shows
    // that a single hit frame reaches all three.
    const int hitFrame = FramesUntilDamaged(w, *inCone[0]);
    ASSERT_GT(hitFrame, 0);
    EXPECT_TRUE(rig.behaviour->IsSwinging());
    EXPECT_TRUE(rig.animator->GetBool(MiningBehaviour::IsMining));
    EXPECT_TRUE(rig.animator->GetBool(Kestrova::Player::IsMiningMode));
    // Started by the check at 0.25 s, the swing's hit frame comes 0.3 s into it.
    EXPECT_NEAR(hitFrame * BlockTestWorld::kDt, 0.55f, 0.05f);
    // The power is not shared out: with three blocks in the cone each loses a whole 1, not a
    // third.
    for (Block* block : inCone) EXPECT_FLOAT_EQ(block->CurrentHealth(), block->DefaultHealth() - 1.f);
    EXPECT_FLOAT_EQ(outside.CurrentHealth(), outside.DefaultHealth());

    // At 0.02 s a frame this is 0.5 s. The loss must be exactly 2 afterwards, so a second hit
    // frame within that time would fail the check just as none would.
    w.Frames(25); // one more swing
    for (Block* block : inCone) EXPECT_FLOAT_EQ(block->CurrentHealth(), block->DefaultHealth() - 2.f);
}

// The chips follow the last block hit (its material and its share after the hit), the hard
// sparks the hardest block (full health over power), both at the tip.
TEST(MiningTool, HitEffectsFollowTheLastAndTheHardestBlock) {
    BlockTestWorld w;
    MiningToolRig rig(w);
    BlockDesign hard;
    hard.health = 6.f;
    BlockDesign soft;
    soft.id = 2;
    Block& first = rig.BlockAt(-10.f, 1.2f, hard);
    Block& last = rig.BlockAt(10.f, 1.2f, soft);
    rig.player->ActivateMining();
    // Two frames are enough to fill the reach but end well before the check at 0.25 s, so the Hit
    // below is the only one that lands.
    w.Frames(2);
    ASSERT_EQ(rig.behaviour->Mineables().size(), 2u);
    rig.listener->Hit();
    const auto chips = w.Shown(Kestrova::VfxType::Mining);
    const auto sparks = w.Shown(Kestrova::VfxType::MiningHard);
    ASSERT_EQ(chips.size(), 1u);
    ASSERT_EQ(sparks.size(), 1u);
    const engine::Transform& tip = *rig.tool->TipPoint();
    EXPECT_EQ(chips[0]->GetTransform().Position(), tip.Position());
    EXPECT_EQ(chips[0]->ParticleSystem()->SharedMaterial(), last.Material());
    // If both blocks shared a material, the check above would pass even with the chips coloured by
    // the wrong block.
    EXPECT_NE(last.Material(), first.Material());
    // The soft block is left with 2 of its 3 health, so the count is 2 / 3 * 20, about 13.3.
    // Taking the share before the hit would give 20.
    EXPECT_FLOAT_EQ(chips[0]->ParticleSystem()->Simulation().settings.bursts[0].count, 2.f / 3.f * 20.f);
    // The hard block has 6 health against a power of 1, giving 6 / 10 = 0.6. The block hit last
    // would give 3 / 10, so the two rules can't be confused.
    EXPECT_FLOAT_EQ(sparks[0]->ParticleSystem()->Simulation().settings.bursts[0].count, 6.f / 10.f);
    EXPECT_LT(engine::math::Angle(sparks[0]->GetTransform().Rotation(), tip.Rotation()), 0.01f);
}

TEST(MiningTool, HitThatDestroysTheLastBlockStillShowsBothEffects) {
    BlockTestWorld w;
    MiningToolRig rig(w);
    BlockDesign design;
    // Equal to the power of one hit, so the first hit takes the health to exactly 0.
    design.health = 1.f;
    Block& block = rig.BlockAt(0.f, 1.2f, design);
    rig.player->ActivateMining();
    w.Frames(2);
    rig.listener->Hit();
    const auto chips = w.Shown(Kestrova::VfxType::Mining);
    ASSERT_EQ(chips.size(), 1u);
    // The block is read after the hit that destroyed it, so its object and material must still
    // exist at this point.
    EXPECT_EQ(chips[0]->ParticleSystem()->SharedMaterial(), block.Material());
    EXPECT_FLOAT_EQ(chips[0]->ParticleSystem()->Simulation().settings.bursts[0].count, 0.f) << "the share after the hit";
    EXPECT_EQ(w.Shown(Kestrova::VfxType::MiningHard).size(), 1u);
    const auto dust = w.Shown(Kestrova::VfxType::BlockDestroy);
    ASSERT_EQ(dust.size(), 1u);
    EXPECT_EQ(dust[0]->GetTransform().Position(), block.GetTransform().Position());
    EXPECT_EQ(dust[0]->ParticleSystem()->SharedMaterial(), block.Material());
}

TEST(MiningTool, BundledPlayerAnimatorSwingsAndHits) {
    // If the file can't be opened, the parse throws on the empty stream and the test fails here,
    // not later with an animator that never swings.
    std::ifstream file(std::string(KESTROVA_SOURCE_DIR) + "/content/templates/yard/PlayerAnimator.json");
    const nlohmann::json asset = nlohmann::json::parse(file);
    BlockTestWorld w;
    MiningToolRig rig(w, asset.at("fields"));
    Block& block = rig.BlockAt(0.f, 1.2f);
    rig.player->ActivateMining();
    // The layer is found by name, so renaming it in the asset breaks this check.
    EXPECT_FLOAT_EQ(rig.animator->GetLayerWeight(rig.animator->GetLayerIndex("MiningLayer")), 1.f);
    EXPECT_GT(FramesUntilDamaged(w, block), 0);
}

TEST(MiningTool, SwingStopsAtTheCheckAfterTheLastValidBlockIsGone) {
    BlockTestWorld w;
    MiningToolRig rig(w);
    BlockDesign design;
    design.health = 1.f;
    rig.BlockAt(0.f, 1.2f, design);
    rig.player->ActivateMining();
    // 60 frames are 1.2 s: the hit lands at about 0.55 s, which leaves time for a later check to
    // end the swing.
    w.Frames(60);
    EXPECT_TRUE(w.playerDB->blockHealthData.At(1) <= 0.f) << "destroyed by the first hit";
    EXPECT_TRUE(rig.behaviour->Mineables().empty());
    EXPECT_FALSE(rig.behaviour->IsSwinging());
    EXPECT_FALSE(rig.animator->GetBool(MiningBehaviour::IsMining));
}

TEST(MiningTool, HitFrameWithNoValidBlockDoesNothing) {
    BlockTestWorld w;
    MiningToolRig rig(w);
    Block& behind = rig.BlockAt(180.f, 1.2f);
    rig.player->ActivateMining();
    w.Frames(2);
    // The block behind the player still counts as in reach. The angle is judged separately, so a
    // filled list does not mean that a hit will land.
    ASSERT_EQ(rig.behaviour->Mineables().size(), 1u);
    rig.listener->Hit();
    EXPECT_FLOAT_EQ(behind.CurrentHealth(), behind.DefaultHealth());
    EXPECT_FALSE(rig.behaviour->IsSwinging());
}

// "IsWaitMining": blocks in reach and the facing more than 45 degrees from the world back.
TEST(MiningTool, WaitMiningFollowsTheFacingAgainstTheWorldBack) {
    struct Case {
        float yawFromBack;
        bool withBlock;
        bool waiting;
    };
    // The yaw is added to 180 degrees, so 0 faces the world back. 45 does not wait yet and 46
    // does, -90 shows that the side doesn't matter, and the last case has the facing but no block.
    for (const Case& c : {Case{0.f, true, false}, Case{45.f, true, false}, Case{46.f, true, true}, Case{180.f, true, true},
                          Case{-90.f, true, true}, Case{180.f, false, false}}) {
        BlockTestWorld w;
        MiningToolRig rig(w);
        // Placed before the player is turned, so the block stands at the same spot in each case
        // and only the facing differs.
        if (c.withBlock) rig.BlockAt(90.f, 1.2f);
        rig.player->GetTransform().SetRotation(engine::math::AngleAxis(180.f + c.yawFromBack, engine::math::kUp));
        rig.player->ActivateMining();
        w.Frames(14); // the check at 0.25 s
        EXPECT_EQ(rig.animator->GetBool(MiningBehaviour::IsWaitMining), c.waiting) << c.yawFromBack << " " << c.withBlock;
    }
}

// On the 0.02 s physics step the factor falls by 0.2 a step walking into a block and rises
// by the same steps after turning away.
TEST(MiningTool, BrakingFactorTable) {
    BlockTestWorld w;
    MiningToolRig rig(w);
    w.MakeBlock({}, {0.f, 0.5f, 1.3f});
    w.Frames(1);
    const engine::Vec3 origin{0.f, 0.f, 0.f};
    std::vector<float> factors;
    // Each call moves the stored factor one step, with no frame in between. Five calls go from 1
    // to 0, and the sixth shows that it stays at 0.
    for (int i = 0; i < 6; ++i) factors.push_back(rig.behaviour->GetMoveDelta(origin, engine::math::kForward));
    // The same origin with the opposite direction, so only the heading changes. The factor climbs
    // from where it stopped, and the sixth call shows that it stays at 1.
    for (int i = 0; i < 6; ++i) factors.push_back(rig.behaviour->GetMoveDelta(origin, -engine::math::kForward));
    const std::vector<float> expected{0.8f, 0.6f, 0.4f, 0.2f, 0.f, 0.f, 0.2f, 0.4f, 0.6f, 0.8f, 1.f, 1.f};
    ASSERT_EQ(factors.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(factors[i], expected[i], 1e-5f) << "step " << i;
}

TEST(MiningTool, WalkingIntoABlockStopsTheBodyWithStopAndStartInTurn) {
    BlockTestWorld w;
    MiningToolRig rig(w);
    w.MakeBlock({}, {0.f, 0.5f, 2.f});
    // Each event adds its name and a space, so one string comparison pins both the order and the
    // number of events.
    std::string events;
    rig.player->OnStartMovement.Subscribe([&] { events += "start "; });
    rig.player->OnStopMovement.Subscribe([&] { events += "stop "; });
    rig.player->ActivateMining();
    rig.Hold(engine::Key::W);
    w.Frames(40);
    const float z = rig.player->GetTransform().Position().z;
    // The ray reaches the face (z 1.5) from z 0.5; five steps of 0.08 m later the factor is 0.
    EXPECT_GT(z, 0.8f) << "it walked up to the block";
    EXPECT_LT(z, 1.f) << "and stopped short of it";
    EXPECT_EQ(events, "start stop start stop ") << "the drag's start, then 0.4, 0.2 and 0";
    w.Frames(10);
    EXPECT_NEAR(rig.player->GetTransform().Position().z, z, 1e-4f) << "a factor of 0 does not move the body";
    EXPECT_EQ(events, "start stop start stop ");
}

// Mended: ActivateMining with nothing to mine and carried items without a shop zone.
TEST(MiningTool, ActivateMiningWithoutAMineOrZonesIsSafe) {
    BlockTestWorld w;
    MiningToolRig rig(w);
    Kestrova::Resource* item = w.Take(ResourceType::Copper, ResourceGradeType::OreClean);
    ASSERT_NE(item, nullptr);
    rig.stack->AcceptResource(*item);
    rig.player->ActivateMining();
    EXPECT_TRUE(rig.behaviour->IsActive());
    EXPECT_TRUE(rig.player->IsMining());
    EXPECT_EQ(rig.stack->Contents().size(), 1u) << "no zone takes it: it stays carried";
    // 0.6 s, longer than the 0.55 s a first hit takes when a block is in reach, so a swing started
    // by mistake would have had time to show.
    w.Frames(30);
    rig.listener->Hit();
    EXPECT_FALSE(rig.behaviour->IsSwinging());
    rig.player->DeactivateMining();
    EXPECT_FALSE(rig.behaviour->IsActive());
    // Leaving mining mode also switches off the game objects of the behaviour and the tool, not
    // just the active flag.
    EXPECT_FALSE(rig.behaviour->GetGameObject().ActiveSelf());
    EXPECT_FALSE(rig.tool->GetGameObject().ActiveSelf());
}

// Mended: mining mode switched off while a swing is in the air, the blocks in reach then
// destroyed with their level, and the swing's hit frame still arriving.
TEST(MiningTool, SwitchingModeWhileASwingIsInTheAirIsSafe) {
    BlockTestWorld w;
    MiningToolRig rig(w);
    Block& block = rig.BlockAt(0.f, 1.2f);
    rig.player->ActivateMining();
    // 0.3 s lies between the check that starts the swing at 0.25 s and its hit frame at about 0.55
    // s. Changing either timing means choosing this number again.
    w.Frames(15);
    ASSERT_TRUE(rig.behaviour->IsSwinging());
    const float health = block.CurrentHealth();
    rig.player->DeactivateMining();
    rig.listener->Hit();
    EXPECT_FLOAT_EQ(block.CurrentHealth(), health) << "no hit outside mining mode";
    // From here on the block must not be read through its reference; the remaining checks ask only
    // the behaviour.
    w.world.GetScene().Destroy(block.GetGameObject());
    w.Frames(2);
    rig.listener->Hit();
    rig.player->ActivateMining();
    // No physics step has run since activation, so this hit arrives before the reach could fill
    // again.
    rig.listener->Hit();
    w.Frames(15);
    EXPECT_FALSE(rig.behaviour->IsSwinging()) << "the first check after activation settles the swing";
    EXPECT_TRUE(rig.behaviour->Mineables().empty());
}

TEST(MiningTool, ReachFillsAgainAfterModeIsSwitchedBackOn) {
    BlockTestWorld w;
    MiningToolRig rig(w);
    Block& block = rig.BlockAt(0.f, 1.2f);
    rig.player->ActivateMining();
    w.Frames(2);
    rig.player->DeactivateMining();
    // Switching off empties the list at once, without waiting for a frame.
    EXPECT_TRUE(rig.behaviour->Mineables().empty());
    rig.player->ActivateMining();
    w.Frames(2);
    // The block never moved, yet it must be found again, and exactly once: an entry kept from
    // before would make the count 2.
    ASSERT_EQ(rig.behaviour->Mineables().size(), 1u);
    rig.listener->Hit();
    EXPECT_FLOAT_EQ(block.CurrentHealth(), block.DefaultHealth() - 1.f);
}
