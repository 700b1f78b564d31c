/*
 * Keeps the yard's shared lists, which other objects fill through the register methods and which
 * job choice, saving and focus shots then read. Awake enters the controller in the Mediator, where
 * departments look it up, so it has to run before Setup. Mover jobs are picked from the opened
 * routes, and truck orders grow from a configured base by counts that optional peers supply.
 * PrepareSave and ResetCacheSave stand on either side of a write: the second takes back what the
 * first booked.
 */
#include "game/mining/shop/ShopController.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/configs/OrdersConfig.h"
#include "game/core/Mediator.h"
#include "game/localdb/PlayerDB.h"
#include "game/managers/PurchasesManager.h"
#include "game/managers/ResourcesManager.h"
#include "game/mining/shop/ITradingZone.h"
#include "game/mining/shop/MoverRouteChooser.h"
#include "game/productions/ResourcesZone.h"
#include "game/productions/purchases/PurchaseZone.h"

namespace Kestrova {

// The static is made on the first call, so peers can be filled in before any controller exists.
// Each controller copies it at construction; a later change to the defaults does not reach it, and
// Peers() has to be used instead.
ShopControllerPeers& ShopController::DefaultPeers() {
    static ShopControllerPeers peers;
    return peers;
}

void ShopController::Awake() {
    if (Mediator* mediator = Mediator::Instance()) mediator->Add<ShopController>(this);
}

void ShopController::OnDestroy() { OnScoreIncreased.Clear(); }

void ShopController::Setup() {
    Mediator* mediator = Mediator::Instance();
    // Fetched before any object is set up, so calls that come back to the controller during set-up
    // already find the record and the configuration.
    playerDB = mediator ? mediator->Get<PlayerDB>() : nullptr;
    resourcesManager = mediator ? mediator->Get<ResourcesManager>() : nullptr;
    if (!playerDB) engine::Log::Error("ShopController on {}: no player record; the score stays 0", GetGameObject().Name());

    salesDepartments = CollectUnder(salesDepartmentsParent);
    for (auto& department : salesDepartments)
        if (department) department->Setup();
    // Each group is collected just before its own set-up, so objects that an earlier group has
    // added under this parent are found too.
    upgradeZones = CollectUnder(upgradeZonesParent);
    for (auto& zone : upgradeZones)
        if (zone) zone->Setup();
    yardObjects = CollectUnder(yardObjectsParent);
    for (auto& object : yardObjects)
        if (object) object->Setup();
}

// The set-up components on the active objects under `parent`, the parent included.
std::vector<engine::Ref<IShopObject>> ShopController::CollectUnder(const engine::Ref<engine::Transform>& parent) {
    std::vector<engine::Ref<IShopObject>> found;
    if (!parent) return found;
    for (IShopObject* object : parent->GetGameObject().GetComponentsInChildren<IShopObject>()) found.emplace_back(object);
    return found;
}

// --- zone registry ---

void ShopController::RegisterResourcesZone(ResourcesZone& zone) { resourcesZones.emplace_back(zone); }

// The type is only checked against the family; the zone itself is picked by family alone. With
// several zones of one family, the one registered first wins.
ResourcesZone* ShopController::GetResourceZoneForResourceType(ResourceRaceType race, ResourceType type) const {
    if (!resourcesManager) return nullptr;
    try {
        if (!resourcesManager->IsConsistentResource(type, race)) return nullptr;
    } catch (const std::out_of_range&) {
        return nullptr; // the configuration does not list the race at all
    }
    for (const auto& zone : resourcesZones)
        if (zone && zone->GetResourceRaceType() == race) return zone.Get();
    return nullptr;
}

// --- mover logistics ---

void ShopController::RegisterLogisticsTargetZone(ResourcesZone& target) {
    for (const ResourcesLogisticsData& route : resourcesLogisticsData) {
        // Zones are matched by identity. A target that no authored route leads to is passed over
        // without a message.
        if (route.toResourcesZone.Get() != &target) continue;
        // This stores a copy, so later edits through AuthoredRoutes() do not change a route
        // already on offer.
        availableResourcesLogisticsList.push_back(route);
        return;
    }
}

void ShopController::RegistrationMover(IShopMover& mover) { movers.emplace_back(mover); }

namespace {

// Takes a snapshot of the route and its two zones as plain values, so the chooser needs no access
// to the zones. It is built anew at every request, because amounts and locks change during play.
RouteCandidate CandidateOf(const ResourcesLogisticsData& route) {
    RouteCandidate candidate;
    candidate.id = route.id;
    candidate.routeValue = route.routeValue;
    candidate.productionResourceValue = route.productionResourceValue;
    ResourcesZone* from = route.fromResourcesZone.Get();
    ResourcesZone* to = route.toResourcesZone.Get();
    candidate.source = from;
    if (from) {
        candidate.sourceAmount = from->GetResourcesAmount();
        candidate.sourceHasResources = from->HasResources();
        candidate.sourceLockedForStaff = from->IsLockForStaffTarget;
    }
    if (to) {
        // A destination counts as a trading zone by its interface, not by its name or its place in
        // the yard.
        candidate.destinationIsTradingZone = dynamic_cast<ITradingZone*>(to) != nullptr;
        candidate.destinationAmount = to->GetContainsAmount();
        candidate.destinationHasSpace = to->HasSpace();
        candidate.destinationLockedForStaff = to->IsLockForStaffTarget;
    }
    // A route with a zone missing from the scene is never worked.
    if (!from || !to) {
        candidate.destinationIsTradingZone = false;
        candidate.sourceHasResources = false;
    }
    return candidate;
}

} // namespace

bool ShopController::TryGetMoverTargetData(IShopMover& mover, MoverTargetData& targetData) const {
    // Clearing first means a failed choice leaves no old route behind. If this is the record the
    // mover shows through TargetData, its old source also drops out of the jobs gathered below.
    targetData = MoverTargetData{};
    std::vector<RouteCandidate> routes;
    routes.reserve(availableResourcesLogisticsList.size());
    for (const ResourcesLogisticsData& route : availableResourcesLogisticsList) {
        routes.push_back(CandidateOf(route));
        // A refused route is disabled rather than left out: the chosen index is used on
        // availableResourcesLogisticsList, so both lists need the same order and length.
        if (mover.RefusesRoute(route.id)) routes.back().sourceHasResources = routes.back().destinationIsTradingZone = false;
    }

    std::vector<MoverJobView> jobs;
    // Jobs are read from the movers at each call and stored nowhere, so a reservation ends as soon
    // as a mover's record no longer names the source.
    for (const auto& registered : movers) {
        const MoverTargetData* job = registered ? registered->TargetData() : nullptr;
        if (!job) continue;
        jobs.push_back({job->routeId, job->fromResourcesZone.Get(), job->targetResourcesAmount});
    }

    const RouteChoice choice = ChooseMoverRoute(routes, jobs, mover.Capacity(), moverLogisticRouteCoef);
    // A negative index means that no route was chosen; the record then stays empty and the method
    // returns false.
    if (choice.routeIndex >= 0) {
        const ResourcesLogisticsData& route = availableResourcesLogisticsList[static_cast<std::size_t>(choice.routeIndex)];
        targetData.routeId = route.id;
        targetData.fromResourcesZone = route.fromResourcesZone;
        targetData.toResourcesZone = route.toResourcesZone;
        targetData.targetResourcesAmount = choice.amount;
    }
    return static_cast<bool>(targetData.toResourcesZone);
}

// --- orders ---

int ShopController::GetOrderResourcesBaseAmount(SalesResourcesType type) const {
    // Both throws reach SalesDepartment::Arrive, which logs them and lets the truck cycle end.
    if (!ordersConfig) throw std::out_of_range("ShopController has no OrdersConfig");
    const int* base = ordersConfig->BaseOrderResourcesAmountByType.Find(type);
    if (!base) throw std::out_of_range("OrdersConfig has no base order amount for " + EnumToString(type));
    return *base;
}

int ShopController::GetOrderResourcesAmount(SalesResourcesType type) const {
    return GrownOrderAmount(GetOrderResourcesBaseAmount(type), *ordersConfig, GrowthCounts());
}

OrderGrowthCounts ShopController::GrowthCounts() const {
    // Calling an empty std::function throws, so a peer that was not filled in counts as 0 and the
    // rest still contribute.
    auto count = [](const std::function<int()>& source) { return source ? source() : 0; };
    OrderGrowthCounts counts;
    counts.staffUpgradeLevels = count(peers.staffUpgradeLevels);
    counts.workers = count(peers.workersAmount);
    counts.playerUpgradeLevels = count(peers.playerUpgradeLevels);
    counts.totalMineLevel = count(peers.totalMineLevel);
    return counts;
}

// --- score ---

namespace {
// The score stops at the ends of int instead of wrapping round to a negative one.
int SaturatingSum(long long a, long long b) {
    // The sum is made in long long: 2147483600 + 100 gives 2147483700 and is clamped to
    // 2147483647. Adding as int would overflow, which is undefined.
    return static_cast<int>(std::clamp<long long>(a + b, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
} // namespace

// Negative amounts are allowed, and ClearPendingPurchases depends on that. This method does not
// invoke OnScoreIncreased; UpdateScore does.
void ShopController::IncreaseScore(int scoreAmount) {
    if (playerDB) playerDB->scoreAmount.SetValue(SaturatingSum(playerDB->scoreAmount.Value(), scoreAmount));
}

int ShopController::GetCurrentScore() const { return playerDB ? playerDB->scoreAmount.Value() : 0; }

void ShopController::UpdateScore() { OnScoreIncreased.Invoke(); }

int ShopController::TotalMineLevel() const { return peers.totalMineLevel ? peers.totalMineLevel() : 0; }

// --- saving ---

void ShopController::PrepareSave() {
    // Nothing is written here; the record is only brought into the state to be saved, and
    // ResetCacheSave has to follow the write.
    for (auto& department : salesDepartments)
        if (department) department->PrepareSave();
    BookPendingPurchases();
    if (PurchasesManager* wallet = Wallet()) wallet->BookIncomingMoney();
}

void ShopController::ResetCacheSave() {
    for (auto& department : salesDepartments)
        if (department) department->ResetCacheSave();
    ClearPendingPurchases();
    if (PurchasesManager* wallet = Wallet()) wallet->ClearIncomingMoneyBooking();
}

// Looked up at each write: the wallet is set up in its own start-up step.
PurchasesManager* ShopController::Wallet() {
    Mediator* mediator = Mediator::Instance();
    return mediator ? mediator->Get<PurchasesManager>() : nullptr;
}

void ShopController::RegisterPurchaseZone(PurchaseZone& zone) { purchaseZones.emplace_back(zone); }

// A purchase whose last coins are still in the air is paid in full but has not granted its
// score yet; a write now would bring it back bought and without the score. The write
// books the score it is about to grant, and the booking is taken back afterwards.
// What is booked is the score's actual rise, which saturation may make smaller.
void ShopController::BookPendingPurchases() {
    // A booking that still stands is not repeated, so two PrepareSave calls in a row add the
    // pending score once.
    if (pendingBookedScore != 0) return;
    int pending = 0;
    for (const auto& zone : purchaseZones)
        if (zone && zone->IsCompletionPending()) pending = SaturatingSum(pending, zone->ScoreAmount());
    if (pending == 0) return;
    const int before = GetCurrentScore();
    IncreaseScore(pending);
    // With a score of 2147483640 and 20 pending, the score rises by only 7, and 7 is booked;
    // taking back 20 would leave it 13 short. Without a player record both readings are 0 and
    // nothing is booked. The old score is widened before it is negated, since the lowest int has
    // no positive counterpart.
    pendingBookedScore = SaturatingSum(GetCurrentScore(), -static_cast<long long>(before));
}

void ShopController::ClearPendingPurchases() {
    if (pendingBookedScore == 0) return;
    // Subtracting keeps points earned in between, which restoring the old score would lose: 100
    // booked up by 30 is 130, 5 more make 135, and clearing leaves 105.
    IncreaseScore(-pendingBookedScore);
    pendingBookedScore = 0;
}

// --- focus shots ---

void ShopController::QueueFocusShot(engine::Transform& target) {
    if (peers.addFocusTarget) peers.addFocusTarget(target);
}

void ShopController::RegisterActivePurchaseZone(PurchaseZone& zone) {
    activePurchasesZones.emplace_back(zone);
    // The size is tested after the zone is added, so a shot is queued while the list holds one,
    // two or three zones and not from the fourth on. A tutorial target suppresses these shots, but
    // the zone is still listed.
    if (!currentTutorialTarget && activePurchasesZones.size() < 4) QueueFocusShot(zone.GetTransform());
}

void ShopController::UnRegisterPurchaseZone(PurchaseZone& zone) {
    for (auto it = activePurchasesZones.begin(); it != activePurchasesZones.end(); ++it) {
        if (it->Get() != &zone) continue;
        // Erasing invalidates the iterator, so the method returns at once. It removes one entry
        // per call; a zone registered twice needs two calls.
        activePurchasesZones.erase(it);
        return;
    }
}

void ShopController::FocusOnCurrentTargets() {
    std::vector<engine::Transform*> targets;
    // A tutorial target takes the place of the active zones instead of joining them.
    if (currentTutorialTarget) {
        targets.push_back(currentTutorialTarget.Get());
    } else {
        for (const auto& zone : activePurchasesZones)
            if (zone) targets.push_back(&zone->GetTransform());
    }
    // The peer is called even when the list is empty.
    if (peers.addFocusTargets) peers.addFocusTargets(targets);
}

// The registries, the open routes and the booked score are left out: they start empty and fill up
// as objects register.
void ShopController::Fields(engine::Archive& a) {
    a("musicAudioSource", musicAudioSource);
    a("ordersConfig", ordersConfig);
    a("playerPoint", playerPoint);
    a("salesDepartmentsParent", salesDepartmentsParent);
    a("upgradeZonesParent", upgradeZonesParent);
    a("yardObjectsParent", yardObjectsParent);
    a("moverLogisticRouteCoef", moverLogisticRouteCoef);
    a("resourcesLogisticsData", resourcesLogisticsData);
}

} // namespace Kestrova
