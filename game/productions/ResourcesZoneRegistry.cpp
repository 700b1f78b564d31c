#include "game/productions/ResourcesZoneRegistry.h"

#include "game/productions/Resource.h"
#include "game/productions/ResourcesZone.h"

namespace Kestrova {

// The shop controller holds the registry; without one in the scene a zone has nobody to
// register with and no item has a shop zone.
void RegisterResourcesZone(ResourcesZone& /*zone*/) {}

IResourceReceiver* FindShopZoneFor(const Resource& /*item*/) { return nullptr; }

} // namespace Kestrova
