/*
 * Makes the shop's types and behaviour known to the engine. One call to RegisterShopTypes
 * registers the components under string names, then hooks them into the default level sequence and
 * the default player interactions. The lambdas hold no state of their own: they look up the
 * manager or controller in the level they are given when they run.
 */
#include "game/mining/shop/ShopTypes.h"

#include "game/Level.h"
#include "game/LevelSequence.h"
#include "game/characters/PlayerMoneyInteractions.h"
#include "game/characters/PlayerZoneInteractions.h"
#include "game/managers/PurchasesManager.h"
#include "game/mining/shop/PriceTable.h"
#include "game/mining/shop/ShopController.h"
#include "game/productions/Money.h"
#include "game/productions/MoneyPile.h"
#include "game/productions/MoneyResourcesZone.h"
#include "game/productions/purchases/PurchasableProp.h"
#include "game/productions/purchases/PurchaseZone.h"

namespace Kestrova {

namespace {

// A level without the manager or controller skips the step, since each lookup is tested for null
// before use.
void FillStartupSteps(LevelSequence& sequence) {
    sequence.Set(LevelStartupStep::PurchasesManagerSetup, [](Level& level) {
        if (auto* manager = Level::Manager<PurchasesManager>(level.purchasesManager)) manager->Setup();
    });
    sequence.Set(LevelStartupStep::ShopControllerSetup, [](Level& level) {
        if (auto* controller = Level::Manager<ShopController>(level.shopController)) controller->Setup();
    });
    // The save hooks are a pair: PrepareSave may add temporary entries to saved data, and
    // ResetCacheSave takes them out again. Both are plain assignments, so a later assignment to
    // the same member replaces these.
    sequence.prepareSave = [](Level& level) {
        if (auto* controller = Level::Manager<ShopController>(level.shopController)) controller->PrepareSave();
    };
    sequence.resetCacheSave = [](Level& level) {
        if (auto* controller = Level::Manager<ShopController>(level.shopController)) controller->ResetCacheSave();
    };
}

} // namespace

void RegisterShopTypes(engine::TypeRegistry& registry) {
    registry.RegisterComponent<PurchasesManager>("PurchasesManager");
    registry.RegisterComponent<ShopController>("ShopController");
    registry.RegisterComponent<Money>("Money");
    registry.RegisterComponent<MoneyResourcesZone>("MoneyResourcesZone");
    registry.RegisterComponent<MoneyPile>("MoneyPile");
    registry.RegisterComponent<PurchaseZone>("PurchaseZone");
    registry.RegisterComponent<PurchasableProp>("PurchasableProp");
    registry.RegisterComponent<PriceTable>("PriceTable");
    FillStartupSteps(LevelSequence::Defaults());
    AddPlayerMoneyInteractions(PlayerZoneInteractions::Defaults());
}

} // namespace Kestrova
