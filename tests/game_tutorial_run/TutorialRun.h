#pragma once
// The bundled tutorial played the way a newcomer would: the stick toward whatever the
// current step asks for, and a tap on the screen button where a step needs one. Each call
// of PlayStep plays the current step (read from the record) until the index moves on, so a
// run resumed after a restart picks up wherever the save left it.
//
//   TutorialRun run(data.Path());
//   while (!run.Record().isTutorialComplete) ASSERT_TRUE(run.PlayStep());
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/characters/Player.h"
#include "game/characters/backpack/Backpack.h"
#include "game/characters/backpack/MiningBackpack.h"
#include "game/managers/GameModeSwitcher.h"
#include "game/mining/MiningResource.h"
#include "game/mining/blocks/Block.h"
#include "game/mining/entrances/MineEntrance.h"
#include "game/mining/grinder/Grinder.h"
#include "game/mining/grinder/MiningResourceReceiver.h"
#include "game/mining/lift/Lift.h"
#include "game/mining/mines/MineGrid.h"
#include "game/mining/mines/MinesController.h"
#include "game/mining/shop/SalesDepartment.h"
#include "game/mining/shop/TradingZone.h"
#include "game/mining/shop/Truck.h"
#include "game/productions/MoneyResourcesZone.h"
#include "game/productions/purchases/PurchaseObjectBase.h"
#include "game/productions/purchases/PurchaseZone.h"
#include "game/productions/zones/UnlockZone.h"
#include "game/productions/zones/UpgradeZone.h"
#include "game/tutorial/TutorialStepBase.h"
#include "game/ui/cards/StaffPurchaseCardNew.h"
#include "game/ui/cards/UpgradeButton.h"
#include "game/ui/cards/UpgradeParamCardNew.h"
#include "game/ui/screens/upgrades/UpgradeScreen.h"
#include "tests/game_support/BundledGame.h"

namespace tutorial_run {

using namespace Kestrova;

constexpr unsigned long long kSeed = 3;
constexpr int kStepFrameLimit = 60 * 240;
constexpr const char* kOreDepartment = "Shop/Departments/OreDepartment";

class TutorialRun : public BundledGame {
public:
    explicit TutorialRun(const std::filesystem::path& dataDir) : BundledGame(dataDir, kSeed, PlayTutorial) {}

    int StepIndex() { return Record().tutorialIndex; }
    std::string StepName() {
        engine::GameObject* tutorial = world->GetScene().Find("Tutorial");
        TutorialManager* manager = tutorial ? tutorial->GetComponent<TutorialManager>() : nullptr;
        TutorialStepBase* step = manager ? manager->CurrentStep() : nullptr;
        return step ? step->GetGameObject().Name() : std::string();
    }
    bool Complete() { return Record().isTutorialComplete; }

    // Plays the current step until the tutorial moves on; false when it did not.
    bool PlayStep() {
        const int index = StepIndex();
        const std::string name = StepName();
        const auto movedOn = [&] { return Complete() || StepIndex() != index; };
        for (int round = 0; round < 40 && !movedOn(); ++round) Act(name, movedOn);
        const bool moved = FramesUntil(movedOn, 600);
        EXPECT_TRUE(moved) << "stuck at step " << index << " " << name;
        return moved;
    }

    // Plays until the step named `name` is current (or the tutorial is over).
    bool PlayUntilStep(const std::string& name) {
        while (!Complete() && StepName() != name)
            if (!PlayStep()) return false;
        return !Complete();
    }

    Player& ThePlayer() { return *Mediator::Instance()->Get<Player>(); }
    GameModeSwitcher& Switcher() { return *Mediator::Instance()->Get<GameModeSwitcher>(); }
    SalesDepartment& Department(const std::string& path) { return Part<SalesDepartment>(path); }

private:
    template <class Done>
    void Act(const std::string& name, Done stepDone) {
        if (name == "UnlockFirstMine") return UnlockFirstMine(stepDone);
        if (name == "FirstMiningTrip" || name == "GemDepartment") return MiningTrip(stepDone);
        if (name == "FirstTruck") return SellOre(stepDone);
        if (name == "CollectTruckCoins") return CollectCoins(stepDone);
        if (name.rfind("SaveFor", 0) == 0) return Earn(stepDone);
        if (name == "BuyIngotDepartment") return Buy("Shop/Departments/IngotDepartment", stepDone);
        if (name == "BuyPlayerStand") return Buy("Shop/UpgradeStands/PlayerUpgradeStand", stepDone);
        if (name == "BuyStaffStand") return Buy("Shop/UpgradeStands/StaffUpgradeStand", stepDone);
        if (name == "TakeOreForFurnace") return TakeOre(stepDone);
        if (name == "FeedFurnace")
            return (void)SteerTo(Object("Shop/Departments/IngotDepartment/View/Furnace/InputZone").GetTransform(), stepDone);
        if (name == "FirstPlayerUpgrade") return TapOnStand<PlayerUpgradeScreen>("Shop/UpgradeStands/PlayerUpgradeStand", stepDone);
        if (name == "HireFirstMover") return TapOnStand<StaffUpgradeScreen>("Shop/UpgradeStands/StaffUpgradeStand", stepDone);
        ADD_FAILURE() << "no play for step " << name;
        Frames(60);
    }

    // Holds the stick toward a moving or fixed target until `done`; false at the limit.
    template <class Goal, class Done>
    bool SteerWhile(Goal goal, Done done, int frameLimit) {
        const bool reached = FramesUntil(
            [&] {
                if (done()) return true;
                if (std::optional<engine::Vec3> to = goal()) Steer(*to - PlayerPosition());
                return false;
            },
            frameLimit);
        Release();
        Frames(1);
        return reached;
    }
    template <class Done>
    bool SteerTo(engine::Transform& target, Done done, int frameLimit = 60 * 30) {
        return SteerWhile([&] { return std::optional(target.Position()); }, done, frameLimit);
    }
    bool WalkOnto(engine::Transform& target) {
        const engine::Vec3 at = target.Position();
        return WalkTo({at.x, 0.f, at.z}, 60 * 30);
    }

    template <class Done>
    void UnlockFirstMine(Done stepDone) {
        auto& entrance = Part<MineEntrance>("Yard/MineEntrances/Entrance1");
        FramesUntil([&] { return stepDone() || (entrance.GetUnlockZone() && entrance.GetUnlockZone()->GetGameObject().ActiveInHierarchy()); }, 600);
        SettleFocusShots();
        if (UnlockZone* zone = entrance.GetUnlockZone()) SteerTo(zone->GetTransform(), stepDone);
    }

    // Down through the first entrance, mine until the backpack is full (or the level gives
    // no more), unload into the grinder and ride the lift up.
    template <class Done>
    void MiningTrip(Done stepDone) {
        SettleFocusShots();
        auto& entrance = Part<MineEntrance>("Yard/MineEntrances/Entrance1");
        SteerTo(entrance.InteractCollider()->GetTransform(), [&] { return stepDone() || Switcher().IsSwitching(); });
        FramesUntil([&] { return !Switcher().IsSwitching(); }, 900);
        if (Switcher().IsCurrentShopMode()) return;
        MiningBackpack& bag = *ThePlayer().MiningBackpack();
        auto* receiver = Mediator::Instance()->Get<Grinder>()->MiningResourceReceiver();
        for (int load = 0; load < 6 && !stepDone() && !Switcher().IsCurrentShopMode(); ++load) {
            SteerWhile([&] { return NextInMine(); }, [&] { return stepDone() || !bag.HasSpace() || (!NextInMine() && bag.GetResourcesAmount() > 0); }, 60 * 120);
            FramesUntil([&] { return receiver->GetGameObject().ActiveInHierarchy(); }, 300);
            SteerTo(receiver->GetTransform(), [&] { return bag.GetResourcesAmount() == 0; });
            if (bag.HasSpace() && NextInMine() && StepNeedsMore(stepDone)) continue;
            break;
        }
        Lift& lift = *Mediator::Instance()->Get<Lift>();
        FramesUntil([&] { return lift.InteractCollider()->Enabled(); }, 600);
        WalkOnto(lift.GetTransform());
        FramesUntil([&] { return Switcher().IsSwitching(); }, 300);
        FramesUntil([&] { return !Switcher().IsSwitching() && Switcher().IsCurrentShopMode(); }, 900);
    }
    template <class Done>
    bool StepNeedsMore(Done stepDone) {
        return !stepDone() && StepName() == "FirstMiningTrip";
    }
    std::optional<engine::Vec3> NextInMine() {
        MineGrid* level = Mediator::Instance()->Get<MinesController>()->CurrentMineLevel();
        if (!level) return std::nullopt;
        for (MiningResource* piece : level->ResourcesParent()->GetGameObject().GetComponentsInChildren<MiningResource>())
            if (piece->CanCollect()) return piece->GetTransform().Position();
        for (const auto& block : level->Blocks())
            if (block && block->CurrentHealth() > 0.f) return block->GetTransform().Position();
        return std::nullopt;
    }

    // Carries the grinder's clean ore to the ore department's truck until `done` or no ore is left.
    template <class Done>
    void SellOre(Done done) {
        SalesDepartment& department = Department(kOreDepartment);
        engine::Transform& ore = GrinderOreOutput().GetTransform();
        engine::Transform& trading = *department.TradingZone()->GetResourceRootPoint();
        Backpack& hands = *ThePlayer().GetBackpack();
        for (int trip = 0; trip < 8 && !done(); ++trip) {
            if (!hands.HasResources()) {
                if (GrinderOreOutput().GetResourcesAmount() == 0) return;
                SteerTo(ore, [&] { return done() || !hands.HasSpace() || GrinderOreOutput().GetResourcesAmount() == 0; });
            }
            SteerTo(trading, [&] { return done() || !hands.HasResources(); });
        }
    }
    template <class Done>
    void CollectCoins(Done done) {
        MoneyResourcesZone& money = *Department(kOreDepartment).MoneyZone();
        SteerTo(money.GetTransform(), [&] { return done() || money.GetResourcesAmount() == 0; });
    }

    // What a player saving up does: sells what the grinder has made, picks up the coins, and
    // goes mining when there is nothing left to sell.
    template <class Done>
    void Earn(Done done) {
        SalesDepartment& department = Department(kOreDepartment);
        if (department.MoneyZone()->GetResourcesAmount() > 0) return CollectCoins(done);
        if (ThePlayer().GetBackpack()->HasResources() || GrinderOreOutput().GetResourcesAmount() > 0) {
            FramesUntil([&] { return done() || department.Truck()->IsTrading(); }, 60 * 30);
            return SellOre([&] { return done() || department.MoneyZone()->GetResourcesAmount() > 0; });
        }
        MiningTrip(done);
        FramesUntil([&] { return GrinderOreOutput().GetResourcesAmount() > 0; }, 60 * 20);
    }

    template <class Done>
    void Buy(const std::string& path, Done done) {
        PurchaseObjectBase& object = Part<PurchaseObjectBase>(path);
        FramesUntil([&] { return done() || (object.GetPurchaseZone() && object.GetPurchaseZone()->GetGameObject().ActiveInHierarchy()); }, 900);
        SettleFocusShots();
        if (PurchaseZone* zone = object.GetPurchaseZone(); zone && !done()) SteerTo(zone->GetTransform(), [&] { return done() || object.IsActive(); });
        FramesUntil(done, 600);
    }

    template <class Done>
    void TakeOre(Done done) {
        if (GrinderOreOutput().GetResourcesAmount() == 0) return MiningTrip([&] { return false; });
        SteerTo(GrinderOreOutput().GetTransform(), done);
    }

    // Onto the stand, then a tap on the first card's button once its screen has grown in
    // (the speed card on the player's screen, the hire card on the staff screen).
    template <class Screen, class Done>
    void TapOnStand(const std::string& path, Done done) {
        UpgradeZone& stand = Part<UpgradeZone>(path);
        WalkOnto(stand.GetTransform());
        if (!FramesUntil([&] { return done() || stand.CurrentUpgradeScreen(); }, 600) || done()) return;
        auto* screen = stand.CurrentUpgradeScreen()->GetComponent<Screen>();
        ASSERT_NE(screen, nullptr) << path;
        ASSERT_TRUE(FramesUntil([&] { return screen->IsActive(); }, 120));
        engine::Button* button = nullptr;
        if (auto* hire = screen->template GetComponentInChildren<StaffPurchaseCardNew>()) button = hire->Button()->button.Get();
        for (const auto& card : screen->Cards())
            if (auto* param = dynamic_cast<UpgradeParamCardNew*>(card.Get()); !button && param && param->UpgradeId() == "Player_Speed")
                button = param->Button()->button.Get();
        ASSERT_NE(button, nullptr) << "no card to tap on " << path;
        EXPECT_TRUE(Tap(*button));
        FramesUntil(done, 120);
        WalkTo(stand.GetTransform().Position() + engine::Vec3{0.f, 0.f, 4.f});
    }
};

} // namespace tutorial_run
