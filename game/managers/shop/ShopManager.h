#pragma once
// The registry of the customer shop floor: the bought product shelves and cashboxes (and
// fabricators, sellers and resource producers, which it only lists), the prices customers
// pay for products, the shop level worked out from the shop score, the point where
// customers leave, and the tutorial's current target, on which the navigation button
// focuses the camera (or else on the purchase zones registered as active).
//
// Every item that lands on or leaves a registered shelf is announced through
// OnProductShelvesResourcesUpdate with the shelf's product, in the same frame.
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/abstract/ResourceType.h"

namespace engine {
class Transform;
}

namespace Kestrova {

class CameraManager;
class Cashbox;
class Fabricator;
class IResourceReceiver;
class IResourceSender;
class Player;
class PlayerDB;
class ProductsShelf;
class PurchaseZone;
class ResourcesZone;
class Seller;
class ShopLevelConfig;

class ShopManager : public engine::Component {
public:
    // Registering a further active purchase zone queues no focus shot from this many on.
    static constexpr int kMaxAutoFocusedZones = 4;

    engine::Event<> OnShopLevelIncreased;
    engine::Event<ResourceType> OnProductShelvesResourcesUpdate;

    void Awake() override;

    // Once, in the shop floor's start-up.
    void Setup(Player& player);
    bool IsSetup() const { return isSetup; }
    // The level is worked out from the score only here (called by Setup); it never falls.
    void ValidateShopLevel();
    int GetCurrentShopLevel() const { return currentShopLevel; }
    void IncreaseScore(int scoreAmount);

    // --- registration ---
    void RegisterCustomerCompletePoint(engine::Transform& point);
    void RegisterProductsShelf(ProductsShelf& shelf);
    void RegisterCashbox(Cashbox& cashbox);
    void RegisterFabricator(Fabricator& fabricator);
    void RegisterSeller(Seller& seller);
    void RegisterResourceProducer(ResourceType type, IResourceSender& sender);
    // A type already priced keeps its price (logged error).
    void RegisterProduct(ResourceType type, int price);
    void UpdateProductPrice(ResourceType type, int price);
    int GetProductPrice(ResourceType type) const; // unknown type: logged error, 0
    bool HasProductPrice(ResourceType type) const;

    // --- focus targets ---
    void RegisterTutorialTarget(engine::Transform& target);
    void ResetTutorialTarget();
    engine::Transform* CurrentTutorialTarget() const { return currentTutorialTarget.Get(); }
    void RegisterActivePurchaseZone(PurchaseZone& zone);
    void UnRegisterPurchaseZone(PurchaseZone& zone);
    // The tutorial target alone when one is set, else every active purchase zone. Before
    // Setup (no camera manager) it does nothing.
    void FocusOnCurrentTargets();
    // What FocusOnCurrentTargets would show, in order.
    std::vector<engine::Transform*> CurrentFocusTargets() const;

    // --- queries (registration order) ---
    engine::Transform* GetCustomerCompletePoint() const { return customerCompletePoint.Get(); }
    // The product of a random shelf with a free stand point.
    bool TryGetOrderResourceType(ResourceType& type);
    // A random shelf of the product with a free stand point, or nothing.
    ProductsShelf* GetProductShelfByResourceType(ResourceType type);
    // The first shelf of the product whose zone holds items.
    bool TryGetProductShelfWithResources(ProductsShelf*& shelf, ResourceType type);
    Cashbox* TryGetCashboxWithEmptyCashier();
    Cashbox* GetCashboxForQueue(); // nothing when no cashbox has a free place
    ProductsShelf* GetFirstProductsShelf(ResourceType type);
    ProductsShelf* GetDefaultProductsShelf(ResourceType type) { return GetFirstProductsShelf(type); }
    // The shelf with the most free slots (the first on a tie); nothing when none has one.
    ProductsShelf* GetLessProductShelf(ResourceType type);
    int GetProductsShelvesResourcesAmount(ResourceType type);
    int GetProductShelvesAvailableSlotsAmount(ResourceType type);
    // The mean filling share of the product's shelves; 0 without any shelf.
    float GetProductsShelvesFillingPercent(ResourceType type);
    int GetProductShelvesReservationSlotsAmount(ResourceType type);
    int GetReservationReceiverResourcesAmount(const IResourceReceiver& receiver) const;
    int GetReservationSenderResourcesAmount(const IResourceSender& sender) const;
    // The type's producers; an empty list (logged error) for a type never registered.
    const std::vector<engine::Ref<IResourceSender>>& GetResourcesProducersByType(ResourceType type) const;
    // Nothing builds these yet: both always answer false.
    bool GetReadyFabricatorForLessProductsShelf(Fabricator*& fabricator, float maxShelvesFillingPercent);
    bool TryGetLessRecyclingZone(ResourcesZone*& zone);

    const std::vector<engine::Ref<Cashbox>>& Cashboxes() const { return cashboxes; }
    const std::vector<engine::Ref<ProductsShelf>>& ProductsShelves() const { return productsShelves; }
    const std::vector<engine::Ref<Seller>>& Sellers() const { return sellers; }
    const std::vector<engine::Ref<Fabricator>>& Fabricators() const { return fabricators; }
    const std::vector<engine::Ref<PurchaseZone>>& ActivePurchaseZones() const { return activePurchasesZones; }

    const std::shared_ptr<ShopLevelConfig>& GetShopLevelConfig() const { return shopLevelConfig; }
    void SetShopLevelConfig(std::shared_ptr<ShopLevelConfig> config) { shopLevelConfig = std::move(config); }

    void Fields(engine::Archive& a) override;

private:
    template <class Pick>
    std::vector<ProductsShelf*> ShelvesOf(ResourceType type, Pick pick) const;
    // The goods reserved by the sellers' jobs that match.
    template <class Matches>
    int SumOfSellerJobs(Matches matches) const;

    std::shared_ptr<ShopLevelConfig> shopLevelConfig;
    engine::Ref<engine::Transform> customerCompletePoint;
    std::vector<engine::Ref<Fabricator>> fabricators;
    std::vector<engine::Ref<ProductsShelf>> productsShelves;
    std::vector<engine::Ref<Cashbox>> cashboxes;
    std::vector<engine::Ref<Seller>> sellers;
    std::map<ResourceType, std::vector<engine::Ref<IResourceSender>>> resourcesProducersMap;
    std::map<ResourceType, int> productsPricesMap;
    std::vector<engine::Ref<PurchaseZone>> activePurchasesZones;
    engine::Ref<engine::Transform> currentTutorialTarget;
    std::vector<engine::Subscription> shelfSubscriptions;
    int currentShopLevel = 0;
    bool isSetup = false;
    engine::Ref<Player> player;
    engine::Ref<CameraManager> cameraManager;
    PlayerDB* playerDB = nullptr;
};

} // namespace Kestrova
