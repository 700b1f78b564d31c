/*
 * Sets up the group's zones on the first Update and stocks those that the save does not know yet.
 * For each zone, Setup builds the save key, lets the zone restore itself, applies the group's
 * capacity and then hands a new zone to GiveStartingResources. Starting items pass through the
 * zone's own receiving calls.
 */
#include "game/productions/ResourcesZonesGroup.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "game/core/Mediator.h"
#include "game/localdb/PlayerDB.h"
#include "game/managers/ResourcesManager.h"
#include "game/productions/Resource.h"
#include "game/productions/ResourcesZone.h"

namespace Kestrova {

void StartingResources::Fields(engine::Archive& a) {
    a("zone", zone);
    a("type", type);
    a("amount", amount);
}

void ResourcesZonesGroup::Update() {
    if (!isSetUp) Setup();
}

void ResourcesZonesGroup::Setup() {
    if (isSetUp) return;
    isSetUp = true;
    Mediator* mediator = Mediator::Instance();
    const PlayerDB* playerDB = mediator ? mediator->Get<PlayerDB>() : nullptr;
    for (ResourcesZone* zone : GetComponentsInChildren<ResourcesZone>()) {
        const std::string id = GetGameObject().Name() + "_" + zone->GetGameObject().Name();
        // Asked before the zone's Setup, since from then on the zone has a saved list under this
        // id and could pass for a known one. Without a player record no zone counts as new.
        const bool firstTime = playerDB && !playerDB->zonesResourcesData.ContainsKey(id);
        zone->Setup(id);
        if (zonesCapacity > 0) zone->SetCapacity(zonesCapacity);
        if (firstTime) GiveStartingResources(*zone);
    }
}

// Placed without a flight, as a restore does, but counted and saved.
void ResourcesZonesGroup::GiveStartingResources(ResourcesZone& zone) {
    Mediator* mediator = Mediator::Instance();
    ResourcesManager* resources = mediator ? mediator->Get<ResourcesManager>() : nullptr;
    if (!resources) return;
    for (const StartingResources& entry : startingResources) {
        if (entry.zone != zone.GetGameObject().Name()) continue;
        for (int i = 0; i < entry.amount; ++i) {
            Resource* item = resources->GetResource(entry.type, zone.GetResourceGradeType());
            // An empty pool ends this entry only; later entries are still tried.
            if (!item) break;
            // The parent comes first because slot position and rotation are local to the receive
            // root. Asking for the position also reserves the slot: three items in an empty zone
            // get slots 0, 1 and 2.
            item->GetTransform().SetParent(zone.GetResourceReceiveRootPoint(), true);
            item->GetTransform().SetLocalPosition(zone.GetResourceReceivePosition(*item));
            item->GetTransform().SetLocalRotation(zone.GetResourceReceiveRotation(*item));
            zone.AddResource(*item);
        }
    }
}

void ResourcesZonesGroup::Fields(engine::Archive& a) {
    a("zonesCapacity", zonesCapacity);
    a("startingResources", startingResources);
}

} // namespace Kestrova
