/*
 * Makes the counter's component and asset types known to the registry, adds serving to the
 * player's default zone interactions, and stores the set-up step for the Counter stage of the shop
 * floor's start-up.
 */
#include "game/productions/shopfloor/ShopFloorPartsTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/characters/PlayerServiceInteraction.h"
#include "game/characters/PlayerZoneInteractions.h"
#include "game/characters/workers/Cashier.h"
#include "game/characters/workers/Seller.h"
#include "game/managers/shop/ShopFloorTypes.h"
#include "game/productions/shopfloor/Cashbox.h"
#include "game/productions/shopfloor/CashierActivator.h"
#include "game/productions/shopfloor/CashierUpgradeConfig.h"
#include "game/productions/shopfloor/CashierUpgrader.h"

namespace Kestrova {

void RegisterShopFloorPartsTypes(engine::TypeRegistry& registry) {
    registry.RegisterComponent<Cashbox>("Cashbox");
    registry.RegisterComponent<Cashier>("Cashier");
    registry.RegisterComponent<Seller>("Seller");
    registry.RegisterComponent<CashierActivator>("CashierActivator");
    registry.RegisterComponent<CashierUpgrader>("CashierUpgrader");
    registry.RegisterAsset<CashierUpgradeConfig>("CashierUpgradeConfig");
    AddPlayerServiceInteraction(PlayerZoneInteractions::Defaults());
    // Cashier zones after every cashbox: a restored cashbox is active without OnActivate.
    ShopFloorStartup::Defaults().Set(ShopFloorStage::Counter, [](ShopFloorContext& floor) {
        for (Cashbox* cashbox : floor.Objects<Cashbox>()) cashbox->Setup();
        for (CashierActivator* activator : floor.Objects<CashierActivator>()) activator->Setup();
        // By now a restored hire may already have attached its cashier, and the upgrader then
        // offers at once; otherwise it waits for OnCashierAttached, so a cashier arriving later
        // works too.
        for (CashierUpgrader* upgrader : floor.Objects<CashierUpgrader>()) upgrader->Setup();
    });
}

} // namespace Kestrova
