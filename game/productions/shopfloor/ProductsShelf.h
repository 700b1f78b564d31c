#pragma once
// A bought shelf that offers one product to customers: its zone is filled by the player
// and movers and emptied by customers, who wait on its stand points. Once active it
// registers with the shop manager, which then announces every item that lands on or
// leaves the shelf.
#include "engine/core/Object.h"
#include "engine/routines/Task.h"
#include "game/abstract/ResourceType.h"
#include "game/productions/purchases/PurchaseObjectBase.h"

namespace Kestrova {

class NavMeshTargetPoints;
class ResourcesZone;

class ProductsShelf : public PurchaseObjectBase {
public:
    // Once, in the shop floor's start-up.
    void Setup();
    Kestrova::ResourceType ResourceType() const { return resourceType; }
    NavMeshTargetPoints& TargetPoints();
    ResourcesZone& GetResourcesZone();
    // Both parts present (the shelf is usable).
    bool HasParts() const;
    int MaxContainResourcesAmount() const { return maxContainResourcesAmount; }

    // What the editor sets, for shelves made in code (before Setup).
    void SetParts(NavMeshTargetPoints& points, ResourcesZone& zone, Kestrova::ResourceType type, int capacity);

    void Fields(engine::Archive& a) override;

protected:
    engine::Task<> ActivateLogic() override;
    void ActivateImmediateLogic() override;

private:
    void RegisterWithShopManager();

    engine::Ref<NavMeshTargetPoints> targetPoints;
    engine::Ref<ResourcesZone> resourcesZone;
    int maxContainResourcesAmount = 0;
    Kestrova::ResourceType resourceType = Kestrova::ResourceType::Unknown;
};

} // namespace Kestrova
