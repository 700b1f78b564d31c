#pragma once
// Hires the yard's movers: sells one at a time at the next price of the staff configuration's
// price list (100000 past its end), spawns each near the invite point, re-hires the saved
// number at every start (PlayerDB::purchasedWorkersAmountByType, under Mover), and passes
// each staff upgrade on to every worker. The staff stand's card calls TryPurchaseWorker.
// Cashiers come from their own template (cashierPrefab) for the cashier zones; they are not
// movers: neither counted, priced nor saved here.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/abstract/IStaffHiring.h"
#include "game/abstract/IUpgradable.h"
#include "game/abstract/UpgradeType.h"
#include "game/abstract/WorkerType.h"
#include "game/managers/WorkersManagerPeers.h"

namespace engine {
class Template;
class Transform;
} // namespace engine

namespace Kestrova {

class PlayerDB;
class PurchasesManager;
class UpgradeConfig;
class Worker;
class WorkerUpgradeConfig;

class WorkersManager : public engine::Component, public IUpgradable, public IStaffHiring {
public:
    static constexpr WorkerType kWorkerType = WorkerType::Mover;
    static constexpr int kPriceBeyondList = 100000;
    // Hired workers appear within this distance of the invite point.
    static constexpr float kSpawnSpread = 1.5f;
    static constexpr float kHireStartDelay = 0.5f;

    engine::Event<> OnWorkerPurchased;
    engine::Event<Worker&> OnConcreteWorkerPurchased;

    // What every new manager starts with (copied at construction); the upgrade registry fills it.
    static WorkersManagerPeers& DefaultPeers();
    WorkersManagerPeers& Peers() { return peers; }

    void Awake() override;
    // Once, during start-up: registers the staff upgrades and re-hires the saved movers.
    void Setup();

    int GetNextWorkerPurchasePrice() const override;
    bool HasAvailableWorkerPurchase() const override;
    // Hires a mover when the wallet covers the next price.
    bool TryPurchaseWorker() override;
    int GetWorkersAmount() const override { return static_cast<int>(workers.size()); }
    // Spawns and sets up a worker from the template of its type (movers from the staff
    // configuration, cashiers from cashierPrefab) and lists it.
    Worker* SpawnWorker(WorkerType workerType);
    // A worker without payment, count or effect.
    Worker* ImmediatePurchaseWorker(WorkerType workerType) { return SpawnWorker(workerType); }

    void UpdateUpgradeValues() override;
    int GetTotalUpgradesAmount() const;
    float CurrentUpgradeValue(const UpgradeConfig& config, UpgradeType type) const;
    // Every worker finishes its current action at once.
    void PrepareSave();

    const std::shared_ptr<WorkerUpgradeConfig>& GetWorkerUpgradeConfig() const { return workerUpgradeConfig; }
    void SetWorkerUpgradeConfig(std::shared_ptr<WorkerUpgradeConfig> config) { workerUpgradeConfig = std::move(config); }
    void SetWorkerInvitePoint(engine::Transform& point) { workerInvitePoint = &point; }
    void SetCashierPrefab(std::shared_ptr<engine::Template> prefab) { cashierPrefab = std::move(prefab); }
    // The movers.
    const std::vector<engine::Ref<Worker>>& Workers() const { return workers; }
    const std::vector<engine::Ref<Worker>>& Cashiers() const { return cashiers; }

    void Fields(engine::Archive& a) override;

private:
    int HiredAmount() const;
    // The template of that type, or nothing (logged).
    const engine::Template* TemplateOf(WorkerType workerType) const;

    std::shared_ptr<WorkerUpgradeConfig> workerUpgradeConfig;
    engine::Ref<engine::Transform> workerInvitePoint;
    std::shared_ptr<engine::Template> cashierPrefab;
    std::vector<engine::Ref<Worker>> workers;
    std::vector<engine::Ref<Worker>> cashiers;
    PlayerDB* playerDB = nullptr;
    PurchasesManager* purchasesManager = nullptr;
    WorkersManagerPeers peers = DefaultPeers();
};

} // namespace Kestrova
