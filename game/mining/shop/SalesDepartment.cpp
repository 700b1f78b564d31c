/*
 * Sets up a department's machine, zones, truck and price board, then runs the truck cycle as a
 * routine once the department is active. Setup has to come first, because it fetches the player
 * record and the shop controller that order sizing and counting read. Activation lifts the yard
 * lock, opens the mover routes and starts TruckCycle, which takes the truck through Arrive, a wait
 * on its trade, and Depart. The phase member outlives a stopped routine and tells the next one
 * where to go on.
 */
#include "game/mining/shop/SalesDepartment.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/routines/RoutineSystem.h"
#include "engine/routines/TweenSystem.h"
#include "engine/routines/Tweens.h"
#include "engine/routines/Waits.h"
#include "game/abstract/IAccentZone.h"
#include "game/core/Mediator.h"
#include "game/localdb/PlayerDB.h"
#include "game/managers/AnalyticsManager.h"
#include "game/mining/shop/PriceTable.h"
#include "game/mining/shop/ShopController.h"
#include "game/mining/shop/TradingZone.h"
#include "game/mining/shop/Truck.h"
#include "game/productions/MoneyResourcesZone.h"
#include "game/productions/Resource.h"
#include "game/productions/ResourcesZone.h"
#include "game/productions/fabricators/Fabricator.h"

namespace Kestrova {

void SalesDepartment::Setup() {
    Mediator* mediator = Mediator::Instance();
    playerDB = mediator ? mediator->Get<PlayerDB>() : nullptr;
    shopController = mediator ? mediator->Get<ShopController>() : nullptr;
    if (truck && spawnPoint) truck->GetTransform().SetPosition(spawnPoint->Position());
    if (fabricator) fabricator->Setup(); // its zones are keyed by the machine's own name
    if (tradingZone) tradingZone->Setup(ZoneId(*tradingZone));
    if (moneyZone) moneyZone->Setup(ZoneId(*moneyZone));
    if (truck) truck->Setup(salesResourcesType);
    if (priceTable) priceTable->Setup(salesResourcesType); // while a department not bought yet still shows its board
    // Only logged here: StartTruckCycle tests the same six references and returns quietly, so the
    // machine and the price board still work without a truck.
    if (!tradingZone || !moneyZone || !truck || !spawnPoint || !tradingPoint || !completePoint)
        engine::Log::Error("SalesDepartment {}: trading zone, money zone, truck or one of its points is missing; no truck will come",
                           GetGameObject().Name());
    // Stopping here also leaves out the served count and the purchase state.
    if (!SetupLockedZone()) return;
    // A count already in the record is kept. A new one starts at 0, which gives the first truck
    // the base order.
    if (playerDB && !playerDB->truckServicedAmountById.ContainsKey(GetId())) playerDB->truckServicedAmountById.Add(GetId(), 0);
    SetupPurchaseState();
}

// The department's name keeps zones with the same object name apart: a zone "Money" under a
// department "Ore" becomes "Ore_Money".
std::string SalesDepartment::ZoneId(const engine::Component& zone) const {
    return GetGameObject().Name() + "_" + zone.GetGameObject().Name();
}

// Keeps the locked zone from sending and lays the accent zone over it. A locked zone
// without a box, or without a machine to show, is a fault of the scene: the department is
// then left unset.
bool SalesDepartment::SetupLockedZone() {
    // Having no zone to lock is a valid set-up, so it counts as success.
    if (!lockResourcesZone) return true;
    auto* box = lockResourcesZone->GetComponent<engine::BoxCollider>();
    if (!box || !fabricator) {
        engine::Log::Error("SalesDepartment {}: lockResourcesZone {} needs {}; the department is not set up", GetGameObject().Name(),
                           lockResourcesZone->GetGameObject().Name(), box ? "the department's fabricator" : "a BoxCollider");
        return false;
    }
    // The lock comes before the accent is made, so the zone stays locked even when the accent
    // template is absent or unfit; those cases still return true.
    lockResourcesZone->LockSending();
    if (!accentZonePrefab) {
        engine::Log::Error("SalesDepartment {}: no accentZonePrefab; the locked zone shows no accent", GetGameObject().Name());
        return true;
    }
    const engine::Transform& locked = lockResourcesZone->GetTransform();
    engine::GameObject* made = GetGameObject().GetScene().Instantiate(*accentZonePrefab, &GetTransform(), locked.Position(), locked.Rotation());
    accentZone = made ? made->GetComponent<IAccentZone>() : nullptr;
    if (!accentZone) {
        engine::Log::Error("SalesDepartment {}: accentZonePrefab holds no accent zone", GetGameObject().Name());
        return true;
    }
    // The accent points at the machine and takes its size from the locked zone's box, which is why
    // both were required above.
    accentZone->SetTarget(fabricator->GetTransform());
    accentZone->SetSize(*box);
    return true;
}

// Undoes SetupLockedZone and offers the routes. It is meant to run once per department, since each
// registration appends a route and a repeat would list it twice.
void SalesDepartment::EnableComponents() {
    if (lockResourcesZone) lockResourcesZone->UnlockSending();
    // The accent's object, with its trigger box, stays behind without the accent.
    if (auto* accent = dynamic_cast<engine::Component*>(accentZone.Get())) accent->GetGameObject().GetScene().Destroy(*accent);
    accentZone.Reset();
    if (!shopController) return;
    if (fabricator && fabricator->RecyclingResourcesZone()) shopController->RegisterLogisticsTargetZone(*fabricator->RecyclingResourcesZone());
    if (tradingZone) shopController->RegisterLogisticsTargetZone(*tradingZone);
}

// The await holds back the unlocking, the routes and the truck until the punch animation has
// ended. ActivateImmediateLogic takes the same steps without the animation.
engine::Task<> SalesDepartment::ActivateLogic() {
    if (fabricator) co_await PunchScale(fabricator->GetTransform());
    EnableComponents();
    if (fabricator) fabricator->TryRecycling();
    StartTruckCycle();
}

void SalesDepartment::ActivateImmediateLogic() {
    EnableComponents();
    if (fabricator) fabricator->TryRecycling();
    StartTruckCycle();
}

void SalesDepartment::SwitchTruckActivity(bool isActive) {
    // The running cycle is stopped even when switching on, so a repeated call with true restarts
    // it instead of letting two routines drive one truck.
    trucksArrivingCoroutine.Stop();
    if (isActive) StartTruckCycle();
}

void SalesDepartment::StartTruckCycle() {
    if (!tradingZone || !moneyZone || !truck || !spawnPoint || !tradingPoint || !completePoint) return;
    trucksArrivingCoroutine = engine::StartRoutine(*this, TruckCycle());
}

engine::Routine SalesDepartment::TruckCycle() {
    co_await engine::NextFrame();
    // Both times are measured once per start of the routine, so moving a point later changes where
    // the truck goes but not how long it takes.
    const float arrivingTime = TravelTime(*spawnPoint, *tradingPoint);
    const float departingTime = TravelTime(*tradingPoint, *completePoint);
    // A cycle stopped mid-trade or mid-departure goes on with the truck as it was left.
    const CyclePhase resumeAt = phase;
    // The truck drives on from where it stands, with the full departing time. It is not counted
    // again, because TrackServiced ran before this departure began.
    if (resumeAt == CyclePhase::Departing) co_await Depart(departingTime);
    for (;;) {
        // A stop while Arriving or Waiting starts the trip over from the spawn point with a new
        // order; only Trading skips it.
        if (phase != CyclePhase::Trading) co_await Arrive(arrivingTime);
        if (phase != CyclePhase::Trading) co_return; // no order could be sized
        co_await engine::WaitWhile([this] { return truck->IsTrading(); });
        // Counting reads the truck's contents, so it has to come before Depart, which ends in
        // ResetData.
        TrackServiced();
        co_await Depart(departingTime);
    }
}

engine::Routine SalesDepartment::Arrive(float arrivingTime) {
    phase = CyclePhase::Arriving;
    int order = 0;
    try {
        // The order is sized before the truck is touched, so a failure leaves it where it was. The
        // phase then goes back to Waiting, by which TruckCycle knows to end.
        order = GetTargetTradingResourcesAmount();
    } catch (const std::out_of_range& e) {
        engine::Log::Error("SalesDepartment {}: no truck order ({})", GetGameObject().Name(), e.what());
        phase = CyclePhase::Waiting;
        co_return;
    }
    engine::Transform& transform = truck->GetTransform();
    transform.SetPosition(spawnPoint->Position());
    truck->Init(order);
    // The tween is not awaited; the wait below lasts just as long, so trading begins when the
    // truck reaches the point.
    engine::TweensOf(transform).Move(transform, tradingPoint->Position(), arrivingTime);
    truck->MovementAnimation();
    co_await engine::WaitForSeconds(arrivingTime);
    phase = CyclePhase::Trading;
    truck->Trade(*tradingZone, *moneyZone);
}

engine::Routine SalesDepartment::Depart(float departingTime) {
    phase = CyclePhase::Departing;
    engine::Transform& transform = truck->GetTransform();
    engine::TweensOf(transform).Move(transform, completePoint->Position(), departingTime);
    truck->MovementAnimation();
    // One wait covers the drive and the pause after it: a 3 second drive with an interval of 2
    // waits 5 seconds. The truck keeps its data until the pause is over.
    co_await engine::WaitForSeconds(departingTime + trucksInterval);
    truck->ResetData();
    phase = CyclePhase::Waiting;
}

float SalesDepartment::TravelTime(const engine::Transform& from, const engine::Transform& to) const {
    // Guards the division below: a speed of 0 would give no finite time, and a negative speed a
    // negative one.
    if (truckSpeed <= 0.f) {
        engine::Log::Error("SalesDepartment {}: truckSpeed {} is not above 0; the truck jumps to its points", GetGameObject().Name(),
                           truckSpeed);
        return 0.f;
    }
    // With points 12 units apart and a speed of 4, the trip takes 3 seconds.
    return engine::math::Distance(from.Position(), to.Position()) / truckSpeed;
}

// The first truck gets the base amount and later ones the grown amount. Without a player record
// the count reads 0, so the order stays at the base. Exceptions from here are caught in Arrive.
int SalesDepartment::GetTargetTradingResourcesAmount() const {
    if (!shopController) throw std::out_of_range("no shop controller");
    return ServicedAmount() != 0 ? shopController->GetOrderResourcesAmount(salesResourcesType)
                                 : shopController->GetOrderResourcesBaseAmount(salesResourcesType);
}

int SalesDepartment::ServicedAmount() const {
    const int* count = playerDB ? playerDB->truckServicedAmountById.Find(GetId()) : nullptr;
    return count ? *count : 0;
}

void SalesDepartment::TrackServiced() {
    if (!playerDB) return;
    int* count = playerDB->truckServicedAmountById.Find(GetId());
    if (!count) {
        playerDB->truckServicedAmountById.Add(GetId(), 0);
        // Looked up again because the pointer from the first search is null and the increment
        // needs the stored entry.
        count = playerDB->truckServicedAmountById.Find(GetId());
    }
    ++*count;
    // The served orders per product: one for each kind of goods this truck carried away.
    std::vector<ResourceType> carried;
    for (const Resource* item : truck->Contents())
        if (std::find(carried.begin(), carried.end(), item->GetResourceType()) == carried.end()) carried.push_back(item->GetResourceType());
    // Three items of one type and two of another raise two counters by 1 each, not by 3 and 2.
    for (const ResourceType type : carried) {
        if (int* served = playerDB->serviceOrdersAmountData.Find(type)) ++*served;
        else playerDB->serviceOrdersAmountData.Add(type, 1);
    }
    Mediator* mediator = Mediator::Instance();
    // The count is sent after the increment, so a department's first truck is reported as 1.
    if (auto* analytics = mediator ? mediator->Get<AnalyticsManager>() : nullptr) analytics->ServiceOrder(salesResourcesType, *count);
}

// The department books nothing itself. ShopController calls this before a write and ResetCacheSave
// after it, so the two belong together.
void SalesDepartment::PrepareSave() {
    if (truck) truck->PrepareSave();
}

void SalesDepartment::ResetCacheSave() {
    if (truck) truck->ResetCacheSave();
}

void SalesDepartment::Fields(engine::Archive& a) {
    // Only authored settings pass through here. The phase, the routine handle, the accent zone and
    // the peer pointers are left out and take their values during play.
    PurchaseObjectBase::Fields(a);
    a("lockResourcesZone", lockResourcesZone);
    a("accentZonePrefab", accentZonePrefab);
    a("fabricator", fabricator);
    a("moneyZone", moneyZone);
    a("tradingZone", tradingZone);
    a("truck", truck);
    a("spawnPoint", spawnPoint);
    a("tradingPoint", tradingPoint);
    a("completePoint", completePoint);
    a("truckSpeed", truckSpeed);
    a("trucksInterval", trucksInterval);
    a("salesResourcesType", salesResourcesType);
    a("priceTable", priceTable);
}

} // namespace Kestrova
