/*
 * Leads the player through serving one truck: a coroutine guides the work, and a truck event ends
 * the step. Run starts ServeTruck, which waits for shop mode, lets the trucks go and then awaits
 * the camera ride, the ore pickup and the delivery in turn. The payment listener can fire while a
 * stage is still waiting, so it sets isComplete, and the coroutine tests that flag between stages.
 * Target and hint are kept in fields so that the mode-switch listeners can hide the indicators and
 * bring the same ones back.
 */
#include "game/tutorial/TruckServiceTutorialStep.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/routines/Waits.h"
#include "game/abstract/ResourceType.h"
#include "game/cameras/CameraManager.h"
#include "game/characters/Player.h"
#include "game/characters/backpack/Backpack.h"
#include "game/managers/GameModeSwitcher.h"
#include "game/mining/shop/SalesDepartment.h"
#include "game/mining/shop/ShopController.h"
#include "game/mining/shop/TradingZone.h"
#include "game/mining/shop/Truck.h"
#include "game/productions/ResourcesZone.h"
#include "game/tutorial/TutorialServices.h"

namespace Kestrova {

// With a serviced count of 0 there is still a first sale to show; from 1 on, or without a
// department, Run completes the step at once.
bool TruckServiceTutorialStep::IsValid() const { return department && department->ServicedAmount() == 0; }

// The manager passes false for the current step and the later ones, so the trucks stay held while
// earlier steps are still running.
void TruckServiceTutorialStep::Prepare(bool complete) {
    if (!complete && department) department->SwitchTruckActivity(false);
}

void TruckServiceTutorialStep::ResolveTargets() { department = FindSceneTarget<SalesDepartment>(targetSalesDepartment); }

// Returns the first problem found, or an empty string, which lets TutorialManager run the step.
// ServeTruck and its stages dereference the department, truck, trading zone and root point without
// testing them again, so those checks must stay here.
std::string TruckServiceTutorialStep::CheckTargets() const {
    if (targetSalesDepartment.empty()) return "targetSalesDepartment is not set";
    if (!department) return "no sales department at '" + targetSalesDepartment + "'";
    const std::string& name = targetSalesDepartment;
    if (!department->Truck()) return "its department " + name + " has no truck";
    TradingZone* zone = department->TradingZone();
    if (!zone || !zone->GetResourceRootPoint()) return "its department " + name + " has no trading zone with a resource root point";
    if (!OreZone()) return "no zone of the shop gives ore to the trading zone of its department " + name;
    if (!TutorialService<GameModeSwitcher>()) return "the scene has no game mode switcher";
    return {};
}

// Picks the zone by the trading zone's race type and copper; without a shop or a trading zone the
// result is null.
ResourcesZone* TruckServiceTutorialStep::OreZone() const {
    ShopController* shop = TutorialService<ShopController>();
    TradingZone* zone = department ? department->TradingZone() : nullptr;
    return shop && zone ? shop->GetResourceZoneForResourceType(zone->GetResourceRaceType(), ResourceType::Copper) : nullptr;
}

Backpack* TruckServiceTutorialStep::CarriedStack() const {
    Player* player = TutorialService<Player>();
    return player ? player->GetBackpack() : nullptr;
}

void TruckServiceTutorialStep::Run() {
    if (!IsValid()) {
        // Its trucks were held back at start-up for this step: let them go.
        if (department && department->IsActive() && !department->IsTruckCycleRunning())
            department->SwitchTruckActivity(true);
        CompleteTutorialStep();
        return;
    }
    gameModeSwitcher = TutorialService<GameModeSwitcher>();
    ServeTruck().Forget(*this);
}

engine::Task<> TruckServiceTutorialStep::ServeTruck() {
    // A missing switcher counts as being in the shop, otherwise this wait would never end.
    co_await engine::WaitUntil([this] { return !gameModeSwitcher || gameModeSwitcher->IsCurrentShopMode(); });
    if (gameModeSwitcher) {
        gameModeSwitcher->OnSwitchToMineGameMode.Subscribe(this, &TruckServiceTutorialStep::ForceDeSpawnTutorialView);
        gameModeSwitcher->OnCompleteSwitchToShopGameMode.Subscribe(this, &TruckServiceTutorialStep::ForceSpawnTutorialView);
    }
    department->SwitchTruckActivity(true);
    // Subscribed before the delay below, so a payment that comes during runDelay already ends the
    // step.
    department->Truck()->OnCompleteTrading.Subscribe(this, &TruckServiceTutorialStep::CompleteTruckServiceListener);
    co_await engine::Delay(engine::ToMilliseconds(runDelay));
    if (isComplete) co_return;
    co_await FocusOnMovingTruck();
    if (isComplete) co_return;
    co_await InteractWithGrinderZone();
    if (isComplete) co_return;
    co_await InteractWithTradingZone();
}

engine::Task<> TruckServiceTutorialStep::FocusOnMovingTruck() {
    Truck* truck = department->Truck();
    // The truck may have begun trading during runDelay. OnStartTrading would then have fired
    // already, and without this phase check the wait below could hang.
    bool started = department->Phase() == SalesDepartment::CyclePhase::Trading;
    // The handler writes to a local of this coroutine, so the subscription is scoped and must not
    // outlive it.
    engine::Subscription startTrading = truck->OnStartTrading.SubscribeScoped([&started] { started = true; });
    CameraManager* cameras = TutorialService<CameraManager>();
    if (cameras) cameras->CameraFocusWithAttach(truck->GetTransform());
    co_await engine::WaitUntil([&started] { return started; });
    startTrading.Reset();
    co_await engine::Delay(kAfterArrivalMilliseconds);
    if (cameras) cameras->ResetCameraFocusWithAttach();
}

engine::Task<> TruckServiceTutorialStep::InteractWithGrinderZone() {
    Backpack* stack = CarriedStack();
    // A stack that is already full skips the fetch, since full is set only when a piece lands.
    if (!stack || !stack->HasSpace()) co_return;
    ResourcesZone* oreZone = OreZone();
    if (!oreZone) co_return;
    currentTutorialTarget = oreZone->GetTransform();
    currentHint = fetchHint;
    // Outside the shop just the fields are set; ForceSpawnTutorialView shows them once the switch
    // back has finished.
    if (IsInShop()) SetTutorialView(oreZone->GetTransform(), currentHint);
    bool full = false;
    // With room for 3 pieces, the first two landings leave full false and the third sets it. The
    // flag then stays set, even if space returns before the wait tests it.
    engine::Subscription landed = stack->OnCompleteAcceptedResource.SubscribeScoped([&full, stack] { full = full || !stack->HasSpace(); });
    co_await engine::WaitUntil([&full] { return full; });
    landed.Reset();
    RemoveIndicators();
    co_await engine::Delay(kAfterFetchMilliseconds);
}

engine::Task<> TruckServiceTutorialStep::InteractWithTradingZone() {
    TradingZone* zone = department->TradingZone();
    if (CameraManager* cameras = TutorialService<CameraManager>())
        co_await cameras->CameraFocus(zone->GetTransform(), kTradingZoneFocusSeconds).Completion();
    if (isComplete) co_return;
    engine::Transform& root = *zone->GetResourceRootPoint();
    currentTutorialTarget = root;
    currentHint = deliverHint;
    if (IsInShop()) SetTutorialView(root, currentHint);
    Backpack* stack = CarriedStack();
    if (!stack) co_return;
    bool emptied = false;
    // Latches like the fetch: from 3 pieces, the removal that leaves none sets emptied, and a
    // piece picked up afterwards does not clear it.
    engine::Subscription removed = stack->OnRemovedResource.SubscribeScoped([&emptied, stack] { emptied = emptied || !stack->HasResources(); });
    co_await engine::WaitUntil([&emptied] { return emptied; });
    removed.Reset();
    RemoveIndicators();
}

bool TruckServiceTutorialStep::IsInShop() const {
    return !gameModeSwitcher || (gameModeSwitcher->IsCurrentShopMode() && !gameModeSwitcher->IsSwitching());
}

void TruckServiceTutorialStep::SetTutorialView(engine::Transform& target, const std::string& hint) {
    ShowIndicators(target);
    SpawnHint(hint);
}

void TruckServiceTutorialStep::ForceDeSpawnTutorialView() { RemoveIndicators(); }

void TruckServiceTutorialStep::ForceSpawnTutorialView() {
    if (engine::Transform* target = currentTutorialTarget.Get()) SetTutorialView(*target, currentHint);
}

// Undoes the subscriptions made in ServeTruck. Clearing the target also leaves
// ForceSpawnTutorialView with nothing to show.
void TruckServiceTutorialStep::CompleteTruckServiceListener() {
    if (gameModeSwitcher) {
        gameModeSwitcher->OnSwitchToMineGameMode.Unsubscribe(this, &TruckServiceTutorialStep::ForceDeSpawnTutorialView);
        gameModeSwitcher->OnCompleteSwitchToShopGameMode.Unsubscribe(this, &TruckServiceTutorialStep::ForceSpawnTutorialView);
    }
    if (Truck* truck = department ? department->Truck() : nullptr)
        truck->OnCompleteTrading.Unsubscribe(this, &TruckServiceTutorialStep::CompleteTruckServiceListener);
    RemoveIndicators();
    currentTutorialTarget.Reset();
    isComplete = true;
    CompleteTutorialStep();
}

void TruckServiceTutorialStep::Fields(engine::Archive& a) {
    a("runDelay", runDelay);
    a("targetSalesDepartment", targetSalesDepartment);
    a("fetchHint", fetchHint);
    a("deliverHint", deliverHint);
}

} // namespace Kestrova
