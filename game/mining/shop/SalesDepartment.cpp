#include "game/mining/shop/SalesDepartment.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/routines/RoutineSystem.h"
#include "engine/routines/TweenSystem.h"
#include "engine/routines/Tweens.h"
#include "engine/routines/Waits.h"
#include "game/core/Mediator.h"
#include "game/localdb/PlayerDB.h"
#include "game/managers/AnalyticsManager.h"
#include "game/mining/shop/ShopController.h"
#include "game/mining/shop/TradingZone.h"
#include "game/mining/shop/Truck.h"
#include "game/productions/MoneyResourcesZone.h"
#include "game/productions/Resource.h"

namespace Kestrova {

void SalesDepartment::Setup() {
    Mediator* mediator = Mediator::Instance();
    playerDB = mediator ? mediator->Get<PlayerDB>() : nullptr;
    shopController = mediator ? mediator->Get<ShopController>() : nullptr;
    if (truck && spawnPoint) truck->GetTransform().SetPosition(spawnPoint->Position());
    if (tradingZone) tradingZone->Setup(ZoneId(*tradingZone));
    if (moneyZone) moneyZone->Setup(ZoneId(*moneyZone));
    if (truck) truck->Setup(salesResourcesType);
    if (!tradingZone || !moneyZone || !truck || !spawnPoint || !tradingPoint || !completePoint)
        engine::Log::Error("SalesDepartment {}: trading zone, money zone, truck or one of its points is missing; no truck will come",
                           GetGameObject().Name());
    if (playerDB && !playerDB->truckServicedAmountById.ContainsKey(GetId())) playerDB->truckServicedAmountById.Add(GetId(), 0);
    SetupPurchaseState();
}

std::string SalesDepartment::ZoneId(const engine::Component& zone) const {
    return GetGameObject().Name() + "_" + zone.GetGameObject().Name();
}

void SalesDepartment::EnableComponents() {
    if (shopController && tradingZone) shopController->RegisterLogisticsTargetZone(*tradingZone);
}

engine::Task<> SalesDepartment::ActivateLogic() {
    EnableComponents();
    StartTruckCycle();
    co_return;
}

void SalesDepartment::ActivateImmediateLogic() {
    EnableComponents();
    StartTruckCycle();
}

void SalesDepartment::SwitchTruckActivity(bool isActive) {
    trucksArrivingCoroutine.Stop();
    if (isActive) StartTruckCycle();
}

void SalesDepartment::StartTruckCycle() {
    if (!tradingZone || !moneyZone || !truck || !spawnPoint || !tradingPoint || !completePoint) return;
    trucksArrivingCoroutine = engine::StartRoutine(*this, TruckCycle());
}

engine::Routine SalesDepartment::TruckCycle() {
    co_await engine::NextFrame();
    const float arrivingTime = TravelTime(*spawnPoint, *tradingPoint);
    const float departingTime = TravelTime(*tradingPoint, *completePoint);
    // A cycle stopped mid-trade or mid-departure goes on with the truck as it was left.
    const CyclePhase resumeAt = phase;
    if (resumeAt == CyclePhase::Departing) co_await Depart(departingTime);
    for (;;) {
        if (phase != CyclePhase::Trading) co_await Arrive(arrivingTime);
        if (phase != CyclePhase::Trading) co_return; // no order could be sized
        co_await engine::WaitWhile([this] { return truck->IsTrading(); });
        TrackServiced();
        co_await Depart(departingTime);
    }
}

engine::Routine SalesDepartment::Arrive(float arrivingTime) {
    phase = CyclePhase::Arriving;
    int order = 0;
    try {
        order = GetTargetTradingResourcesAmount();
    } catch (const std::out_of_range& e) {
        engine::Log::Error("SalesDepartment {}: no truck order ({})", GetGameObject().Name(), e.what());
        phase = CyclePhase::Waiting;
        co_return;
    }
    engine::Transform& transform = truck->GetTransform();
    transform.SetPosition(spawnPoint->Position());
    truck->Init(order);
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
    co_await engine::WaitForSeconds(departingTime + trucksInterval);
    truck->ResetData();
    phase = CyclePhase::Waiting;
}

float SalesDepartment::TravelTime(const engine::Transform& from, const engine::Transform& to) const {
    if (truckSpeed <= 0.f) {
        engine::Log::Error("SalesDepartment {}: truckSpeed {} is not above 0; the truck jumps to its points", GetGameObject().Name(),
                           truckSpeed);
        return 0.f;
    }
    return engine::math::Distance(from.Position(), to.Position()) / truckSpeed;
}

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
        count = playerDB->truckServicedAmountById.Find(GetId());
    }
    ++*count;
    // The served orders per product: one for each kind of goods this truck carried away.
    std::vector<ResourceType> carried;
    for (const Resource* item : truck->Contents())
        if (std::find(carried.begin(), carried.end(), item->GetResourceType()) == carried.end()) carried.push_back(item->GetResourceType());
    for (const ResourceType type : carried) {
        if (int* served = playerDB->serviceOrdersAmountData.Find(type)) ++*served;
        else playerDB->serviceOrdersAmountData.Add(type, 1);
    }
    Mediator* mediator = Mediator::Instance();
    if (auto* analytics = mediator ? mediator->Get<AnalyticsManager>() : nullptr) analytics->ServiceOrder(salesResourcesType, *count);
}

void SalesDepartment::PrepareSave() {
    if (truck) truck->PrepareSave();
}

void SalesDepartment::ResetCacheSave() {
    if (truck) truck->ResetCacheSave();
}

void SalesDepartment::Fields(engine::Archive& a) {
    PurchaseObjectBase::Fields(a);
    a("moneyZone", moneyZone);
    a("tradingZone", tradingZone);
    a("truck", truck);
    a("spawnPoint", spawnPoint);
    a("tradingPoint", tradingPoint);
    a("completePoint", completePoint);
    a("truckSpeed", truckSpeed);
    a("trucksInterval", trucksInterval);
    a("salesResourcesType", salesResourcesType);
}

} // namespace Kestrova
