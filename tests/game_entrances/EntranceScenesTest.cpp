// The entrance's unlock and completion scenes, alone and as the mines controller plays them,
// and endless mode reopening the last entrance.
#include <gtest/gtest.h>

#include "game/helpers/Plank.h"
#include "game/mining/entrances/Dynamite.h"
#include "tests/game_entrances/EntrancesRig.h"

using namespace entrances_test;

namespace {

using Pair = std::pair<ActionType, float>;

// Keeps only action and pitch, in the order played, so that a whole scene can be compared as one
// list without exact times.
std::vector<Pair> Heard(const EntrancesRig& rig) {
    std::vector<Pair> heard;
    for (const Sound& s : rig.sounds) heard.emplace_back(s.action, s.pitch);
    return heard;
}

// Returns -1 when the action was never heard. The callers subtract the start time, so a missing
// sound gives a negative delay and fails their comparison.
float FirstTimeOf(const EntrancesRig& rig, ActionType action) {
    for (const Sound& s : rig.sounds)
        if (s.action == action) return s.time;
    return -1.f;
}

TEST(UnlockScene, BlowsTheEntranceOpenAndRevealsTheCheckboxesInOrder) {
    EntrancesRig rig;
    rig.Start();
    MineEntrance& e = rig.Entrance(0);
    engine::GameObject& root = e.GetGameObject();
    const float start = rig.Now();
    // Unlocking directly skips the player's wait in the zone, and the checks that follow run
    // before any time passes: the record, the analytics, the camera and the dynamite must all be
    // set within this call.
    e.GetUnlockZone()->Unlock();

    EXPECT_EQ(rig.playerDB->currentUnlockedMinesAmount, 1);
    EXPECT_EQ(rig.analyticsUnlocked, (std::vector<int>{1}));
    EXPECT_TRUE(EntrancesRig::Child(root, "FocusCamera")->ActiveSelf());
    EXPECT_EQ(root.GetComponentsInChildren<Kestrova::Dynamite>(true).size(), 3u);
    rig.Seconds(0.5f);
    EXPECT_EQ(EntrancesRig::Child(root, "UnlockZone"), nullptr) << "the zone shrinks away and goes";

    // At 2.4 s the collider already reacts although the entrance doesn't count as active yet. By
    // 3.4 s it does, so code that relies on the trigger can't take it as proof of an active
    // entrance.
    rig.Seconds(1.9f);
    EXPECT_TRUE(e.InteractCollider()->Enabled()) << "the trigger is on before the scene ends";
    EXPECT_FALSE(e.IsActiveEntrance());
    rig.Seconds(1.f);
    EXPECT_TRUE(e.IsActiveEntrance());

    // The list is compared whole, so an extra, missing or swapped sound anywhere in the scene
    // fails the test.
    EXPECT_EQ(Heard(rig), (std::vector<Pair>{{ActionType::DynamiteExplosion, -1.f},
                                            {ActionType::EntityPurchase, -1.f},
                                            {ActionType::SendMoney, 0.5f},
                                            {ActionType::SendMoney, 0.5f},
                                            {ActionType::SendMoney, 0.5f},
                                            {ActionType::SendMoney, 0.5f},
                                            {ActionType::CollectMoney, 1.f}}));
    // The explosion comes 0.75 s after unlocking and the purchase sound 0.4 s later. The
    // tolerances allow for time moving on in whole frames.
    EXPECT_NEAR(FirstTimeOf(rig, ActionType::DynamiteExplosion) - start, 0.75f, 0.03f);
    EXPECT_NEAR(FirstTimeOf(rig, ActionType::EntityPurchase) - start, 1.15f, 0.05f);
    EXPECT_TRUE(root.GetComponentsInChildren<Kestrova::Dynamite>(true).empty());
    for (Kestrova::Plank* plank : root.GetComponentsInChildren<Kestrova::Plank>(true)) EXPECT_FALSE(plank->GetGameObject().ActiveSelf());
    EXPECT_EQ(EntrancesRig::Look(e), (EntranceLook{false, false, false, true, true, true, "Mine 1"}));
    EXPECT_EQ(EntrancesRig::Colour(e, 0), (engine::Vec4{1.f, 0.8f, 0.2f, 1.f}));
    EXPECT_FALSE(EntrancesRig::Child(root, "FocusCamera")->ActiveSelf());
    ASSERT_EQ(rig.grinderBeside.size(), 1u);
    EXPECT_EQ(EntrancesRig::Child(root, "GrinderOreOutputGroupPoint")->GetTransform().LocalScale(), engine::Vec3(1.f));
}

TEST(CompletionScene, RevealsTheFilledHoleWithRisingSoundsAndNamesItEmpty) {
    EntrancesRig rig;
    // The arguments are mine, level and number of unlocked mines, with mine and level counted from
    // 0. This starts in the first mine, already open, on its fourth level.
    rig.Start(0, 3, 1);
    MineEntrance& e = rig.Entrance(0);
    // Sounds made while starting are dropped, so the list below holds the scene alone.
    rig.sounds.clear();
    bool finished = false;
    // The coroutine takes its references as parameters and captures nothing, because the lambda is
    // a temporary that is gone after this statement while the coroutine is still running. The flag
    // and the entrance outlive it as they belong to the test.
    [](MineEntrance& entrance, bool& done) -> engine::Task<> {
        co_await entrance.CompleteAnimation();
        done = true;
    }(e, finished).Forget();
    rig.Seconds(0.6f);
    EXPECT_EQ(EntrancesRig::Look(e).name, "Mine 1") << "the plate shrinks before it changes";
    rig.Seconds(1.f);

    EXPECT_TRUE(finished);
    EXPECT_EQ(Heard(rig), (std::vector<Pair>{{ActionType::CollectResource, 0.5f},
                                            {ActionType::CollectResource, 0.6f},
                                            {ActionType::CollectResource, 0.7f},
                                            {ActionType::CollectMoney, 0.5f},
                                            {ActionType::CollectResource, 1.f}}));
    EXPECT_EQ(EntrancesRig::Look(e), (EntranceLook{false, true, false, false, false, false, "EMPTY"}));
    for (engine::Transform* child : EntrancesRig::Child(e.GetGameObject(), "CompleteView")->GetTransform().Children())
        EXPECT_TRUE(child->GetGameObject().ActiveSelf());
}

// Leaving the last level of a mine: the last checkbox, the completion scene, then the next
// entrance shows its unlock zone.
TEST(CompletionScene, ControllerPlaysItAndOffersTheNextMine) {
    EntrancesRig rig;
    rig.Start(0, 3, 1);
    rig.DestroyBlocks(3);
    // This single call sets off the whole chain, and the 3 s below must cover the checkbox step,
    // the completion scene and the next unlock zone.
    rig.controller->ExitMine();
    rig.Seconds(3.f);
    EXPECT_EQ(EntrancesRig::Look(rig.Entrance(0)).name, "EMPTY");
    EXPECT_EQ(EntrancesRig::Look(rig.Entrance(1)), (EntranceLook{true, false, true, false, false, false, "Mine 2"}));
    // The record is the pair of mine and level, so it has moved from (0, 3) to (1, 0).
    EXPECT_EQ(rig.Record(), (std::pair<int, int>{1, 0}));
}

// After the last level of the last mine the last entrance skips its completion scene and
// opens again at once under its own name.
TEST(EndlessMode, ReopensTheLastEntranceWithItsOwnName) {
    mines_test::MinesLayout layout;
    // Two mines of one level each make the second mine's only level the last of the game, so a
    // single exit reaches endless mode.
    layout.levelsPerMine = {1, 1};
    EntrancesRig rig(layout);
    rig.Start(1, 0, 2);
    rig.sounds.clear();
    rig.DestroyBlocks(3);
    rig.controller->ExitMine();
    rig.Seconds(3.f);
    EXPECT_EQ(EntrancesRig::Look(rig.Entrance(1)), (EntranceLook{false, false, false, true, true, true, "Mine 2"}));
    // The completion scene plays CollectResource several times, so silence on that action shows
    // that the scene was skipped.
    EXPECT_EQ(rig.PitchesOf(ActionType::CollectResource), std::vector<float>{}) << "no completion scene";
    EXPECT_EQ(EntrancesRig::Look(rig.Entrance(0)).name, "EMPTY");
    // The record stays on the last mine and its level 0 instead of moving on to a third mine that
    // the layout doesn't have.
    EXPECT_EQ(rig.Record(), (std::pair<int, int>{1, 0}));
}

} // namespace
