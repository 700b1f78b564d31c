// The first mining trip on the bundled game: the arrow at the open entrance, a closed lift
// and a hidden receiver until enough pieces are collected, the counter, the unloading and the
// ride up; and the arrow's choices when nothing can be picked up yet or no block is left.
#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "engine/physics/Collider.h"
#include "engine/ui/WaypointIndicator.h"
#include "game/characters/Player.h"
#include "game/characters/backpack/MiningBackpack.h"
#include "game/managers/GameModeSwitcher.h"
#include "game/mining/MiningResource.h"
#include "game/mining/blocks/Block.h"
#include "game/mining/entrances/MineEntrance.h"
#include "game/mining/grinder/MiningResourceReceiver.h"
#include "game/mining/lift/Lift.h"
#include "game/mining/mines/MineGrid.h"
#include "game/mining/mines/MinesController.h"
#include "game/tutorial/MiningTutorialStep.h"
#include "game/tutorial/TutorialArrow.h"
#include "game/tutorial/TutorialCounter.h"
#include "tests/game_core/TempDataFolder.h"
#include "tests/game_support/BundledGame.h"

using namespace Kestrova;

namespace {

// The counter texts "0/3" and "3/3" below spell this number out, so they have to change with it.
constexpr int kCollect = 3;

// Plays on the save found in the given folder, so Prepare must have written it there before a trip
// is constructed.
class MiningTrip : public BundledGame {
public:
    explicit MiningTrip(const std::filesystem::path& data)
        : BundledGame(data, 7, [](engine::World& world) {
              PlayTutorial(world);
              world.GetScene().Find("Tutorial/FirstMiningTrip")->GetComponent<MiningTutorialStep>()->targetCollectAmount = kCollect;
          }) {
        step = &Part<MiningTutorialStep>("Tutorial/FirstMiningTrip");
        switcher = Mediator::Instance()->Get<GameModeSwitcher>();
        player = Mediator::Instance()->Get<Player>();
    }

    // A fresh save with the first mine open.
    static void Prepare(const std::filesystem::path& data) {
        // One open mine means the unlock step is already done: the tutorial stands at index 1, the
        // mining trip, and reaches 2 when that is complete.
        PrepareRecord(data, [](BundledGame&, PlayerDB& record) { record.currentUnlockedMinesAmount = 1; });
    }

    void RideDown() {
        switcher->TransitionToMine();
        // The counter appears only once the step has begun its part in the mine, so the tests can
        // read its block and arrow after this. A failed ASSERT leaves only this function, and the
        // calling test goes on.
        ASSERT_TRUE(FramesUntil([&] { return step->Counter() != nullptr; }, 600)) << "the counter after the ride and the delay";
    }

    // These three dereference without a check, so call them only while the mine level, the player
    // and the lift exist.
    MineGrid& Level() { return *Mediator::Instance()->Get<MinesController>()->CurrentMineLevel(); }
    MiningBackpack& Bag() { return *player->MiningBackpack(); }
    Lift& CurrentLift() { return *Mediator::Instance()->Get<Lift>(); }

    std::vector<MiningResource*> Collectable() {
        std::vector<MiningResource*> pieces;
        // Goes by component, so other objects in the folder are passed over, and so are pieces
        // just thrown out of a block, which cannot be collected yet.
        for (MiningResource* piece : Level().ResourcesParent()->GetGameObject().GetComponentsInChildren<MiningResource>())
            if (piece->CanCollect()) pieces.push_back(piece);
        return pieces;
    }
    // Where to go next: a collectable piece, else a block.
    std::optional<engine::Vec3> Next() {
        // Returns on the first piece in the list, not the nearest. Blocks come into play only when
        // there is no such piece, and then emptied handles and blocks without health are skipped.
        for (MiningResource* piece : Collectable()) return piece->GetTransform().Position();
        for (const auto& block : Level().Blocks())
            if (block && block->CurrentHealth() > 0.f) return block->GetTransform().Position();
        return std::nullopt;
    }
    // The condition given to FramesUntil also does the steering: it answers false after each push,
    // so another frame runs. The goal is asked again each time, which lets the player move on to
    // the next piece once one is picked up.
    template <class Goal, class Done>
    bool SteerUntil(Goal goal, Done done, int frameLimit) {
        const bool reached = FramesUntil(
            [&] {
                if (done()) return true;
                // Without a goal no new direction is given, and the wait simply goes on until done
                // or the limit.
                if (std::optional<engine::Vec3> to = goal()) Steer(*to - PlayerPosition());
                return false;
            },
            frameLimit);
        // Let go on success and on timeout alike, so a held stick does not carry the player into
        // the next part of a test.
        Release();
        return reached;
    }
    // An indicator's parent tells what it points at. A missing indicator gives null, so a
    // comparison fails instead of crashing.
    static engine::Transform* ParentOf(const engine::Component* indicator) { return indicator ? indicator->GetTransform().Parent() : nullptr; }

    MiningTutorialStep* step = nullptr;
    GameModeSwitcher* switcher = nullptr;
    Player* player = nullptr;
};

} // namespace

TEST(MiningStep, LeadsFromTheEntranceThroughTheMineToTheRideUp) {
    TempDataFolder data;
    MiningTrip::Prepare(data.Path());
    MiningTrip trip(data.Path());
    ASSERT_TRUE(trip.loaded);
    auto& entrance = trip.Part<MineEntrance>("Yard/MineEntrances/Entrance1");
    trip.Frames(1);
    EXPECT_EQ(MiningTrip::ParentOf(trip.step->Arrow()), entrance.TutorialArrowPoint());
    EXPECT_EQ(trip.step->Waypoint(), nullptr);

    trip.RideDown();
    EXPECT_EQ(trip.step->Counter()->CurrentText(), "0/3");
    EXPECT_EQ(trip.step->CurrentBlock(), trip.Level().Blocks().front().Get()) << "the first block of the list, not the nearest";
    EXPECT_EQ(MiningTrip::ParentOf(trip.step->Arrow()), &trip.Level().Blocks().front()->GetTransform());
    auto* receiver = Mediator::Instance()->Get<Grinder>()->MiningResourceReceiver();
    EXPECT_FALSE(receiver->GetGameObject().ActiveSelf()) << "nothing to unload into yet";
    EXPECT_FALSE(trip.CurrentLift().InteractCollider()->Enabled()) << "no way up yet";

    ASSERT_TRUE(trip.SteerUntil([&] { return trip.Next(); }, [&] { return trip.step->HasCollectedEnough(); }, 60 * 90));
    EXPECT_EQ(trip.step->Counter()->CurrentText(), "3/3");
    // Enough pieces alone do not open the lift; that is checked again after the bag has been
    // emptied.
    EXPECT_FALSE(trip.CurrentLift().InteractCollider()->Enabled());

    // The arrow may take some frames to move on to the receiver, so this waits for its new parent
    // instead of checking at once.
    ASSERT_TRUE(trip.FramesUntil([&] { return MiningTrip::ParentOf(trip.step->Arrow()) == &receiver->GetTransform(); }, 300));
    EXPECT_TRUE(receiver->GetGameObject().ActiveSelf());
    EXPECT_NE(trip.step->Waypoint(), nullptr);
    ASSERT_TRUE(trip.SteerUntil([&] { return std::optional(receiver->GetTransform().Position()); },
                                [&] { return trip.Bag().GetResourcesAmount() == 0; }, 60 * 30));

    engine::Transform& liftPoint = *trip.CurrentLift().PlayerPoint();
    ASSERT_TRUE(trip.FramesUntil([&] { return MiningTrip::ParentOf(trip.step->Arrow()) == &liftPoint; }, 300));
    EXPECT_TRUE(trip.CurrentLift().InteractCollider()->Enabled());
    const engine::Vec3 lift = trip.CurrentLift().GetTransform().Position();
    // The lift's height is replaced by 0, so only its place on the ground counts as the
    // destination.
    ASSERT_TRUE(trip.WalkTo({lift.x, 0.f, lift.z}, 60 * 20));
    ASSERT_TRUE(trip.FramesUntil([&] { return trip.Record().tutorialIndex == 2; }, 600)) << "standing in the lift rides up";
    EXPECT_TRUE(trip.switcher->IsSwitching()) << "complete as the ride up begins, not when it ends";
    EXPECT_EQ(trip.step->Arrow(), nullptr);
}

// A re-decision right after a block burst, with the piece folder crowded and nothing
// collectable yet, waits for a piece instead of choosing from nothing.
TEST(MiningStep, NothingCollectableYetWaitsAndThenPointsAtAPiece) {
    TempDataFolder data;
    MiningTrip::Prepare(data.Path());
    MiningTrip trip(data.Path());
    ASSERT_TRUE(trip.loaded);
    trip.RideDown();
    engine::Transform& folder = *trip.Level().ResourcesParent();
    // Eleven bare objects make the folder look full although none of them is a piece, so a choice
    // based on the number of children would find nothing to point at.
    for (int i = 0; i < 11; ++i) trip.world->GetScene().CreateObject("Crowd", &folder);
    // Breaks the block in a single hit, which makes the step choose again while its pieces are
    // still in flight.
    trip.step->CurrentBlock()->Mine(1e6f, *trip.player);
    ASSERT_TRUE(trip.Collectable().empty()) << "thrown pieces are not collectable at once";
    ASSERT_TRUE(trip.FramesUntil([&] { return trip.step->CurrentPiece() != nullptr; }, 180));
    EXPECT_TRUE(trip.step->CurrentPiece()->CanCollect());
    // The arrow is a child of the folder and not of the piece, so the parent alone does not tell
    // which piece is meant.
    EXPECT_EQ(MiningTrip::ParentOf(trip.step->Arrow()), &folder) << "the piece arrow stands where the piece lies";
}

// With every block broken the arrow goes to the pieces left lying around.
TEST(MiningStep, NoBlockLeftPointsAtPieces) {
    TempDataFolder data;
    MiningTrip::Prepare(data.Path());
    MiningTrip trip(data.Path());
    ASSERT_TRUE(trip.loaded);
    trip.RideDown();
    Block* chosen = trip.step->CurrentBlock();
    for (const auto& block : trip.Level().Blocks())
        if (block && block.Get() != chosen) block->Mine(1e6f, *trip.player);
    // Broken last, so that when the step loses its block and chooses again, no other block is left
    // and it has to turn to the pieces.
    chosen->Mine(1e6f, *trip.player);
    ASSERT_TRUE(trip.FramesUntil([&] { return trip.step->CurrentPiece() != nullptr; }, 180)) << "not left without an arrow";
    EXPECT_NE(trip.step->Arrow(), nullptr);
}

// More than ten items in a grinder output zone: the player has mined before, so the trip is
// skipped; ten are not enough.
TEST(MiningStep, IsSkippedOnlyWhenAGrinderOutputHoldsMoreThanTen) {
    // The two sides of the limit: 10 stored items keep the trip at index 1, while 11 skip it and
    // give index 2 as soon as the game has loaded.
    for (const int stored : {10, 11}) {
        TempDataFolder data;
        BundledGame::PrepareRecord(data.Path(), [stored](BundledGame& game, PlayerDB& record) {
            // Prepare is not used here because the open mine and the filled zone have to go into
            // the same record.
            record.currentUnlockedMinesAmount = 1;
            BundledGame::SeedZone(record, game.GrinderOreOutput().Id(), stored, ResourceType::Copper);
        });
        MiningTrip trip(data.Path());
        ASSERT_TRUE(trip.loaded);
        EXPECT_EQ(trip.Record().tutorialIndex, stored > 10 ? 2 : 1) << stored << " (the first mine is open: its unlock step is done)";
    }
}
