#include "game/productions/ResourcesZonesGroup.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "game/productions/ResourcesZone.h"

namespace Kestrova {

void ResourcesZonesGroup::Update() {
    if (!isSetUp) Setup();
}

void ResourcesZonesGroup::Setup() {
    if (isSetUp) return;
    isSetUp = true;
    for (ResourcesZone* zone : GetComponentsInChildren<ResourcesZone>()) {
        zone->Setup(GetGameObject().Name() + "_" + zone->GetGameObject().Name());
        if (zonesCapacity > 0) zone->SetCapacity(zonesCapacity);
    }
}

void ResourcesZonesGroup::Fields(engine::Archive& a) { a("zonesCapacity", zonesCapacity); }

} // namespace Kestrova
