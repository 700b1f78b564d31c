#pragma once
// A pooled shopper of the shop floor. The customers manager takes one from a pool, dresses
// it, places it and starts its visit with the product it orders. A visit has three phases:
// walk to a shelf of the product and take one item, queue at a cashbox until served and
// pay the product's price in coins into the cashbox's money zone, then walk to the shop
// manager's complete point. At the end the customer empties its hands and hands itself
// back through the completion action. Visits are never saved.
#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/routines/CancellationToken.h"
#include "engine/routines/Task.h"
#include "game/abstract/IPoolingObject.h"
#include "game/abstract/ResourceType.h"
#include "game/characters/Character.h"

namespace engine {
class NavMeshAgent;
}

namespace Kestrova {

class Cashbox;
class ClothesPart;
class CustomerOrderBubble;
class ProductsShelf;
class Resource;
class ShopManager;

enum class CustomerState : int { Unknown = 0, ShelfInteraction = 1, CashboxInteraction = 2, Leave = 3 };

class Customer : public Character, public IPoolingObject {
public:
    static constexpr int kBackpackCapacity = 10;
    static constexpr float kArrivalDistance = 0.1f;
    // A walk that has not moved for this long counts as arrived.
    static constexpr float kMaxIdleTime = 0.5f;
    static constexpr int kLeaveCounterDelayMs = 250;
    static constexpr float kCoinGrowSeconds = 0.2f;

    // Once, by the pool that makes the customer (Character's and IPoolingObject's set-up).
    void Setup() override;
    void UpdateSpeedMultiplier(float speedMultiplier) override;

    // Starts the visit and returns at once.
    void Run(ResourceType resourceType, std::function<void(Customer&)> completeAction);
    // Called by the cashbox that serves this customer: it pays and leaves the counter.
    void Service();
    ResourceType OrderResourceType() const { return orderResourceType; }
    Kestrova::CustomerState CustomerState() const { return customerState; }
    // The bottom item of the carried stack, or nothing.
    Resource* GetOrderedResource();
    void RemoveResource(Resource& resource);
    // One random piece of each clothing group (bottom, top, head); the others hidden.
    void RandomizeClothes();
    // A stand point the spawner reserved when it placed the customer at a shelf: freed with
    // the customer's own point when the shelf phase ends (and used when no other is free).
    void HoldStandPoint(ProductsShelf& shelf, engine::Transform& point);

    // Where the visit stands, for tests and the state dump.
    ProductsShelf* TargetShelf() const { return targetShelf.Get(); }
    engine::Transform* TargetPoint() const { return targetPoint.Get(); }
    Cashbox* TargetCashbox() const { return targetCashbox.Get(); }
    int QueueIndex() const { return queueIndex; }
    bool IsWaitingForCashbox() const { return isWaitingForCashbox; }

    // What the editor sets, for customers made in code (before Setup).
    void SetAgent(engine::NavMeshAgent& navAgent);
    engine::NavMeshAgent* Agent() const { return agent.Get(); }
    void SetOrderBubble(CustomerOrderBubble& bubble);
    void SetClothes(std::vector<engine::Ref<ClothesPart>> bottom, std::vector<engine::Ref<ClothesPart>> top,
                    std::vector<engine::Ref<ClothesPart>> head);

    void Fields(engine::Archive& a) override;

private:
    engine::Task<> Visit(std::function<void(Customer&)> completeAction);
    engine::Task<> ShelfInteraction();
    engine::Task<> CashboxInteraction();
    engine::Task<> LeaveInteraction();
    engine::Task<> ChangeShelf();
    engine::Task<> QueueWalk();
    engine::Task<> Move(engine::Ref<engine::Transform> target);
    void TryTakeResource();
    void CheckShelfComplete();
    void OnShelvesUpdate(ResourceType type);
    void AdvanceQueue();
    void Pay();
    // True once the customer has stood still for kMaxIdleTime.
    bool IsIdle();
    bool HasArrived() const;
    void ShowOrderBubble(bool show);
    void ReleaseStandPoints();
    // A cashbox with a free place, waiting as long as there is none.
    engine::Task<> WaitForCashbox();

    std::vector<engine::Ref<ClothesPart>> bottomClothes;
    std::vector<engine::Ref<ClothesPart>> topClothes;
    std::vector<engine::Ref<ClothesPart>> headClothes;
    engine::Ref<engine::NavMeshAgent> agent;
    engine::Ref<CustomerOrderBubble> orderBubble;
    engine::CancellationTokenSource movementCancellationTokenSource;
    ResourceType orderResourceType = ResourceType::Unknown;
    ShopManager* shopManager = nullptr;
    Kestrova::CustomerState customerState = Kestrova::CustomerState::Unknown;

    engine::Event<> OnServiced;
    engine::Subscription shelvesUpdateSubscription;
    engine::Subscription queueUpdateSubscription;

    // shelf phase
    bool isCompleteShelfInteraction = false;
    bool isMovementProcess = false;
    engine::Ref<ProductsShelf> targetShelf;
    engine::Ref<engine::Transform> targetPoint;
    int neededResourcesAmount = 1;
    engine::Ref<ProductsShelf> heldShelf;
    engine::Ref<engine::Transform> heldPoint;

    // cashbox phase
    bool isQueueInteraction = false;
    bool isService = false;
    bool isWaitingForCashbox = false;
    int queueIndex = -1;
    engine::Ref<Cashbox> targetCashbox;

    // walk idle tracker
    engine::Vec3 lastPosition{};
    float currentIdleTime = 0.f;
};

} // namespace Kestrova
