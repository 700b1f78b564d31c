/*
 * Spawns workers from templates and keeps the saved count of hired movers in step with purchases.
 * Setup fetches the player record and wallet, registers the upgrades and then respawns the saved
 * movers; TryPurchaseWorker uses the same SpawnWorker but adds payment, effects, the count and
 * events. The saved count, not the length of the worker list, selects the next price. Upgrade
 * queries go through the peers' callbacks, with a plain fallback where a callback is not set.
 */
#include "game/managers/WorkersManager.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/characters/workers/Worker.h"
#include "game/characters/workers/YardNavMesh.h"
#include "game/configs/WorkerUpgradeConfig.h"
#include "game/core/Mediator.h"
#include "game/localdb/PlayerDB.h"
#include "game/managers/FeedbackManager.h"
#include "game/managers/PurchasesManager.h"
#include "game/managers/VfxsManager.h"

namespace Kestrova {

// The shared defaults are created on first use. Each manager copies them at construction, so a
// later change here reaches only managers constructed after it.
WorkersManagerPeers& WorkersManager::DefaultPeers() {
    static WorkersManagerPeers defaults;
    return defaults;
}

void WorkersManager::Awake() {
    if (Mediator* mediator = Mediator::Instance()) {
        mediator->Add<WorkersManager>(this);
        // The second registration lets callers ask for the hiring interface without knowing this
        // class.
        mediator->Add<IStaffHiring>(this);
    }
}

void WorkersManager::Setup() {
    if (Mediator* mediator = Mediator::Instance()) {
        playerDB = mediator->Get<PlayerDB>();
        purchasesManager = mediator->Get<PurchasesManager>();
    }
    // The yard's mesh is marked before the first mover stands on it.
    if (YardNavMesh* yard = GetComponent<YardNavMesh>()) yard->MarkYard();
    // Comes before the player record is checked, so the upgrades are registered even when no saved
    // movers can be restored.
    if (workerUpgradeConfig && peers.registerUpgradeEntity) peers.registerUpgradeEntity(workerUpgradeConfig, *this);
    if (!playerDB) {
        engine::Log::Error("WorkersManager: no player record, the saved movers are not hired again");
        return;
    }
    // Makes sure the entry exists, starting at 0, before the count is read.
    if (!playerDB->purchasedWorkersAmountByType.ContainsKey(kWorkerType)) playerDB->purchasedWorkersAmountByType.Add(kWorkerType, 0);
    // Respawning leaves the saved count alone: these movers are already paid for, so they cost
    // nothing, raise no purchase events and start with a delay of 0.
    const int saved = HiredAmount();
    for (int i = 0; i < saved; ++i)
        if (Worker* worker = SpawnWorker(kWorkerType)) worker->Run(0.f);
}

int WorkersManager::HiredAmount() const {
    const int* hired = playerDB ? playerDB->purchasedWorkersAmountByType.Find(kWorkerType) : nullptr;
    return hired ? *hired : 0;
}

int WorkersManager::GetNextWorkerPurchasePrice() const {
    const int hired = HiredAmount();
    const std::vector<int>* prices = workerUpgradeConfig ? &workerUpgradeConfig->PurchasesPriceData : nullptr;
    // The count of movers already hired is the index of the next price. With prices 100 and 250,
    // the first hire costs 100, the second 250, and a count of 2 gives kPriceBeyondList.
    if (!prices || hired < 0 || hired >= static_cast<int>(prices->size())) return kPriceBeyondList;
    return (*prices)[static_cast<std::size_t>(hired)];
}

bool WorkersManager::HasAvailableWorkerPurchase() const {
    return workerUpgradeConfig && HiredAmount() < static_cast<int>(workerUpgradeConfig->PurchasesPriceData.size());
}

bool WorkersManager::TryPurchaseWorker() {
    const int price = GetNextWorkerPurchasePrice();
    if (!purchasesManager || !playerDB || !purchasesManager->HasAvailableMoney(price)) return false;
    // The worker is spawned before the money is taken, so a failed spawn costs nothing and leaves
    // the count unchanged.
    Worker* worker = SpawnWorker(kWorkerType);
    if (!worker) return false;
    purchasesManager->RemoveMoney(price);
    Mediator* mediator = Mediator::Instance();
    if (VfxsManager* vfxs = mediator ? mediator->Get<VfxsManager>() : nullptr)
        vfxs->ShowVfx(VfxType::StaffPurchase, worker->GetTransform().Position());
    worker->Run(kHireStartDelay);
    // Stored before the two purchase events, so their listeners already see the new count and the
    // next price.
    playerDB->purchasedWorkersAmountByType[kWorkerType] = HiredAmount() + 1;
    if (FeedbackManager* feedback = mediator ? mediator->Get<FeedbackManager>() : nullptr) feedback->Action(ActionType::EntityUpgrade, -1.f);
    OnWorkerPurchased.Invoke();
    OnConcreteWorkerPurchased.Invoke(*worker);
    return true;
}

const engine::Template* WorkersManager::TemplateOf(WorkerType workerType) const {
    // Cashiers are handled first because the check below turns away every type other than the
    // mover.
    if (workerType == WorkerType::Cashier) {
        if (!cashierPrefab) engine::Log::Error("WorkersManager: no cashierPrefab; no cashier can be hired");
        return cashierPrefab.get();
    }
    if (workerType != kWorkerType) {
        engine::Log::Error("WorkersManager: no template for a worker of type {}", EnumToString(workerType));
        return nullptr;
    }
    if (!workerUpgradeConfig || !workerUpgradeConfig->Prefab) {
        engine::Log::Error("WorkersManager: the staff configuration names no worker template");
        return nullptr;
    }
    return workerUpgradeConfig->Prefab.get();
}

// Without a template (or one without a Worker) nobody is spawned: the message names what is
// missing, and the hire is not paid for.
Worker* WorkersManager::SpawnWorker(WorkerType workerType) {
    const engine::Template* prefab = TemplateOf(workerType);
    if (!prefab) return nullptr;
    // Without an invite point, the manager's own position and rotation are used.
    engine::Transform* invite = workerInvitePoint.Get();
    const engine::Vec3 origin = invite ? invite->Position() : GetTransform().Position();
    const engine::Quat rotation = invite ? invite->Rotation() : GetTransform().Rotation();
    // The random point lies inside a sphere of radius 1, so scaling it by 1.5 shifts the worker by
    // at most 1.5, in height as well as sideways.
    const engine::Vec3 position = origin + GetWorld().GetRandom().InsideUnitSphere() * kSpawnSpread;
    engine::GameObject* object = GetWorld().GetScene().Instantiate(*prefab, &GetTransform(), position, rotation);
    Worker* worker = object ? object->GetComponent<Worker>() : nullptr;
    if (!worker) {
        engine::Log::Error("WorkersManager: the {} template has no Worker component", EnumToString(workerType));
        // Removes the useless instance, which would otherwise stay in the scene as this manager's
        // child.
        if (object) GetWorld().GetScene().Destroy(*object);
        return nullptr;
    }
    worker->Setup();
    // Cashiers receive this configuration too, but are listed apart: UpdateUpgradeValues,
    // PrepareSave and GetWorkersAmount look only at the movers' list.
    worker->SetUpgradeConfig(workerUpgradeConfig);
    (workerType == WorkerType::Cashier ? cashiers : workers).emplace_back(worker);
    return worker;
}

void WorkersManager::UpdateUpgradeValues() {
    // A reference whose worker no longer exists yields null and is skipped; its entry stays in the
    // list.
    for (const engine::Ref<Worker>& worker : workers)
        if (Worker* w = worker.Get()) w->UpdateUpgradeValues();
}

int WorkersManager::GetTotalUpgradesAmount() const {
    return workerUpgradeConfig && peers.totalUpgradesAmount ? peers.totalUpgradesAmount(workerUpgradeConfig->Id) : 0;
}

float WorkersManager::CurrentUpgradeValue(const UpgradeConfig& config, UpgradeType type) const {
    // Without a callback from the registry, the value is the one for level zero.
    return peers.currentUpgradeValue ? peers.currentUpgradeValue(config, type) : LevelZeroUpgradeValue(config, type);
}

void WorkersManager::PrepareSave() {
    // Lets each mover finish its current action before the save, so that no action is left half
    // done.
    for (const engine::Ref<Worker>& worker : workers)
        if (Worker* w = worker.Get()) w->ForceCompleteAction();
}

void WorkersManager::Fields(engine::Archive& a) {
    a("workerUpgradeConfig", workerUpgradeConfig);
    a("workerInvitePoint", workerInvitePoint);
    a("cashierPrefab", cashierPrefab);
}

} // namespace Kestrova
