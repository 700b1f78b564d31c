/*
 * Runs a shop counter: a line of queue places, one customer being served, and a money zone for the
 * coins. Setup lays the places along a path and only then enters the purchase state, which leads
 * to registration with the shop manager once the counter is bought. Customers claim and free
 * places by index, and Trade puts one customer at the counter until Service takes that customer
 * off again. Whether a cashier is attached decides if the player may serve and how long the queue
 * can grow.
 */
#include "game/productions/shopfloor/Cashbox.h"

#include <cmath>
#include <string>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/visual/SpriteRenderer.h"
#include "game/abstract/IServiceActor.h"
#include "game/characters/customers/Customer.h"
#include "game/characters/workers/Cashier.h"
#include "game/configs/ServiceAnimationConfig.h"
#include "game/core/Mediator.h"
#include "game/localdb/PlayerDB.h"
#include "game/managers/ResourcesManager.h"
#include "game/managers/shop/ShopManager.h"
#include "game/productions/MoneyResourcesZone.h"

namespace Kestrova {

void Cashbox::Setup() {
    if (Mediator* mediator = Mediator::Instance()) {
        playerDB = mediator->Get<PlayerDB>();
        resourcesManager = mediator->Get<ResourcesManager>();
    }
    SetInactiveInteract();
    if (engine::GameObject* marker = InteractZoneView()) interactZoneViewDefaultScale = marker->GetTransform().LocalScale();
    LayOutQueue();
    if (!cashierPoint) engine::Log::Error("Cashbox {}: no cashierPoint; a cashier stands at the cashbox itself", GetGameObject().Name());
    if (moneyStorageZone) {
        moneyStorageZone->SwitchActivity(false);
        moneyStorageZone->Setup(GetGameObject().Name() + "_" + moneyStorageZone->GetGameObject().Name());
        PayOutCachedOrders();
    } else {
        engine::Log::Error("Cashbox {}: no moneyStorageZone; customers cannot pay here", GetGameObject().Name());
    }
    // Comes last, because a free or already bought cashbox registers from inside this call. By
    // then the queue must be laid out, and the money zone, switched off above, is switched on
    // again by Register.
    SetupPurchaseState();
}

// Places along each segment of the path, evenly spaced, the segment's end the last of them.
void Cashbox::LayOutQueue() {
    if (!servicePoint || !queuePathRef) {
        engine::Log::Error("Cashbox {}: needs a servicePoint and a queuePathRef to lay out its queue", GetGameObject().Name());
        return;
    }
    // Written as a negation so that NaN is rejected along with 0 and negative values; the offset
    // is a divisor below.
    if (!(servicePointOffset > 0.f)) {
        engine::Log::Error("Cashbox {}: servicePointOffset must be above 0, is {}; no queue is laid out", GetGameObject().Name(),
                           servicePointOffset);
        return;
    }
    const std::vector<engine::Transform*>& waypoints = queuePathRef->Children();
    // Each place looks at the one before it, and the first looks at the service point.
    engine::Vec3 faced = servicePoint->Position();
    for (std::size_t i = 0; i + 1 < waypoints.size(); ++i) {
        const engine::Vec3 from = waypoints[i]->Position();
        const engine::Vec3 to = waypoints[i + 1]->Position();
        // Rounded up, so the places lie no further apart than the offset. A segment of length 5
        // with offset 2 gets 3 places, at 1/3, 2/3 and the end, about 1.67 apart. A segment of
        // length 0 gets none, so the division by count below is not reached.
        const int count = static_cast<int>(std::ceil(engine::math::Distance(from, to) / servicePointOffset));
        for (int j = 1; j <= count; ++j) {
            const float t = engine::math::Clamp01(static_cast<float>(j) / static_cast<float>(count));
            const engine::Vec3 position = from + (to - from) * t;
            AddQueuePoint(position, engine::math::LookRotation(faced - position));
            faced = position;
        }
    }
    if (queuePoints.empty())
        engine::Log::Error("Cashbox {}: its queue path ({} waypoints) lays no places; no customer can queue", GetGameObject().Name(),
                           waypoints.size());
}

void Cashbox::AddQueuePoint(engine::Vec3 position, engine::Quat rotation) {
    // Taken before the new point is created, so the key equals the place's index in queuePoints as
    // long as the service point starts without children of its own.
    const int key = static_cast<int>(servicePoint->ChildCount());
    engine::GameObject& point = GetGameObject().GetScene().CreateObject("Point_" + std::to_string(key), servicePoint.Get());
    point.GetTransform().SetPositionAndRotation(position, rotation);
    queuePoints.emplace_back(point.GetTransform());
    pointsOccupancyMap[key] = false;
}

// One offset beyond the last place, in the direction the queue runs there.
void Cashbox::AppendQueuePoint() {
    if (queuePoints.empty() || !queuePoints.back()) return;
    const engine::Transform& last = *queuePoints.back();
    // With a single place, the service point gives the direction. For places at x = 4 and x = 6
    // and an offset of 2, the new one lies at x = 8.
    const engine::Transform* before = queuePoints.size() >= 2 ? queuePoints[queuePoints.size() - 2].Get() : servicePoint.Get();
    engine::Vec3 direction(0.f);
    // The distance check avoids normalizing a zero vector; the direction then stays zero.
    if (before && engine::math::Distance(before->Position(), last.Position()) >= engine::math::kEpsilon)
        direction = engine::math::Normalized(last.Position() - before->Position());
    AddQueuePoint(last.Position() + direction * servicePointOffset, last.Rotation());
}

// Coins for the orders of customers who were queuing at the last save; the first cashbox
// set up takes them all.
void Cashbox::PayOutCachedOrders() {
    // The early returns leave the saved orders untouched, so they are not lost when a manager is
    // missing.
    if (!playerDB || playerDB->cacheOrderedResourcesTypes.empty()) return;
    Mediator* mediator = Mediator::Instance();
    auto* shopManager = mediator ? mediator->Get<ShopManager>() : nullptr;
    if (!shopManager || !resourcesManager) {
        engine::Log::Error("Cashbox {}: no shop manager or resources manager; the saved orders wait for the next start",
                           GetGameObject().Name());
        return;
    }
    for (const ResourceType type : playerDB->cacheOrderedResourcesTypes)
        moneyStorageZone->LayNewCoins(shopManager->GetProductPrice(type));
    // Cleared after the payout, so that the next cashbox to be set up does not pay for the same
    // orders again.
    playerDB->cacheOrderedResourcesTypes.clear();
}

// A reservation already closes the post, so a second cashier is not assigned while the first is
// still to be attached.
bool Cashbox::CanAddCashier() const { return !isCashierReservation && !cashier; }

Cashier* Cashbox::Cashier() const { return cashier.Get(); }

MoneyResourcesZone* Cashbox::MoneyStorageZone() const { return moneyStorageZone.Get(); }

bool Cashbox::CanPlayerInteraction() const { return !cashier; }

bool Cashbox::CanService() const { return static_cast<bool>(tradingCustomer); }

Customer* Cashbox::TradingCustomer() const { return tradingCustomer.Get(); }

engine::Transform& Cashbox::GetCashierPoint() { return cashierPoint ? *cashierPoint : GetTransform(); }

void Cashbox::ReservationForCashier() { isCashierReservation = true; }

void Cashbox::SetCashier(Kestrova::Cashier& newCashier) {
    cashier = &newCashier;
    // With a cashier attached CanPlayerInteraction turns false, so the player's marker is hidden.
    if (engine::GameObject* marker = InteractZoneView()) marker->SetActive(false);
    OnCashierAttached.Invoke();
}

void Cashbox::Trade(Customer& customer) {
    tradingCustomer = &customer;
    SetActiveInteract();
    OnTrade.Invoke();
}

void Cashbox::Service(IServiceActor& /*serviceActor*/) {
    Customer* customer = tradingCustomer.Get();
    // The slot is emptied before the customer is told, so a Trade started from the calls below is
    // not wiped out. A second Service without a new Trade finds no customer and counts nothing.
    tradingCustomer.Reset();
    if (!customer) return;
    if (playerDB) ++playerDB->serviceOrdersAmountData[customer->OrderResourceType()];
    customer->Service();
    OnServiced.Invoke();
}

// Without a cashier the queue stops at maxQueueWithoutCashier places; with one it grows.
bool Cashbox::HasAvailablePoint() {
    // Not a pure query: with a cashier and a full queue it adds a place. Without one and with a
    // maximum of 3, places 0 to 2 taken mean false even if place 3 is free, while a full queue of
    // 2 places may still grow to 3.
    const int count = QueuePointsCount();
    for (int index = 0; index < count; ++index) {
        if (!cashier && index == maxQueueWithoutCashier) return false;
        if (!IsPointOccupied(index)) return true;
    }
    if (!cashier && count >= maxQueueWithoutCashier) return false;
    const int before = QueuePointsCount();
    AppendQueuePoint();
    // The count is compared because AppendQueuePoint adds nothing when the queue has no places to
    // continue from.
    return QueuePointsCount() > before;
}

// Does not apply the limit without a cashier, so HasAvailablePoint should be asked first. With
// every place taken it gives the last index, and with no places -1, which GetPointByIndex answers
// with the counter.
int Cashbox::GetAvailableQueueIndex() const {
    const int count = QueuePointsCount();
    for (int index = 0; index < count; ++index)
        if (!IsPointOccupied(index)) return index;
    return count - 1;
}

bool Cashbox::IsPointOccupied(int index) const {
    // Uses find, so that asking about an unknown index adds no entry; such a place counts as free.
    const auto it = pointsOccupancyMap.find(index);
    return it != pointsOccupancyMap.end() && it->second;
}

void Cashbox::OccupyPointByIndex(int index) { pointsOccupancyMap[index] = true; }

void Cashbox::UnOccupyPointByIndex(int index) {
    pointsOccupancyMap[index] = false;
    // Listeners are told only when the front place is freed; a gap further back raises no event.
    if (index == 0) OnQueueUpdate.Invoke();
}

engine::Transform& Cashbox::GetPointByIndex(int index) {
    if (index < 0 || index >= QueuePointsCount() || !queuePoints[static_cast<std::size_t>(index)]) {
        engine::Log::Error("Cashbox {}: no queue place {}; the counter stands in", GetGameObject().Name(), index);
        return servicePoint ? *servicePoint : GetTransform();
    }
    return *queuePoints[static_cast<std::size_t>(index)];
}

engine::SpriteRenderer* Cashbox::InteractZoneViewSpriteRenderer() const { return interactZoneView.Get(); }

engine::GameObject* Cashbox::InteractZoneView() const { return interactZoneView ? &interactZoneView->GetGameObject() : nullptr; }

void Cashbox::Register() {
    if (moneyStorageZone) moneyStorageZone->SwitchActivity(true);
    Mediator* mediator = Mediator::Instance();
    if (auto* shopManager = mediator ? mediator->Get<ShopManager>() : nullptr) shopManager->RegisterCashbox(*this);
    else engine::Log::Error("Cashbox {}: no shop manager; no customer will queue here", GetGameObject().Name());
}

engine::Task<> Cashbox::ActivateLogic() {
    if (view) co_await PunchScale(view->GetTransform());
    // Registered after the animation, so the shop manager learns of a newly bought counter once it
    // has grown in. OnActivate is raised on this path and not by ActivateImmediateLogic.
    Register();
    OnActivate.Invoke();
}

void Cashbox::ActivateImmediateLogic() { Register(); }

void Cashbox::Fields(engine::Archive& a) {
    PurchaseObjectBase::Fields(a);
    a("moneyStorageZone", moneyStorageZone);
    a("packingBoxPoint", packingBoxPoint);
    a("servicePoint", servicePoint);
    a("servicePointOffset", servicePointOffset);
    a("queuePathRef", queuePathRef);
    a("cashierPoint", cashierPoint);
    a("maxQueueWithoutCashier", maxQueueWithoutCashier);
    a("serviceConfig", serviceConfig);
    a("interactZoneView", interactZoneView);
}

} // namespace Kestrova
