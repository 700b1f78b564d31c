#pragma once
// Where resource zones are registered, and which zone takes an item of a given kind: the
// shop controller's registry (zones register in their set-up; the player asks for the zone
// of each carried item when it goes down into a mine).
namespace Kestrova {

class IResourceReceiver;
class Resource;
class ResourcesZone;

void RegisterResourcesZone(ResourcesZone& zone);
// The first registered zone of the item's race, when the item's type belongs to that race.
IResourceReceiver* FindShopZoneFor(const Resource& item);

} // namespace Kestrova
