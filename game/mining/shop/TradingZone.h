#pragma once
// The zone where goods are put down for a truck. While a truck with room is bound to it,
// whatever a character puts in flies straight on to the truck's next free slot and the
// zone's own contents do not change; otherwise it is an ordinary resource zone. Space and
// sending stay the zone's own: a character needs the zone to have room even when its item
// goes on to the truck.
#include <vector>

#include "engine/core/Object.h"
#include "game/mining/shop/ITradingZone.h"
#include "game/productions/ResourcesZone.h"

namespace Kestrova {

class Truck;

class TradingZone : public ResourcesZone, public ITradingZone {
public:
    void RegisterTruck(Truck& truck) { tradingTruck = &truck; }
    // Unbinds whatever truck is bound.
    void UnRegisterTruck(Truck& /*truck*/) { tradingTruck.Reset(); }
    Truck* TradingTruck() const { return tradingTruck.Get(); }

    void AddResource(Resource& resource) override;
    void ApplyAddResource(Resource& resource) override;
    engine::Transform* GetResourceReceiveRootPoint() override;
    engine::Vec3 GetResourceReceivePosition(Resource& resource) override;
    engine::Quat GetResourceReceiveRotation(Resource& resource) override;
    // Always the zone's own receiving root, whatever truck is bound.
    engine::Transform* GetResourceRootPoint() { return ResourcesZone::GetResourceReceiveRootPoint(); }

private:
    bool TruckTakesOver() const;

    // Items on their way into the truck through this zone.
    std::vector<Resource*> flyTruckResources;
    engine::Ref<Truck> tradingTruck;
    // The department's one truck that the items in flyTruckResources were counted by.
    engine::Ref<Truck> receivingTruck;
};

} // namespace Kestrova
