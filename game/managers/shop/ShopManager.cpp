/*
 * Holds what the shop floor registers and answers queries by scanning those lists at each call, so
 * counts and free places follow the live state instead of a cache. References in the lists can be
 * empty, which is why the scans test them before use. Score and level are separate: IncreaseScore
 * writes to the PlayerDB, and ValidateShopLevel turns the stored score into a level and raises the
 * event that makes CustomersManager restart its timer. Reservations are not stored here either,
 * but summed from the sellers' current jobs.
 */
#include "game/managers/shop/ShopManager.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/cameras/CameraManager.h"
#include "game/characters/Player.h"
#include "game/characters/workers/Seller.h"
#include "game/configs/ShopLevelConfig.h"
#include "game/core/Mediator.h"
#include "game/helpers/NavMeshTargetPoints.h"
#include "game/localdb/PlayerDB.h"
#include "game/productions/ResourcesZone.h"
#include "game/productions/fabricators/Fabricator.h"
#include "game/productions/purchases/PurchaseZone.h"
#include "game/productions/shopfloor/Cashbox.h"
#include "game/productions/shopfloor/ProductsShelf.h"
#include "game/tools/extensions/ListExtensions.h"

namespace Kestrova {

void ShopManager::Awake() {
    if (Mediator* mediator = Mediator::Instance()) mediator->Add<ShopManager>(this);
}

void ShopManager::Setup(Player& shopPlayer) {
    player = &shopPlayer;
    Mediator* mediator = Mediator::Instance();
    playerDB = mediator ? mediator->Get<PlayerDB>() : nullptr;
    cameraManager = mediator ? mediator->Get<CameraManager>() : nullptr;
    // The lookups and the flag come before ValidateShopLevel, which needs playerDB and may call
    // listeners that expect a manager already set up.
    isSetup = true;
    ValidateShopLevel();
}

void ShopManager::ValidateShopLevel() {
    if (!playerDB || !shopLevelConfig) return;
    const int score = playerDB->scoreAmount.Value();
    const std::vector<int>& thresholds = shopLevelConfig->LevelScoreData;
    const int previous = currentShopLevel;
    int level = currentShopLevel;
    // With thresholds {0, 50, 120}, level 0 and score 70, indices 0 and 1 pass and 2 fails, giving
    // level 1. The loop stops at the first threshold not reached, so the list must ascend.
    // Starting at the current level means a lower score leaves the level as it is.
    for (int i = currentShopLevel; i < static_cast<int>(thresholds.size()) && score >= thresholds[static_cast<std::size_t>(i)]; ++i)
        level = i;
    currentShopLevel = level;
    // The new level is stored before the event, because listeners read it back through
    // GetCurrentShopLevel. A jump over several levels raises the event once.
    if (level != previous) OnShopLevelIncreased.Invoke();
}

void ShopManager::IncreaseScore(int scoreAmount) {
    if (playerDB) playerDB->scoreAmount.SetValue(playerDB->scoreAmount.Value() + scoreAmount);
}

// --- registration ---

void ShopManager::RegisterCustomerCompletePoint(engine::Transform& point) { customerCompletePoint = &point; }

void ShopManager::RegisterProductsShelf(ProductsShelf& shelf) {
    productsShelves.emplace_back(shelf);
    ResourcesZone& zone = shelf.GetResourcesZone();
    // The product is copied into the callback, so a shelf goes on being announced under the type
    // it had when registered.
    const ResourceType type = shelf.ResourceType();
    auto announce = [this, type] { OnProductShelvesResourcesUpdate.Invoke(type); };
    // The subscriptions are kept in a member because a scoped one ends with its handle.
    // Registering a shelf twice would list it twice and announce each change twice.
    shelfSubscriptions.push_back(zone.OnReceiveResource.SubscribeScoped(announce));
    shelfSubscriptions.push_back(zone.OnSentResource.SubscribeScoped(announce));
}

void ShopManager::RegisterCashbox(Cashbox& cashbox) { cashboxes.emplace_back(cashbox); }
void ShopManager::RegisterFabricator(Fabricator& fabricator) { fabricators.emplace_back(fabricator); }
void ShopManager::RegisterSeller(Seller& seller) { sellers.emplace_back(seller); }

void ShopManager::RegisterResourceProducer(ResourceType type, IResourceSender& sender) {
    // The first producer of a type creates its list, so a type missing from the map has had no
    // producer registered.
    resourcesProducersMap[type].emplace_back(&sender);
}

void ShopManager::RegisterProduct(ResourceType type, int price) {
    if (!productsPricesMap.emplace(type, price).second)
        engine::Log::Error("ShopManager: the product {} has a price already; {} is ignored", EnumToString(type), price);
}

// Unlike RegisterProduct this overwrites, and it also adds a product that had no price.
void ShopManager::UpdateProductPrice(ResourceType type, int price) { productsPricesMap[type] = price; }

int ShopManager::GetProductPrice(ResourceType type) const {
    // Indexing with [] would store a 0 for an unknown product, and HasProductPrice would then
    // report it as priced.
    const auto it = productsPricesMap.find(type);
    if (it != productsPricesMap.end()) return it->second;
    engine::Log::Error("ShopManager: no price for the product {}", EnumToString(type));
    return 0;
}

bool ShopManager::HasProductPrice(ResourceType type) const { return productsPricesMap.contains(type); }

// --- focus targets ---

void ShopManager::RegisterTutorialTarget(engine::Transform& target) { currentTutorialTarget = &target; }
void ShopManager::ResetTutorialTarget() { currentTutorialTarget.Reset(); }

void ShopManager::RegisterActivePurchaseZone(PurchaseZone& zone) {
    activePurchasesZones.emplace_back(zone);
    // The size already includes the new zone: with a limit of 4, the first three zones queue a
    // shot and the fourth does not. A tutorial target suppresses the shot, but the zone stays
    // listed for later focusing.
    if (currentTutorialTarget || static_cast<int>(activePurchasesZones.size()) >= kMaxAutoFocusedZones) return;
    if (CameraManager* cameras = cameraManager.Get()) cameras->AddFocusTarget(zone.GetTransform());
}

void ShopManager::UnRegisterPurchaseZone(PurchaseZone& zone) {
    // Removes every entry of the zone, so one call is enough even after a double registration; an
    // unlisted zone changes nothing.
    std::erase_if(activePurchasesZones, [&zone](const engine::Ref<PurchaseZone>& z) { return z.Get() == &zone; });
}

std::vector<engine::Transform*> ShopManager::CurrentFocusTargets() const {
    std::vector<engine::Transform*> targets;
    if (engine::Transform* tutorialTarget = currentTutorialTarget.Get()) {
        targets.push_back(tutorialTarget);
        return targets;
    }
    for (const auto& zone : activePurchasesZones)
        if (zone) targets.push_back(&zone->GetTransform());
    return targets;
}

void ShopManager::FocusOnCurrentTargets() {
    CameraManager* cameras = cameraManager.Get();
    if (!cameras) return;
    cameras->AddFocusTargets(CurrentFocusTargets());
}

// --- queries ---

template <class Pick>
std::vector<ProductsShelf*> ShopManager::ShelvesOf(ResourceType type, Pick pick) const {
    // The type is compared before pick runs, so pick sees only shelves of the wanted product.
    // Results keep registration order, on which the "first shelf" queries and the tie rule of
    // GetLessProductShelf depend.
    std::vector<ProductsShelf*> found;
    for (const auto& shelf : productsShelves)
        if (shelf && shelf->ResourceType() == type && pick(*shelf)) found.push_back(shelf.Get());
    return found;
}

namespace {

bool HasFreeStandPoint(ProductsShelf& shelf) { return shelf.TargetPoints().HasAvailablePoint(); }
bool AnyShelf(ProductsShelf&) { return true; }

// Needs a current world. The callers test for an empty list first, so a draw is made only when
// there is something to choose from.
engine::Random& WorldRandom() { return engine::World::Current()->GetRandom(); }

} // namespace

bool ShopManager::TryGetOrderResourceType(ResourceType& type) {
    std::vector<ProductsShelf*> free;
    for (const auto& shelf : productsShelves)
        if (shelf && HasFreeStandPoint(*shelf)) free.push_back(shelf.Get());
    // The draw is among shelves, not products: with three free shelves of one product and one of
    // another, the first is ordered three times in four. Stock plays no part, so a product can be
    // ordered while its shelf is empty.
    type = free.empty() ? ResourceType::Unknown : ListExtensions::Random(free, WorldRandom())->ResourceType();
    return type != ResourceType::Unknown;
}

ProductsShelf* ShopManager::GetProductShelfByResourceType(ResourceType type) {
    const std::vector<ProductsShelf*> free = ShelvesOf(type, HasFreeStandPoint);
    return free.empty() ? nullptr : ListExtensions::Random(free, WorldRandom());
}

bool ShopManager::TryGetProductShelfWithResources(ProductsShelf*& shelf, ResourceType type) {
    const std::vector<ProductsShelf*> stocked = ShelvesOf(type, [](ProductsShelf& s) { return s.GetResourcesZone().HasResources(); });
    // The caller's pointer is overwritten in both cases, with null when no shelf of the product
    // has stock.
    shelf = stocked.empty() ? nullptr : stocked.front();
    return shelf != nullptr;
}

Cashbox* ShopManager::TryGetCashboxWithEmptyCashier() {
    for (const auto& cashbox : cashboxes)
        if (cashbox && cashbox->CanAddCashier()) return cashbox.Get();
    return nullptr;
}

Cashbox* ShopManager::GetCashboxForQueue() {
    std::vector<Cashbox*> open;
    for (const auto& cashbox : cashboxes)
        if (cashbox && cashbox->HasAvailablePoint()) open.push_back(cashbox.Get());
    return open.empty() ? nullptr : ListExtensions::Random(open, WorldRandom());
}

ProductsShelf* ShopManager::GetFirstProductsShelf(ResourceType type) {
    const std::vector<ProductsShelf*> shelves = ShelvesOf(type, AnyShelf);
    return shelves.empty() ? nullptr : shelves.front();
}

ProductsShelf* ShopManager::GetLessProductShelf(ResourceType type) {
    ProductsShelf* best = nullptr;
    int bestSlots = 0;
    for (ProductsShelf* shelf : ShelvesOf(type, AnyShelf)) {
        const int slots = shelf->GetResourcesZone().GetAvailableSlotsAmount();
        // Starting from 0 with a strict comparison rules out full shelves and keeps the earlier
        // one on a tie: free slots of 0, 4 and 4 pick the second shelf.
        if (slots > bestSlots) {
            best = shelf;
            bestSlots = slots;
        }
    }
    return best;
}

int ShopManager::GetProductsShelvesResourcesAmount(ResourceType type) {
    int sum = 0;
    for (ProductsShelf* shelf : ShelvesOf(type, AnyShelf)) sum += shelf->GetResourcesZone().GetContainsAmount();
    return sum;
}

int ShopManager::GetProductShelvesAvailableSlotsAmount(ResourceType type) {
    int sum = 0;
    // Slots that sellers have reserved are not deducted; GetProductShelvesReservationSlotsAmount
    // gives those separately.
    for (ProductsShelf* shelf : ShelvesOf(type, AnyShelf)) sum += shelf->GetResourcesZone().GetAvailableSlotsAmount();
    return sum;
}

float ShopManager::GetProductsShelvesFillingPercent(ResourceType type) {
    const std::vector<ProductsShelf*> shelves = ShelvesOf(type, AnyShelf);
    if (shelves.empty()) return 0.f;
    float sum = 0.f;
    for (ProductsShelf* shelf : shelves) sum += shelf->GetResourcesZone().GetFillingPercent();
    // Shelves count equally whatever their size: a full one of 10 slots and an empty one of 30
    // give half a full shelf's value, not a quarter. The early return above keeps the divisor from
    // being 0.
    return sum / static_cast<float>(shelves.size());
}

int ShopManager::GetProductShelvesReservationSlotsAmount(ResourceType type) {
    int sum = 0;
    for (ProductsShelf* shelf : ShelvesOf(type, AnyShelf)) sum += GetReservationReceiverResourcesAmount(shelf->GetResourcesZone());
    return sum;
}

template <class Matches>
int ShopManager::SumOfSellerJobs(Matches matches) const {
    int sum = 0;
    for (const auto& seller : sellers) {
        // The job is read afresh at each call, so a reservation lasts as long as the seller's
        // target data names it. A seller without a job adds nothing.
        const SellerTargetData* job = seller ? seller->TargetData() : nullptr;
        if (job && matches(*job)) sum += job->targetResourcesAmount;
    }
    return sum;
}

int ShopManager::GetReservationReceiverResourcesAmount(const IResourceReceiver& receiver) const {
    // Matched by address: the job must point to this very receiver, not to another one of the same
    // product.
    return SumOfSellerJobs([&receiver](const SellerTargetData& job) { return job.resourceReceiver == &receiver; });
}

int ShopManager::GetReservationSenderResourcesAmount(const IResourceSender& sender) const {
    return SumOfSellerJobs([&sender](const SellerTargetData& job) { return job.resourceSender == &sender; });
}

const std::vector<engine::Ref<IResourceSender>>& ShopManager::GetResourcesProducersByType(ResourceType type) const {
    // A lasting empty list, so that a reference can be returned for an unknown type too. For a
    // known type the reference leads into the map, and registering another producer of that type
    // can invalidate iterators held on it.
    static const std::vector<engine::Ref<IResourceSender>> none;
    const auto it = resourcesProducersMap.find(type);
    if (it != resourcesProducersMap.end()) return it->second;
    engine::Log::Error("ShopManager: no producers registered for {}", EnumToString(type));
    return none;
}

bool ShopManager::GetReadyFabricatorForLessProductsShelf(Fabricator*& fabricator, float /*maxShelvesFillingPercent*/) {
    fabricator = nullptr;
    return false;
}

bool ShopManager::TryGetLessRecyclingZone(ResourcesZone*& zone) {
    zone = nullptr;
    return false;
}

void ShopManager::Fields(engine::Archive& a) {
    // Only these two values go through the archive. The lists and prices are filled by
    // registration, and the level is worked out again from the score.
    a("shopLevelConfig", shopLevelConfig);
    a("customerCompletePoint", customerCompletePoint);
}

} // namespace Kestrova
