#pragma once
// The counter of the shop floor: a bought object where queuing customers are served, with a
// queue of places laid out along a path, a cashier point and a money zone that takes the
// customers' coins. Until a cashier is attached the player serves by standing in the
// cashbox's zone; afterwards the cashier does. Each service counts one order of the
// customer's product in the player record. At set-up the first cashbox pays out the coins
// of the orders kept from customers who were queuing when the game was last saved.
//
// The queue path is an object whose children, in order, are the waypoints. Each segment
// between two waypoints gets ceil(length / servicePointOffset) evenly spaced places ending
// at the segment's end; the first waypoint is never a place. Place 0 is the counter; each
// place faces the one in front of it, the first faces the service point.
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/abstract/IInteractable.h"
#include "game/productions/purchases/PurchaseObjectBase.h"

namespace engine {
class SpriteRenderer;
class Transform;
} // namespace engine

namespace Kestrova {

class Cashier;
class Customer;
class IServiceActor;
class MoneyResourcesZone;
class PlayerDB;
class ResourcesManager;
class ServiceAnimationConfig;

class Cashbox : public PurchaseObjectBase, public IInteractable {
public:
    static constexpr int kDefaultMaxQueueWithoutCashier = 3;

    // The purchase completed with its animation (not raised on an immediate activation).
    engine::Event<> OnActivate;
    // A customer reached the counter.
    engine::Event<> OnTrade;
    // A customer was served.
    engine::Event<> OnServiced;
    // Queue place 0 was freed.
    engine::Event<> OnQueueUpdate;
    engine::Event<> OnCashierAttached;

    // Once, during the shop floor's start-up.
    void Setup();
    bool CanAddCashier() const;
    Kestrova::Cashier* Cashier() const;                    // the attached cashier, or nothing
    MoneyResourcesZone* MoneyStorageZone() const;
    // The player may serve here: no cashier is attached.
    bool CanPlayerInteraction() const;
    // A customer waits at the counter.
    bool CanService() const;
    engine::Transform& GetCashierPoint();
    void ReservationForCashier();
    void SetCashier(Kestrova::Cashier& cashier);
    void Trade(Customer& customer);
    // Serves the waiting customer at once, whatever the actor's speed.
    void Service(IServiceActor& serviceActor);
    // May append a place (see the .cpp).
    bool HasAvailablePoint();
    // The first free place, or the last place when every one is taken.
    int GetAvailableQueueIndex() const;
    void OccupyPointByIndex(int index);
    void UnOccupyPointByIndex(int index);
    engine::Transform& GetPointByIndex(int index);
    // IsActive() comes from PurchaseObjectBase

    int QueuePointsCount() const { return static_cast<int>(queuePoints.size()); }
    bool IsPointOccupied(int index) const;
    Customer* TradingCustomer() const;
    float ServicePointOffset() const { return servicePointOffset; }
    int MaxQueueWithoutCashier() const { return maxQueueWithoutCashier; }

    // IInteractable
    engine::GameObject& GetInteractableObject() override { return GetGameObject(); }
    bool CanFastInteraction() const override { return true; }
    engine::SpriteRenderer* InteractZoneViewSpriteRenderer() const override;
    bool IsLockInteraction() const override { return isLockInteraction; }
    void SetIsLockInteraction(bool locked) override { isLockInteraction = locked; }
    bool WithInteractVisualization() const override { return true; }
    engine::GameObject* InteractZoneView() const override;
    engine::Vec3 InteractZoneViewDefaultScale() const override { return interactZoneViewDefaultScale; }

    void Fields(engine::Archive& a) override;

protected:
    engine::Task<> ActivateLogic() override;
    void ActivateImmediateLogic() override;

private:
    void LayOutQueue();
    void AddQueuePoint(engine::Vec3 position, engine::Quat rotation);
    void AppendQueuePoint();
    void PayOutCachedOrders();
    // The money zone opens and the shop manager learns of the cashbox.
    void Register();

    engine::Ref<MoneyResourcesZone> moneyStorageZone;
    engine::Ref<engine::Transform> packingBoxPoint;
    engine::Ref<engine::Transform> servicePoint;
    float servicePointOffset = 1.f;
    engine::Ref<engine::Transform> queuePathRef;
    engine::Ref<engine::Transform> cashierPoint;
    int maxQueueWithoutCashier = kDefaultMaxQueueWithoutCashier;
    std::shared_ptr<ServiceAnimationConfig> serviceConfig;
    engine::Ref<engine::SpriteRenderer> interactZoneView;

    std::vector<engine::Ref<engine::Transform>> queuePoints;
    std::map<int, bool> pointsOccupancyMap;
    engine::Ref<Customer> tradingCustomer;
    engine::Ref<Kestrova::Cashier> cashier;
    bool isCashierReservation = false;
    bool isLockInteraction = false;
    engine::Vec3 interactZoneViewDefaultScale{1.f};
    ResourcesManager* resourcesManager = nullptr;
    PlayerDB* playerDB = nullptr;
};

} // namespace Kestrova
