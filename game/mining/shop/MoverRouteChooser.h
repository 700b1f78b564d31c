#pragma once
// Chooses a mover's next job among the open routes: the route with the best score
// routeValue × amount × productionResourceValue, lowered once per mover already on the
// route, where amount is what the mover can carry of what the source has left after other
// movers' reservations. All of it in 32-bit float, as the shop controller uses it.
#include <string>
#include <vector>

namespace Kestrova {

// What the chooser needs to know of one open route and its two zones.
struct RouteCandidate {
    std::string id;
    float routeValue = 0.f;
    float productionResourceValue = 0.f;
    const void* source = nullptr; // identity of the source zone (for reservations)
    int sourceAmount = 0;
    bool sourceHasResources = false;
    bool sourceLockedForStaff = false;
    bool destinationIsTradingZone = false;
    int destinationAmount = 0;
    bool destinationHasSpace = true;
    bool destinationLockedForStaff = false;
};

// The current job of a registered mover, as far as the chooser counts it.
struct MoverJobView {
    std::string routeId;
    const void* source = nullptr; // nullptr once the mover has picked its items up
    int targetAmount = 0;
};

struct RouteChoice {
    int routeIndex = -1; // -1: no job
    int amount = 0;
};

// A destination holding more than this many items takes no new deliveries.
inline constexpr int kMaxDestinationAmount = 98;

RouteChoice ChooseMoverRoute(const std::vector<RouteCandidate>& routes, const std::vector<MoverJobView>& movers,
                             int moverCapacity, float moverLogisticRouteCoef);

} // namespace Kestrova
