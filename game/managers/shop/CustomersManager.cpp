/*
 * Runs the customer cycle: a routine waits out the shop level's pause, draws an order, takes a
 * pooled customer and starts its visit, and the visit's end callback puts the customer back. Setup
 * looks the managers up once through the Mediator, so they have to be registered there before it
 * runs. A spawn attempt that lacks a manager, a free shelf or a template ends quietly without a
 * customer. The list of active customers links both halves: starting a visit adds to it,
 * despawning removes from it, and saving reads the orders from it.
 */
#include "game/managers/shop/CustomersManager.h"

#include <algorithm>

#include "engine/core/Assets.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/routines/RoutineSystem.h"
#include "engine/routines/Waits.h"
#include "game/characters/customers/Customer.h"
#include "game/configs/CustomersSpawningConfig.h"
#include "game/core/Mediator.h"
#include "game/core/pool/PoolingSystem.h"
#include "game/helpers/NavMeshTargetPoints.h"
#include "game/localdb/PlayerDB.h"
#include "game/managers/shop/ShopManager.h"
#include "game/productions/shopfloor/ProductsShelf.h"
#include "game/tools/extensions/ListExtensions.h"

namespace Kestrova {

void CustomersManager::Awake() {
    if (Mediator* mediator = Mediator::Instance()) mediator->Add<CustomersManager>(this);
}

void CustomersManager::SetPoints(engine::Transform& spawnPoint, engine::Transform& deSpawnPoint) {
    customerSpawnPoint = &spawnPoint;
    customerDeSpawnPoint = &deSpawnPoint;
}

void CustomersManager::Setup() {
    Mediator* mediator = Mediator::Instance();
    shopManager = mediator ? mediator->Get<ShopManager>() : nullptr;
    poolingSystem = mediator ? mediator->Get<PoolingSystem>() : nullptr;
    playerDB = mediator ? mediator->Get<PlayerDB>() : nullptr;
    // PlayerDB is not required here: customers come without it, and the save methods test for it
    // themselves.
    if (!shopManager || !poolingSystem) {
        engine::Log::Error("CustomersManager: no {}; no customers come", shopManager ? "PoolingSystem" : "ShopManager");
        return;
    }
    if (!config || config->CustomerPrefabs.empty() || config->CustomersSpawnCooldownForLevels.empty()) {
        engine::Log::Error("CustomersManager: the spawning configuration needs CustomerPrefabs and "
                           "CustomersSpawnCooldownForLevels; no customers come");
        return;
    }
    // Pools are keyed by the template's name, the same key TakeCustomer asks for.
    for (const auto& prefab : config->CustomerPrefabs)
        if (prefab) poolingSystem->CreatePool(prefab->Name(), prefab);
    if (customerDeSpawnPoint) shopManager->RegisterCustomerCompletePoint(*customerDeSpawnPoint);
    levelSubscription = shopManager->OnShopLevelIncreased.SubscribeScoped(this, &CustomersManager::UpdateSpawning);
    UpdateSpawning();
}

float CustomersManager::CurrentSpawnCooldown() const {
    if (!config || config->CustomersSpawnCooldownForLevels.empty()) return 0.f;
    // With pauses {8, 6, 5}, level 1 gives 6 and level 7 gives the last entry, 5.
    const int level = shopManager ? shopManager->GetCurrentShopLevel() : 0;
    return ListExtensions::GetElementByIndexOrLast(config->CustomersSpawnCooldownForLevels, level);
}

bool CustomersManager::IsSpawning() const { return spawningCoroutine.IsRunning(); }

void CustomersManager::StopSpawning() {
    spawningCoroutine.Stop();
    spawningCoroutine = {};
}

void CustomersManager::UpdateSpawning() {
    // A level rise during a lock loses nothing, since unlocking calls this again and the new
    // routine reads the level afresh.
    if (isLockSpawning) return;
    // The old routine has to go first, or two would spawn side by side. Its partly elapsed pause
    // is lost and the new one starts from zero.
    StopSpawning();
    spawningCoroutine = engine::StartRoutine(*this, SpawningRoutine());
}

void CustomersManager::LockCustomersSpawning() {
    // This ends the timer but not the visits under way; SpawnCustomer and ImmediateSpawnCustomer
    // do not check the lock.
    StopSpawning();
    isLockSpawning = true;
}

void CustomersManager::UnLockCustomersSpawning() {
    // Cleared before UpdateSpawning, which returns at once while the flag is set.
    isLockSpawning = false;
    SpawnCustomer();
    UpdateSpawning();
}

engine::Routine CustomersManager::SpawningRoutine() {
    // The pause is read once per run of the routine, which is why a level change has to restart
    // it. The wait comes before the first spawn.
    const engine::WaitForSeconds cooldown(CurrentSpawnCooldown());
    for (;;) {
        co_await cooldown;
        SpawnCustomer();
    }
}

Customer* CustomersManager::TakeCustomer(ResourceType& order) {
    if (!shopManager || !poolingSystem || !config || config->CustomerPrefabs.empty()) return nullptr;
    // The order is drawn before a customer leaves the pool, so a shop floor without a free stand
    // point leaves nothing to hand back.
    if (!shopManager->TryGetOrderResourceType(order)) return nullptr;
    const auto& prefab = ListExtensions::Random(config->CustomerPrefabs, GetWorld().GetRandom());
    if (!prefab) return nullptr;
    Customer* customer = poolingSystem->Get<Customer>(prefab->Name());
    if (customer) customer->RandomizeClothes();
    return customer;
}

void CustomersManager::StartVisit(Customer& customer, ResourceType order) {
    customer.Run(order, [this](Customer& done) { DeSpawnCustomer(done); });
    activeCustomers.emplace_back(customer);
}

void CustomersManager::SpawnCustomer() {
    ResourceType order = ResourceType::Unknown;
    Customer* customer = TakeCustomer(order);
    if (!customer) return;
    if (engine::Transform* point = customerSpawnPoint.Get())
        customer->GetTransform().SetPositionAndRotation(point->Position(), point->Rotation());
    StartVisit(*customer, order);
}

void CustomersManager::ImmediateSpawnCustomer() {
    ResourceType order = ResourceType::Unknown;
    Customer* customer = TakeCustomer(order);
    if (!customer) return;
    // A customer was returned, so shopManager is set. The shelf is drawn anew and may be another
    // one of the same product than the shelf that gave the order.
    if (ProductsShelf* shelf = shopManager->GetProductShelfByResourceType(order)) {
        if (engine::Transform* point = shelf->TargetPoints().GetRandomPoint()) {
            shelf->TargetPoints().ReserveInteractPoint(*point);
            customer->HoldStandPoint(*shelf, *point);
            customer->GetTransform().SetPositionAndRotation(point->Position(), point->Rotation());
        }
    }
    StartVisit(*customer, order);
}

void CustomersManager::DeSpawnCustomer(Customer& customer) {
    // Expired references are dropped in the same pass.
    std::erase_if(activeCustomers, [&customer](const engine::Ref<Customer>& c) { return !c || c.Get() == &customer; });
    // The object's name serves as the pool key, so a customer must keep the name of its template
    // while it is out.
    if (poolingSystem) poolingSystem->Release(customer.GetGameObject().Name(), customer);
}

void CustomersManager::PrepareSave() {
    if (!playerDB) return;
    // Emptied first, so that a second save does not add the same orders again. Two queuing
    // customers with the same order give two entries.
    playerDB->cacheOrderedResourcesTypes.clear();
    for (const auto& customer : activeCustomers)
        if (customer && customer->CustomerState() == CustomerState::CashboxInteraction)
            playerDB->cacheOrderedResourcesTypes.push_back(customer->OrderResourceType());
}

void CustomersManager::ResetCacheSave() {
    if (playerDB) playerDB->cacheOrderedResourcesTypes.clear();
}

void CustomersManager::Fields(engine::Archive& a) {
    a("config", config);
    a("customerSpawnPoint", customerSpawnPoint);
    a("customerDeSpawnPoint", customerDeSpawnPoint);
}

} // namespace Kestrova
