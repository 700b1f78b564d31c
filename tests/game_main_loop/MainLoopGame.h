#pragma once
// The bundled game played from a fresh data folder through the joystick alone, one step of
// the main loop at a time: open the first mine, ride down, mine, unload at the grinder, ride
// up, carry the cleaned ore to the ore department's truck and collect its coins.
//
//   MainLoopGame game(data.Path());
//   ASSERT_TRUE(game.UnlockFirstMine());
//   ASSERT_TRUE(game.MineTrip());
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "game/managers/GameModeSwitcher.h"
#include "game/mining/entrances/MineEntrance.h"
#include "game/mining/grinder/MiningResourceReceiver.h"
#include "game/mining/lift/Lift.h"
#include "game/mining/shop/SalesDepartment.h"
#include "game/mining/shop/TradingZone.h"
#include "game/mining/shop/Truck.h"
#include "game/productions/zones/UnlockZone.h"
#include "game/productions/MoneyResourcesZone.h"
#include "tests/game_mining/MinesBundledGame.h"

namespace main_loop_test {

using namespace Kestrova;

inline constexpr unsigned long long kSeed = 11;
inline constexpr int kSecond = 60; // frames

class MainLoopGame : public mines_test::BundledMine {
public:
    explicit MainLoopGame(const std::filesystem::path& dataDir) : BundledMine(dataDir, kSeed) {
        switcher = Mediator::Instance()->Get<GameModeSwitcher>();
    }

    MineEntrance& FirstEntrance() { return Part<MineEntrance>("Yard/MineEntrances/Entrance1"); }
    SalesDepartment& OreDepartment() { return Part<SalesDepartment>("Shop/Departments/OreDepartment"); }
    Truck& OreTruck() { return *OreDepartment().Truck(); }
    int Carried() const { return player->GetResourcesAmountInBackpack(); }
    bool InYard() const { return switcher->IsCurrentShopMode() && !switcher->IsSwitching(); }
    bool InMine() const { return !switcher->IsCurrentShopMode() && !switcher->IsSwitching(); }

    // Stands still in the unlock zone until the entrance has played its unlock scene.
    bool UnlockFirstMine() {
        if (!SettleFocusShots()) return false;
        UnlockZone* zone = FirstEntrance().GetUnlockZone();
        if (!zone || !WalkTo(mines_test::Flat(zone->GetTransform().Position()), 20 * kSecond)) return false;
        return FramesUntil([&] { return FirstEntrance().IsActiveEntrance(); }, 20 * kSecond);
    }

    // Into the entrance's mouth, down, mining until the backpack is full, the pieces into the
    // grinder's receiver, and up again through the lift.
    bool MineTrip() {
        failedStep = "walk into the entrance";
        const engine::Transform& entrance = FirstEntrance().GetTransform();
        const engine::Vec3 mouth = entrance.TransformPoint(FirstEntrance().GetComponent<engine::BoxCollider>()->Center());
        if (!WalkTo(mines_test::Flat(mouth), 20 * kSecond)) return false;
        failedStep = "ride down";
        if (!FramesUntil([&] { return InMine(); }, 20 * kSecond)) return false;
        failedStep = "fill the backpack";
        if (!MineUntilFull(120 * kSecond)) return false;
        failedStep = "unload at the receiver";
        const auto receivers = world->GetScene().FindObjectsOfType<MiningResourceReceiver>();
        if (receivers.size() != 1) return false;
        if (!WalkTo(mines_test::Flat(receivers.front()->GetTransform().Position()), 20 * kSecond)) return false;
        if (!FramesUntil([&] { return Backpack().GetResourcesAmount() == 0; }, 30 * kSecond)) return false;
        failedStep = "ride up";
        Lift* lift = Mediator::Instance()->Get<Lift>();
        if (!lift || !WalkTo(mines_test::Flat(lift->GetTransform().Position()), 20 * kSecond)) return false;
        return FramesUntil([&] { return InYard(); }, 20 * kSecond);
    }

    // Breaks the nearest block, then walks over the pieces lying about (a piece is picked up as
    // it comes into the collecting sphere, so a walk gathers the ones along the way), and again.
    bool MineUntilFull(int frameLimit) {
        const float until = world->GetTime().time + static_cast<float>(frameLimit) / kSecond;
        while (Backpack().HasSpace() && world->GetTime().time < until) {
            const float progress = Level().DestructedProgress();
            if (NearestBlock()) SteerUntil([&] { return NearestBlock(); }, [&] { return Level().DestructedProgress() > progress; }, 20 * kSecond);
            Frames(kSecond + kSecond / 2); // the pieces land and become collectable
            for (int piece = 0; piece < 8 && Backpack().HasSpace(); ++piece) {
                const auto lying = NearestCollectablePiece();
                if (!lying) break;
                WalkTo(mines_test::Flat(*lying), 3 * kSecond);
            }
            if (!NearestBlock() && !NearestCollectablePiece()) break;
        }
        return !Backpack().HasSpace();
    }

    // Hands filled at the grinder's ore output, emptied into the trading zone.
    bool CarryToTruck() {
        ResourcesZone& output = GrinderOreOutput();
        if (!WalkTo(mines_test::Flat(output.GetTransform().Position()), 30 * kSecond)) return false;
        int lastCarried = -1;
        // The hands are full (or the pile is empty) when a second goes by without a new item.
        while (Carried() != lastCarried) {
            lastCarried = Carried();
            Frames(kSecond);
        }
        if (!WalkTo(mines_test::Flat(OreDepartment().TradingZone()->GetTransform().Position()), 30 * kSecond)) return false;
        return FramesUntil([&] { return Carried() == 0 || !OreTruck().IsTrading(); }, 30 * kSecond);
    }

    bool CollectCoins() {
        MoneyResourcesZone& money = *OreDepartment().MoneyZone();
        if (!WalkTo(mines_test::Flat(money.GetTransform().Position()), 30 * kSecond)) return false;
        const bool collected = FramesUntil([&] { return money.GetResourcesAmount() == 0 && !OreTruck().IsTrading(); }, 30 * kSecond);
        Frames(kSecond); // the last coins land in the wallet
        return collected;
    }

    GameModeSwitcher* switcher = nullptr;
    std::string failedStep; // the step of the last trip that did not end
};

} // namespace main_loop_test
