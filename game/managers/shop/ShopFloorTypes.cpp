/*
 * Ties the shop floor into the level start-up and the save hooks. Registration names the component
 * types, fills the Shelves stage and hands the default level sequence its step. When that step
 * runs, one context holding the level, the shop manager and the player goes through pricing and
 * then the stages, before the customers start. Managers are looked up at the time of the call, so
 * hooks registered once work with whatever the Mediator holds then.
 */
#include "game/managers/shop/ShopFloorTypes.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "game/LevelSequence.h"
#include "game/characters/Player.h"
#include "game/characters/customers/ClothesPart.h"
#include "game/characters/customers/Customer.h"
#include "game/core/Mediator.h"
#include "game/helpers/NavMeshTargetPoints.h"
#include "game/managers/ResourcesManager.h"
#include "game/managers/shop/CustomersManager.h"
#include "game/managers/shop/ShopManager.h"
#include "game/productions/ResourcesZone.h"
#include "game/productions/shopfloor/ProductsShelf.h"

namespace Kestrova {

ShopFloorStartup& ShopFloorStartup::Defaults() {
    // Built on first use, so another file can fill its stage without depending on the order in
    // which statics are initialised.
    static ShopFloorStartup defaults;
    return defaults;
}

void ShopFloorStartup::Run(ShopFloorContext& floor) const {
    // The array is indexed by ShopFloorStage, so reordering that enum reorders the start-up. A
    // stage nobody set holds an empty function, and calling one would throw.
    for (const Call& call : calls_)
        if (call) call(floor);
}

SalesResourcesType ShopFloorSalesType(ResourceRaceType race, ResourceGradeType grade) {
    // Gems ignore the grade. A race that is neither gem nor ore ends as Unknown, which goes on to
    // the price lookup as it is.
    if (race == ResourceRaceType::Gem) return SalesResourcesType::Gem;
    if (race == ResourceRaceType::Ore) return grade == ResourceGradeType::Production ? SalesResourcesType::Ingot : SalesResourcesType::Ore;
    return SalesResourcesType::Unknown;
}

namespace {

template <class T>
T* Service() {
    Mediator* mediator = Mediator::Instance();
    return mediator ? mediator->Get<T>() : nullptr;
}

// Customers pay for a product what a truck pays for it at its department, so stocking the
// shelves earns as much per item as selling it. Bought and not yet bought shelves alike.
void RegisterProductPrices(ShopFloorContext& floor) {
    ResourcesManager* resources = Service<ResourcesManager>();
    for (ProductsShelf* shelf : floor.Objects<ProductsShelf>()) {
        const ResourceType product = shelf->ResourceType();
        // Parts are tested before the zone is read. With two shelves of one product the first sets
        // the price, and skipping the second avoids the error RegisterProduct logs for a repeat.
        if (!shelf->HasParts() || floor.shopManager.HasProductPrice(product)) continue;
        const ResourcesZone& zone = shelf->GetResourcesZone();
        const SalesResourcesType sales = ShopFloorSalesType(zone.GetResourceRaceType(), zone.GetResourceGradeType());
        // Without a ResourcesManager the product is registered at 0 and counts as priced from then
        // on; UpdateProductPrice can still change it.
        floor.shopManager.RegisterProduct(product, resources ? resources->GetResourcePrice(product, sales) : 0);
    }
}

} // namespace

void SetupShopFloor(Level& level) {
    ShopManager* shopManager = Service<ShopManager>();
    if (!shopManager) return; // a scene without a shop floor
    ShopFloorContext floor{level, *shopManager, Level::Manager<Player>(level.player)};
    // The start-up goes on without a player, so a stage that uses floor.player has to allow for
    // null.
    if (floor.player) shopManager->Setup(*floor.player);
    else engine::Log::Error("Shop floor: no player; the shop manager is not set up");
    RegisterProductPrices(floor);
    ShopFloorStartup::Defaults().Run(floor);
    // Comes last because it starts the spawning, and orders are drawn from the shelves registered
    // by then.
    if (CustomersManager* customers = Service<CustomersManager>()) customers->Setup();
}

void RegisterShopFloorTypes(engine::TypeRegistry& registry) {
    registry.RegisterComponent<ShopManager>("ShopManager");
    registry.RegisterComponent<CustomersManager>("CustomersManager");
    registry.RegisterComponent<Customer>("Customer");
    registry.RegisterComponent<ClothesPart>("ClothesPart");
    registry.RegisterComponent<NavMeshTargetPoints>("NavMeshTargetPoints");
    registry.RegisterComponent<ProductsShelf>("ProductsShelf");

    // Set replaces the stage's call, so registering the types twice does not set the shelves up
    // twice.
    ShopFloorStartup::Defaults().Set(ShopFloorStage::Shelves, [](ShopFloorContext& floor) {
        for (ProductsShelf* shelf : floor.Objects<ProductsShelf>()) shelf->Setup();
    });
    LevelSequence& sequence = LevelSequence::Defaults();
    sequence.Set(LevelStartupStep::ShopFloorSetup, SetupShopFloor);
    sequence.SetSaveHooks(
        "CustomersManager",
        [](Level&) {
            if (CustomersManager* customers = Service<CustomersManager>()) customers->PrepareSave();
        },
        [](Level&) {
            if (CustomersManager* customers = Service<CustomersManager>()) customers->ResetCacheSave();
        });
}

} // namespace Kestrova
