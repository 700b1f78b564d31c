#include "game/productions/ResourcesZoneRegistry.h"

#include "game/core/Mediator.h"
#include "game/mining/shop/ShopController.h"
#include "game/productions/Resource.h"
#include "game/productions/ResourcesZone.h"

namespace Kestrova {

namespace {
ShopController* Shop() {
    Mediator* mediator = Mediator::Instance();
    return mediator ? mediator->Get<ShopController>() : nullptr;
}
} // namespace

// The shop controller holds the registry; without one in the scene a zone has nobody to
// register with and no item has a shop zone.
void RegisterResourcesZone(ResourcesZone& zone) {
    if (ShopController* shop = Shop()) shop->RegisterResourcesZone(zone);
}

IResourceReceiver* FindShopZoneFor(const Resource& item) {
    ShopController* shop = Shop();
    return shop ? shop->GetResourceZoneForResourceType(item.GetResourceRaceType(), item.GetResourceType()) : nullptr;
}

} // namespace Kestrova
