/*
 * Decides for each item whether it goes to the zone or to the bound truck. AddResource notes items
 * thrown to the truck by address, and ApplyAddResource looks for that note on landing, so a
 * landing is credited to the side that counted the throw.
 */
#include "game/mining/shop/TradingZone.h"

#include <algorithm>

#include "game/mining/shop/Truck.h"

namespace Kestrova {

bool TradingZone::TruckTakesOver() const { return tradingTruck && tradingTruck->HasSpace(); }

void TradingZone::AddResource(Resource& resource) {
    if (!TruckTakesOver()) {
        ResourcesZone::AddResource(resource);
        return;
    }
    flyTruckResources.push_back(&resource);
    receivingTruck = tradingTruck;
    tradingTruck->AddResource(resource);
}

void TradingZone::ApplyAddResource(Resource& resource) {
    const auto it = std::find(flyTruckResources.begin(), flyTruckResources.end(), &resource);
    if (it == flyTruckResources.end()) {
        ResourcesZone::ApplyAddResource(resource);
        return;
    }
    flyTruckResources.erase(it);
    // The truck it was thrown to has counted it, whether or not that truck is still bound.
    if (Truck* truck = receivingTruck.Get()) truck->ApplyAddResource(resource);
}

// Ask for root, position and rotation before calling AddResource. With 4 of 5 items loaded they
// describe the truck's last slot; once the fifth is added HasSpace is false and they describe the
// zone again.
engine::Transform* TradingZone::GetResourceReceiveRootPoint() {
    return TruckTakesOver() ? tradingTruck->GetResourceReceiveRootPoint() : ResourcesZone::GetResourceReceiveRootPoint();
}

engine::Vec3 TradingZone::GetResourceReceivePosition(Resource& resource) {
    return TruckTakesOver() ? tradingTruck->GetResourceReceivePosition() : ResourcesZone::GetResourceReceivePosition(resource);
}

engine::Quat TradingZone::GetResourceReceiveRotation(Resource& resource) {
    return TruckTakesOver() ? tradingTruck->GetResourceReceiveRotation() : ResourcesZone::GetResourceReceiveRotation(resource);
}

} // namespace Kestrova
