// The bundled game as it plays today: the way down into the current mine, a block mined and
// its pieces collected, a walk into the lift, and the ride up that the lift's trigger starts.
// (The walk skips the grinder's receiver, so the collected pieces stay in the backpack.)
#include <gtest/gtest.h>

#include "engine/camera/VirtualCamera.h"
#include "game/cameras/CameraManager.h"
#include "game/characters/backpack/MiningBackpack.h"
#include "game/helpers/GlobalLight.h"
#include "game/managers/GameModeSwitcher.h"
#include "game/mining/lift/Lift.h"
#include "game/ui/screens/BlackoutScreen.h"
#include "tests/game_core/TempDataFolder.h"
#include "tests/game_mining/MinesBundledGame.h"

using namespace Kestrova;
using mines_test::BundledMine;
using mines_test::Flat;

TEST(ScriptedTrip, RidesDownMinesABlockAndRidesBackUpThroughTheLift) {
    TempDataFolder data;
    BundledMine game(data.Path());
    ASSERT_TRUE(game.loaded);
    auto* switcher = Mediator::Instance()->Get<GameModeSwitcher>();
    auto* light = Mediator::Instance()->Get<GlobalLight>();
    ASSERT_NE(switcher, nullptr);
    ASSERT_NE(light, nullptr);
    // Completed ways up are counted through the event because IsSwitching is already false before
    // the ride starts, so polling it could end the wait too early.
    int wayUps = 0;
    switcher->OnCompleteSwitchToShopGameMode.Subscribe([&] { ++wayUps; });

    auto* cameras = Mediator::Instance()->Get<CameraManager>();
    ASSERT_NE(cameras, nullptr);
    // Looks the screen up again on each call, since it exists only for part of the switch and a
    // kept pointer would dangle. The empty check guards front().
    auto blackoutShown = [&] {
        const auto found = game.world->GetScene().FindObjectsOfType<BlackoutScreen>();
        return !found.empty() && found.front()->Darkness() >= 1.f;
    };

    // A fresh data folder means a first launch, whose focus shot takes the view off the player's
    // camera. The trip starts once that is over.
    ASSERT_TRUE(game.SettleFocusShots());
    switcher->TransitionToMine();
    // Waiting for full black first proves the switch is under way, so the next wait cannot pass on
    // a switch that has yet to begin.
    ASSERT_TRUE(game.FramesUntil(blackoutShown, 60)) << "the way down goes through a black screen";
    ASSERT_TRUE(game.FramesUntil([&] { return !switcher->IsSwitching(); }, 600));
    EXPECT_TRUE(game.world->GetScene().FindObjectsOfType<BlackoutScreen>().empty()) << "the blackout closes itself";
    // Camera, mode, mining flag and light must all change together; the checks after the ride up
    // expect the reverse of each.
    EXPECT_TRUE(cameras->playerMineCamera->IsLive());
    EXPECT_FALSE(cameras->playerShopCamera->IsLive());
    EXPECT_FALSE(switcher->IsCurrentShopMode());
    EXPECT_TRUE(game.player->IsMining());
    EXPECT_FALSE(light->IsOn());
    auto* lift = Mediator::Instance()->Get<Lift>();
    ASSERT_NE(lift, nullptr) << "the current mine's lift";

    const int standing = static_cast<int>(game.FloorPieces().size());
    // Any progress above zero ends the steering, so the trip stops mining at the first destruction
    // and leaves the level unfinished. The limit is 60 * 60 = 3600 frames.
    ASSERT_TRUE(game.SteerUntil([&] { return game.NearestBlock(); },
                                [&] { return game.Level().DestructedProgress() > 0.f; }, 60 * 60));
    ASSERT_TRUE(game.SteerUntil([&] { return game.NearestCollectablePiece(); },
                                [&] { return game.Backpack().GetResourcesAmount() > 0; }, 60 * 30));
    // Compared with the count from before the mining, although a piece has already gone into the
    // backpack by now.
    EXPECT_GE(static_cast<int>(game.FloorPieces().size()), standing);

    // Nothing calls the switcher for the way up. WalkTo stops within 0.25 of the lift and releases
    // the stick, and the ride has to follow from that.
    ASSERT_TRUE(game.WalkTo(Flat(lift->GetTransform().Position()), 60 * 20));
    ASSERT_TRUE(game.FramesUntil([&] { return wayUps == 1; }, 600)) << "stopping in the lift rides up";

    EXPECT_TRUE(switcher->IsCurrentShopMode());
    EXPECT_TRUE(cameras->playerShopCamera->IsLive());
    EXPECT_FALSE(game.player->IsMining());
    EXPECT_TRUE(light->IsOn());
    EXPECT_FALSE(game.mines->CurrentMine()->GetGameObject().ActiveSelf());
    // Height is dropped from the comparison, so only the distance along the ground to Out2 counts.
    const engine::Vec3 walkedOut = game.Object("Yard/MineEntrances/Entrance1/PlayerOutPoints/Out2").GetTransform().Position();
    EXPECT_LT(glm::length(Flat(game.PlayerPosition() - walkedOut)), 1.f) << "the player walks out of the first mine's entrance";
    EXPECT_EQ(game.Record().currentMineLevelIndex, 0) << "one block is short of the level's share";
}
