#pragma once
// Brings customers to the shop floor: one every few seconds (the pause of the current shop
// level), each from the pool of a random customer template, dressed at random, given the
// product of a random shelf with a free stand point, and back in its pool when its visit
// ends. Before a save it records the orders of the customers queuing at a cashbox.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
#include "game/abstract/ResourceType.h"

namespace Kestrova {

class Customer;
class CustomersSpawningConfig;
class PlayerDB;
class PoolingSystem;
class ShopManager;

class CustomersManager : public engine::Component {
public:
    void Awake() override;

    // Once, last in the shop floor's start-up: makes the pools and starts spawning.
    void Setup();
    bool HasActiveCustomers() const { return !activeCustomers.empty(); }
    // Restarts the spawning routine with the current level's pause (not while locked).
    void UpdateSpawning();
    void LockCustomersSpawning();
    // Spawns one customer at once, then restarts the routine.
    void UnLockCustomersSpawning();
    void SpawnCustomer();
    // A customer already standing at a shelf of its order.
    void ImmediateSpawnCustomer();

    void PrepareSave();
    void ResetCacheSave();

    // The pause between spawns at the current shop level (the list's last entry beyond it).
    float CurrentSpawnCooldown() const;
    bool IsLockSpawning() const { return isLockSpawning; }
    bool IsSpawning() const;
    const std::vector<engine::Ref<Customer>>& ActiveCustomers() const { return activeCustomers; }

    // What the editor sets, for shop floors made in code (before Setup).
    void SetConfig(std::shared_ptr<CustomersSpawningConfig> spawningConfig) { config = std::move(spawningConfig); }
    void SetPoints(engine::Transform& spawnPoint, engine::Transform& deSpawnPoint);

    void Fields(engine::Archive& a) override;

private:
    engine::Routine SpawningRoutine();
    Customer* TakeCustomer(ResourceType& order);
    void StartVisit(Customer& customer, ResourceType order);
    void DeSpawnCustomer(Customer& customer);
    void StopSpawning();

    std::shared_ptr<CustomersSpawningConfig> config;
    engine::Ref<engine::Transform> customerSpawnPoint;
    engine::Ref<engine::Transform> customerDeSpawnPoint;
    std::vector<engine::Ref<Customer>> activeCustomers;
    PoolingSystem* poolingSystem = nullptr;
    ShopManager* shopManager = nullptr;
    PlayerDB* playerDB = nullptr;
    bool isLockSpawning = false;
    engine::RoutineHandle spawningCoroutine;
    engine::Subscription levelSubscription;
};

} // namespace Kestrova
