#pragma once
// The shop yard's service. At start-up it sets up the sales departments, then the upgrade
// stands, then the other yard objects. During play it keeps the registry of resource zones
// (which zone takes a family of resources), offers mover routes and chooses each mover's
// next job, sizes truck orders, keeps the shop score and announces when it has grown, and
// around a save lets the departments book their trucks' unpaid coins and the wallet the
// collected coins still in the air.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/abstract/ResourceRaceType.h"
#include "game/abstract/ResourceType.h"
#include "game/abstract/SalesResourcesType.h"
#include "game/mining/shop/IShopMover.h"
#include "game/mining/shop/IShopObject.h"
#include "game/mining/shop/MoverTargetData.h"
#include "game/mining/shop/OrderSize.h"
#include "game/mining/shop/ResourcesLogisticsData.h"

namespace engine {
class AudioSource;
class Transform;
} // namespace engine

namespace Kestrova {

class OrdersConfig;
class PlayerDB;
class PurchaseZone;
class PurchasesManager;
class ResourcesManager;
class ResourcesZone;

// The controller's peers that come with later parts of the game (the mines, the staff, the
// player's upgrades, the cameras). Each is optional: without it a count reads 0 and a
// focus shot is not taken. Their registration functions fill DefaultPeers().
struct ShopControllerPeers {
    std::function<int()> totalMineLevel;      // current level index + 4 × mine index
    std::function<int()> staffUpgradeLevels;  // summed levels of the staff upgrades
    std::function<int()> workersAmount;       // hired workers
    std::function<int()> playerUpgradeLevels; // summed levels of the player's upgrades
    std::function<void(engine::Transform&)> addFocusTarget;                     // queue one shot
    std::function<void(const std::vector<engine::Transform*>&)> addFocusTargets; // a run of shots
};

class ShopController : public engine::Component {
public:
    engine::Event<> OnScoreIncreased;

    // What every new controller starts with (copied at construction).
    static ShopControllerPeers& DefaultPeers();
    ShopControllerPeers& Peers() { return peers; }

    void Awake() override;
    void OnDestroy() override;
    // Once, during start-up, after the grinder and the mines.
    void Setup();

    // --- zone registry ---
    void RegisterResourcesZone(ResourcesZone& zone);
    // The first registered zone of `race`, when the configuration lists `type` under `race`.
    ResourcesZone* GetResourceZoneForResourceType(ResourceRaceType race, ResourceType type) const;
    const std::vector<engine::Ref<ResourcesZone>>& ResourcesZones() const { return resourcesZones; }

    // --- mover logistics ---
    // Offers the first authored route into `target` (again each time it is called).
    void RegisterLogisticsTargetZone(ResourcesZone& target);
    void RegistrationMover(IShopMover& mover);
    // Fills `targetData` with a new record: the best-scoring open route, or no zones; returns
    // whether a destination was chosen. The chosen amount stays reserved at the source
    // until the mover clears the record's source.
    bool TryGetMoverTargetData(IShopMover& mover, MoverTargetData& targetData) const;
    const std::vector<ResourcesLogisticsData>& AvailableRoutes() const { return availableResourcesLogisticsList; }

    // --- orders ---
    // Throws std::out_of_range when the configuration has no base amount for the type.
    int GetOrderResourcesBaseAmount(SalesResourcesType type) const;
    int GetOrderResourcesAmount(SalesResourcesType type) const;

    // --- score ---
    void IncreaseScore(int scoreAmount);
    int GetCurrentScore() const;
    // Tells the hidden purchase zones to look at the score again.
    void UpdateScore();
    // Current level index + 4 × mine index (0 until the mines are there).
    int TotalMineLevel() const;

    // --- saving (through Level, on pause and resume) ---
    void PrepareSave();
    void ResetCacheSave();
    // Every purchase zone registers in its set-up. Around a write, a purchase that is paid in
    // full while its last coins still fly books the score it is about to grant, so the saved
    // record never holds a bought object without its score.
    void RegisterPurchaseZone(PurchaseZone& zone);
    void BookPendingPurchases();
    void ClearPendingPurchases();

    // --- focus shots ---
    // Queues a focus shot on `target`, when the cameras are there.
    void QueueFocusShot(engine::Transform& target);
    void RegisterTutorialTarget(engine::Transform& target) { currentTutorialTarget = &target; }
    void ResetTutorialTarget() { currentTutorialTarget.Reset(); }
    void RegisterActivePurchaseZone(PurchaseZone& zone);
    void UnRegisterPurchaseZone(PurchaseZone& zone);
    void FocusOnCurrentTargets();

    engine::Transform* PlayerPoint() const { return playerPoint.Get(); }
    engine::AudioSource* MusicAudioSource() const { return musicAudioSource.Get(); }
    const std::shared_ptr<OrdersConfig>& GetOrdersConfig() const { return ordersConfig; }
    void SetOrdersConfig(std::shared_ptr<OrdersConfig> config) { ordersConfig = std::move(config); }
    float MoverLogisticRouteCoef() const { return moverLogisticRouteCoef; }
    std::vector<ResourcesLogisticsData>& AuthoredRoutes() { return resourcesLogisticsData; }
    void SetMoverLogisticRouteCoef(float coef) { moverLogisticRouteCoef = coef; }

    void Fields(engine::Archive& a) override;

private:
    static std::vector<engine::Ref<IShopObject>> CollectUnder(const engine::Ref<engine::Transform>& parent);
    static PurchasesManager* Wallet();
    OrderGrowthCounts GrowthCounts() const;

    engine::Ref<engine::AudioSource> musicAudioSource;
    std::shared_ptr<OrdersConfig> ordersConfig;
    engine::Ref<engine::Transform> playerPoint;
    engine::Ref<engine::Transform> salesDepartmentsParent;
    engine::Ref<engine::Transform> upgradeZonesParent;
    // Bought objects that are neither departments nor stands, and stand-alone money piles.
    engine::Ref<engine::Transform> yardObjectsParent;
    float moverLogisticRouteCoef = 1.f;
    std::vector<ResourcesLogisticsData> resourcesLogisticsData;

    std::vector<engine::Ref<ResourcesZone>> resourcesZones;
    std::vector<ResourcesLogisticsData> availableResourcesLogisticsList;
    std::vector<engine::Ref<IShopMover>> movers;
    std::vector<engine::Ref<IShopObject>> salesDepartments;
    std::vector<engine::Ref<IShopObject>> upgradeZones;
    std::vector<engine::Ref<IShopObject>> yardObjects;
    std::vector<engine::Ref<PurchaseZone>> activePurchasesZones;
    std::vector<engine::Ref<PurchaseZone>> purchaseZones;
    int pendingBookedScore = 0;
    engine::Ref<engine::Transform> currentTutorialTarget;
    PlayerDB* playerDB = nullptr;
    ResourcesManager* resourcesManager = nullptr;
    ShopControllerPeers peers = DefaultPeers();
};

} // namespace Kestrova
