/*
 * Prepares a shelf's zone at set-up and, once the shelf is bought or restored, registers it with
 * the shop manager and its zone as a target for movers, unless a part is missing.
 */
#include "game/productions/shopfloor/ProductsShelf.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/Mediator.h"
#include "game/helpers/NavMeshTargetPoints.h"
#include "game/managers/shop/ShopManager.h"
#include "game/mining/shop/ShopController.h"
#include "game/productions/ResourcesZone.h"

namespace Kestrova {

void ProductsShelf::Setup() {
    if (ResourcesZone* zone = resourcesZone.Get()) {
        zone->Setup(GetGameObject().Name() + "_" + zone->GetGameObject().Name());
        zone->SetCapacity(maxContainResourcesAmount);
    } else {
        engine::Log::Error("Products shelf {}: no resourcesZone; customers cannot take from it", GetGameObject().Name());
    }
    if (!targetPoints) engine::Log::Error("Products shelf {}: no targetPoints; customers cannot stand at it", GetGameObject().Name());
    // Comes last because a shelf bought earlier can register during this call, and its zone must
    // have its capacity by then.
    SetupPurchaseState();
}

// Dereferences without a check, so callers need HasParts() to be true; the same holds for
// GetResourcesZone().
NavMeshTargetPoints& ProductsShelf::TargetPoints() { return *targetPoints; }

ResourcesZone& ProductsShelf::GetResourcesZone() { return *resourcesZone; }

bool ProductsShelf::HasParts() const { return targetPoints && resourcesZone; }

// The capacity reaches the zone only through Setup, so a zone passed in after that call would be
// left unprepared.
void ProductsShelf::SetParts(NavMeshTargetPoints& points, ResourcesZone& zone, Kestrova::ResourceType type, int capacity) {
    targetPoints = &points;
    resourcesZone = &zone;
    resourceType = type;
    maxContainResourcesAmount = capacity;
}

engine::Task<> ProductsShelf::ActivateLogic() {
    // Registration waits for the punch animation, so the shop manager learns of the shelf only
    // when it has finished.
    if (view) co_await PunchScale(view->GetTransform());
    RegisterWithShopManager();
}

void ProductsShelf::ActivateImmediateLogic() { RegisterWithShopManager(); }

// A shelf without its parts would break every customer who picks it: it stays out.
// Movers stock it along an authored route into its zone, when the yard has one.
void ProductsShelf::RegisterWithShopManager() {
    if (!HasParts()) return;
    Mediator* mediator = Mediator::Instance();
    if (ShopManager* shop = mediator ? mediator->Get<ShopManager>() : nullptr) shop->RegisterProductsShelf(*this);
    else engine::Log::Error("Products shelf {}: no ShopManager to register with", GetGameObject().Name());
    // Tried even without a ShopManager; a missing controller is passed over silently, as movers
    // are optional.
    if (ShopController* controller = mediator ? mediator->Get<ShopController>() : nullptr)
        controller->RegisterLogisticsTargetZone(*resourcesZone);
}

void ProductsShelf::Fields(engine::Archive& a) {
    PurchaseObjectBase::Fields(a);
    a("targetPoints", targetPoints);
    a("resourcesZone", resourcesZone);
    a("maxContainResourcesAmount", maxContainResourcesAmount);
    a("ResourceType", resourceType);
}

} // namespace Kestrova
