#pragma once
// The bundled tutorial played the way a newcomer would: the stick toward whatever the
// current step asks for, and a tap on the screen button where a step needs one. Each call
// of PlayStep plays the current step (read from the record) until the index moves on, so a
// run resumed after a restart picks up wherever the save left it.
//
//   TutorialRun run(data.Path());
//   while (!run.Record().isTutorialComplete) ASSERT_TRUE(run.PlayStep());
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/WaypointIndicator.h"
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
#include "game/mining/shop/ShopController.h"
#include "game/mining/shop/TradingZone.h"
#include "game/mining/shop/Truck.h"
#include "game/productions/MoneyResourcesZone.h"
#include "game/productions/Resource.h"
#include "game/productions/fabricators/Fabricator.h"
#include "game/productions/purchases/PurchaseObjectBase.h"
#include "game/productions/purchases/PurchaseZone.h"
#include "game/productions/zones/UnlockZone.h"
#include "game/productions/zones/UpgradeZone.h"
#include "game/tutorial/TutorialArrow.h"
#include "game/tutorial/TutorialCounter.h"
#include "game/tutorial/TutorialHand.h"
#include "game/tutorial/TutorialHint.h"
#include "game/tutorial/TutorialStepBase.h"
#include "game/ui/cards/StaffPurchaseCardNew.h"
#include "game/ui/cards/UpgradeButton.h"
#include "game/ui/cards/UpgradeParamCardNew.h"
#include "game/ui/screens/upgrades/UpgradeScreen.h"
#include "tests/game_support/BundledGame.h"

namespace tutorial_run {

using namespace Kestrova;

constexpr unsigned long long kSeed = 3;
constexpr const char* kOreDepartment = "Shop/Departments/OreDepartment";
constexpr const char* kIngotDepartment = "Shop/Departments/IngotDepartment";
constexpr const char* kGemDepartment = "Shop/Departments/GemDepartment";
constexpr const char* kPlayerStand = "Shop/UpgradeStands/PlayerUpgradeStand";
constexpr const char* kStaffStand = "Shop/UpgradeStands/StaffUpgradeStand";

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
    // Arrows, waypoints, hints, counters and hands anywhere in the scene, shown or not.
    std::size_t IndicatorsLeft() {
        const engine::Scene& scene = world->GetScene();
        return scene.FindObjectsOfType<TutorialArrow>(true).size() + scene.FindObjectsOfType<engine::WaypointIndicator>(true).size() +
               scene.FindObjectsOfType<TutorialHint>(true).size() + scene.FindObjectsOfType<TutorialCounter>(true).size() +
               scene.FindObjectsOfType<TutorialHand>(true).size();
    }

    // Plays the current step until the tutorial moves on; false when it did not.
    // The saved index is watched all along: it may run one ahead of the step (a bought
    // department counts as done while it builds) but never goes back.
    bool PlayStep() {
        const int index = StepIndex();
        const std::string name = StepName();
        const auto movedOn = [&] {
            if (StepIndex() < index) ADD_FAILURE() << "the saved index went back from " << index << " in " << name;
            return Complete() || StepName() != name;
        };
        for (int round = 0; round < 150 && !movedOn(); ++round) Act(name, movedOn);
        const bool moved = FramesUntil(movedOn, 600);
        EXPECT_TRUE(moved) << "stuck at step " << index << " " << name << Situation();
        return moved;
    }

    // Plays until the step named `name` is current (or the tutorial is over).
    bool PlayUntilStep(const std::string& name) {
        while (!Complete() && StepName() != name)
            if (!PlayStep()) return false;
        return !Complete();
    }

    std::string Situation() {
        std::string out = " wallet " + std::to_string(Wallet()) + " score " + std::to_string(Shop().GetCurrentScore());
        const engine::Vec3 at = Where();
        out += " player at " + std::to_string(at.x) + "," + std::to_string(at.z) + " hands " + std::to_string(ThePlayer().GetBackpack()->GetResourcesAmount());
        out += " grinder ore " + std::to_string(GrinderOreOutput().GetResourcesAmount());
        MineEntrance& entrance = CurrentEntrance();
        const engine::Vec3 door = entrance.InteractCollider()->GetTransform().Position();
        out += " " + entrance.GetGameObject().Name() + " at " + std::to_string(door.x) + "," + std::to_string(door.z) + (entrance.InteractCollider()->Enabled() ? " open" : " closed") +
               (Switcher().IsCurrentShopMode() ? " in the yard" : " in the mine") + " mines " + std::to_string(Record().currentUnlockedMinesAmount);
        for (const char* path : {kIngotDepartment, kPlayerStand, kGemDepartment, kStaffStand}) {
            PurchaseObjectBase& object = Part<PurchaseObjectBase>(path);
            PurchaseZone* zone = object.GetPurchaseZone();
            out += std::string("\n  ") + path + (object.GetGameObject().ActiveInHierarchy() ? " shown" : " hidden") + (object.IsActive() ? " bought" : "") + (object.IsActivateAnimationProcess() ? " animating" : "") +
                   (zone && zone->GetGameObject().ActiveInHierarchy() ? " zone at " + std::to_string(zone->GetTransform().Position().x) + "," + std::to_string(zone->GetTransform().Position().z) : " no zone");
        }
        return out;
    }
    Player& ThePlayer() { return *Mediator::Instance()->Get<Player>(); }
    GameModeSwitcher& Switcher() { return *Mediator::Instance()->Get<GameModeSwitcher>(); }
    SalesDepartment& Department(const std::string& path) { return Part<SalesDepartment>(path); }

private:
    template <class Done>
    void Act(const std::string& name, Done stepDone) {
        if (name == "UnlockFirstMine") return UnlockMine(stepDone);
        if (name == "FirstMiningTrip") return MiningTrip(stepDone);
        if (name == "GemDepartment") return GemDepartment(stepDone);
        if (name == "FirstTruck") return SellOre(stepDone);
        if (name == "CollectTruckCoins") return CollectCoins(stepDone);
        if (name.rfind("SaveFor", 0) == 0) return Earn(stepDone);
        if (name == "BuyIngotDepartment") return Buy(kIngotDepartment, stepDone);
        if (name == "BuyPlayerStand") return Buy(kPlayerStand, stepDone);
        if (name == "BuyStaffStand") return Buy(kStaffStand, stepDone);
        if (name == "TakeCleanOre") return TakeOre(stepDone);
        if (name == "FeedFurnace") return FeedFurnace(stepDone);
        if (name == "FirstPlayerUpgrade") return TapOnStand<PlayerUpgradeScreen>(kPlayerStand, stepDone);
        if (name == "HireFirstMover") return TapOnStand<StaffUpgradeScreen>(kStaffStand, stepDone);
        ADD_FAILURE() << "no play for step " << name;
        Frames(60);
    }

    // The stick in whole steps of 2 degrees, as a thumb holds it: a walk then changes it only
    // now and then, and the same stick again is no new input.
    void SteerAlong(engine::Vec3 direction) {
        if (direction.x * direction.x + direction.z * direction.z < 1e-8f) return;
        const float step = 2.f * 3.14159265f / 180.f;
        const float angle = std::round(std::atan2(direction.z, direction.x) / step) * step;
        Steer(engine::Vec3{std::cos(angle), 0.f, std::sin(angle)});
    }

    // Holds the stick toward a moving or fixed target until `done`; false at the limit.
    template <class Goal, class Done>
    bool SteerWhile(Goal goal, Done done, int frameLimit) {
        const bool reached = FramesUntil(
            [&] {
                if (done()) return true;
                if (std::optional<engine::Vec3> to = goal()) SteerAlong(*to - Where());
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
    // The player's position wherever the player is parented (the lift's cabin on a ride).
    engine::Vec3 Where() { return ThePlayer().GetTransform().Position(); }
    bool WalkOnto(engine::Transform& target) {
        return SteerTo(target, [&] {
            const engine::Vec3 to = target.Position() - Where();
            return std::sqrt(to.x * to.x + to.z * to.z) < 0.25f;
        });
    }

    MineEntrance& CurrentEntrance() {
        auto* entrance = dynamic_cast<MineEntrance*>(Mediator::Instance()->Get<MinesController>()->GetCurrentMineEntrance());
        if (!entrance) throw std::runtime_error("no current mine entrance");
        return *entrance;
    }
    static bool Shown(UnlockZone* zone) { return zone && zone->GetGameObject().ActiveInHierarchy() && !zone->IsUnlocked(); }

    // Stands in the current entrance's unlock zone until the mine is open.
    template <class Done>
    void UnlockMine(Done done) {
        MineEntrance& entrance = CurrentEntrance();
        FramesUntil([&] { return done() || Shown(entrance.GetUnlockZone()); }, 600);
        SettleFocusShots();
        // The entrance removes its zone once open.
        if (engine::Ref<UnlockZone> zone = entrance.GetUnlockZone(); zone && !done())
            SteerTo(zone->GetTransform(), [&] { return done() || !zone || zone->IsUnlocked(); });
        FramesUntil([&] { return done() || entrance.InteractCollider()->Enabled(); }, 60 * 10);
    }

    // Down through the current entrance (opening it first when the mine before is done), mine
    // until the backpack is full (or the level gives no more), unload into the grinder and
    // ride the lift up.
    template <class Done>
    void MiningTrip(Done stepDone) {
        SettleFocusShots();
        // Riding up from a finished level plays the entrance's scene; a finished mine hands
        // over to the next entrance at its end.
        FramesUntil([&] { return !Mediator::Instance()->Get<MinesController>()->IsCompletingLevel(); }, 60 * 10);
        if (Shown(CurrentEntrance().GetUnlockZone())) UnlockMine([&] { return false; });
        MineEntrance& entrance = CurrentEntrance();
        // From the far side of the yard the machines along its north edge are in the way:
        // round them through the middle.
        const engine::Vec3 door = entrance.InteractCollider()->GetTransform().Position();
        if (std::abs(Where().x - door.x) > 12.f) SteerWhile([&] { return std::optional(engine::Vec3{door.x * 0.5f, 0.f, door.z - 8.f}); }, [&] {
                const engine::Vec3 to = engine::Vec3{door.x * 0.5f, 0.f, door.z - 8.f} - Where();
                return stepDone() || std::sqrt(to.x * to.x + to.z * to.z) < 1.f;
            }, 60 * 20);
        SteerTo(entrance.InteractCollider()->GetTransform(), [&] { return stepDone() || Switcher().IsSwitching(); });
        FramesUntil([&] { return !Switcher().IsSwitching(); }, 900);
        if (Switcher().IsCurrentShopMode()) return;
        MiningBackpack& bag = *ThePlayer().MiningBackpack();
        auto* receiver = Mediator::Instance()->Get<Grinder>()->MiningResourceReceiver();
        for (int load = 0; load < 6 && !stepDone() && !Switcher().IsCurrentShopMode(); ++load) {
            Mine([&] { return stepDone() || !bag.HasSpace() || (!NextInMine() && bag.GetResourcesAmount() > 0); });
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

    // Heads for the nearest piece, else the nearest block, until `enough`. A piece is picked
    // up as it comes into reach: one that came to rest right at the player's feet is not, so
    // after a second on top of it the player steps off and comes back, as a player would.
    template <class Enough>
    void Mine(Enough enough) {
        MiningBackpack& bag = *ThePlayer().MiningBackpack();
        int carried = bag.GetResourcesAmount();
        int standing = 0;
        int backingOff = 0;
        engine::Vec3 away{};
        FramesUntil(
            [&] {
                if (enough()) return true;
                const std::optional<engine::Vec3> next = NextInMine();
                if (!next) return false;
                const engine::Vec3 to = *next - Where();
                if (backingOff > 0) {
                    --backingOff;
                    SteerAlong(away);
                    return false;
                }
                standing = bag.GetResourcesAmount() == carried && to.x * to.x + to.z * to.z < 1.f ? standing + 1 : 0;
                carried = bag.GetResourcesAmount();
                if (standing > 60) {
                    standing = 0;
                    backingOff = 30;
                    away = engine::Vec3{-to.z, 0.f, to.x} - to;
                }
                SteerAlong(to);
                return false;
            },
            60 * 120);
        Release();
        Frames(1);
    }
    // The nearest piece to pick up, else the nearest block still standing.
    std::optional<engine::Vec3> NextInMine() {
        MineGrid* level = Mediator::Instance()->Get<MinesController>()->CurrentMineLevel();
        if (!level) return std::nullopt;
        std::vector<engine::Vec3> pieces;
        for (MiningResource* piece : level->ResourcesParent()->GetGameObject().GetComponentsInChildren<MiningResource>())
            if (piece->CanCollect()) pieces.push_back(piece->GetTransform().Position());
        if (!pieces.empty()) return Nearest(pieces);
        std::vector<engine::Vec3> blocks;
        for (const auto& block : level->Blocks())
            if (block && block->CurrentHealth() > 0.f) blocks.push_back(block->GetTransform().Position());
        return Nearest(blocks);
    }
    std::optional<engine::Vec3> Nearest(const std::vector<engine::Vec3>& points) {
        std::optional<engine::Vec3> best;
        float bestDistance = 0.f;
        for (const engine::Vec3& point : points) {
            const engine::Vec3 to = point - Where();
            const float distance = to.x * to.x + to.z * to.z;
            if (!best || distance < bestDistance) best = point, bestDistance = distance;
        }
        return best;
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

    // What a player saving up does: picks up the coins lying about, carries the yard's goods
    // along the open routes, and goes mining when there is nothing to carry.
    template <class Done>
    void Earn(Done done) {
        if (CollectAnyCoins(done) || Carry(done)) return;
        MiningTrip(done);
        FramesUntil([&] { return done() || NextCarry().from; }, 60 * 20);
    }
    template <class Done>
    bool CollectAnyCoins(Done done) {
        for (const char* path : {kOreDepartment, kIngotDepartment, kGemDepartment}) {
            MoneyResourcesZone& coins = *Department(path).MoneyZone();
            if (Department(path).IsActive() && coins.GetResourcesAmount() > 0) {
                SteerTo(coins.GetTransform(), [&] { return done() || coins.GetResourcesAmount() == 0; });
                return true;
            }
        }
        return false;
    }

    // One leg of the movers' routes (the shop's open ones): the source to fetch from with
    // empty hands, else the destination of what the hands hold; the better-paying goods first.
    struct Leg {
        ResourcesZone* from = nullptr;
        ResourcesZone* to = nullptr;
    };
    Leg NextCarry() {
        Backpack& hands = *ThePlayer().GetBackpack();
        const Resource* held = hands.TryGetFirstResource();
        Leg best;
        float bestValue = 0.f;
        for (const ResourcesLogisticsData& route : Shop().AvailableRoutes()) {
            ResourcesZone* from = route.fromResourcesZone.Get();
            ResourcesZone* to = route.toResourcesZone.Get();
            if (!from || !to || !to->GetGameObject().ActiveInHierarchy() || !to->HasSpace()) continue;
            const bool fits = held ? to->GetResourceRaceType() == held->GetResourceRaceType() && to->GetResourceGradeType() == held->GetResourceGradeType()
                                   : from->GetGameObject().ActiveInHierarchy() && from->GetResourcesAmount() > 0;
            if (fits && (!best.to || route.productionResourceValue > bestValue))
                best = Leg{held ? nullptr : from, to}, bestValue = route.productionResourceValue;
        }
        return best;
    }
    static engine::Transform& DropPoint(ResourcesZone& zone) {
        if (auto* trading = dynamic_cast<TradingZone*>(&zone)) return *trading->GetResourceRootPoint();
        return zone.GetTransform();
    }
    // Walks one leg; false when there is none.
    template <class Done>
    bool Carry(Done done) {
        Backpack& hands = *ThePlayer().GetBackpack();
        const Leg leg = NextCarry();
        if (leg.from)
            SteerTo(leg.from->GetTransform(), [&] { return done() || !hands.HasSpace() || leg.from->GetResourcesAmount() == 0; }, 60 * 20);
        else if (leg.to)
            SteerTo(DropPoint(*leg.to), [&] { return done() || !hands.HasResources(); }, 60 * 20);
        return leg.from || leg.to;
    }

    template <class Done>
    void Buy(const std::string& path, Done done) {
        PurchaseObjectBase& object = Part<PurchaseObjectBase>(path);
        FramesUntil([&] { return done() || (object.GetPurchaseZone() && object.GetPurchaseZone()->GetGameObject().ActiveInHierarchy()); }, 900);
        SettleFocusShots();
        if (PurchaseZone* zone = object.GetPurchaseZone(); zone && !done()) SteerTo(zone->GetTransform(), [&] { return done() || object.IsActive(); });
        FramesUntil(done, 600);
    }

    // Mines until the first gem comes out of the grinder, saves up for the department that
    // shows then and buys it, and takes the first product from its press.
    template <class Done>
    void GemDepartment(Done done) {
        SalesDepartment& department = Department(kGemDepartment);
        PurchaseZone* zone = department.GetPurchaseZone();
        if (department.IsActive()) {
            FramesUntil([&] { return done() || !department.IsActivateAnimationProcess(); }, 600);
            Fabricator& press = *department.Fabricator();
            Backpack& hands = *ThePlayer().GetBackpack();
            ResourcesZone* gems = Shop().GetResourceZoneForResourceType(ResourceRaceType::Gem, ResourceType::Ruby);
            if (press.OutputResourcesZone()->GetResourcesAmount() == 0 && !hands.HasResources() && gems && gems->GetResourcesAmount() > 0)
                SteerTo(gems->GetTransform(), [&] { return done() || hands.HasResources(); });
            if (hands.HasResources()) SteerTo(press.RecyclingResourcesZone()->GetTransform(), [&] { return done() || !hands.HasResources(); });
            FramesUntil([&] { return done() || press.OutputResourcesZone()->GetResourcesAmount() > 0; }, 60 * 20);
            return (void)SteerTo(press.OutputResourcesZone()->GetTransform(), done);
        }
        if (!zone || !zone->GetGameObject().ActiveInHierarchy()) return MiningTrip(done);
        SettleFocusShots();
        if (Wallet() == 0) return Earn([&] { return done() || Wallet() > 0; });
        SteerTo(zone->GetTransform(), [&] { return done() || department.IsActive() || Wallet() == 0; });
    }

    // With empty hands (the ore went elsewhere on the way) there is more to fetch first.
    template <class Done>
    void FeedFurnace(Done done) {
        Backpack& hands = *ThePlayer().GetBackpack();
        if (!hands.HasResources()) TakeOre([&] { return done() || hands.HasResources(); });
        SteerTo(Object("Shop/Departments/IngotDepartment/View/Furnace/InputZone").GetTransform(), done);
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
        SteerWhile([&] { return std::optional(stand.GetTransform().Position() + engine::Vec3{0.f, 0.f, 4.f}); }, [&] { return !stand.CurrentUpgradeScreen(); }, 600);
    }
};

} // namespace tutorial_run
