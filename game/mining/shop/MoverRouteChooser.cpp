/*
 * Scores the admitted routes in one pass and keeps the best, working only on the values passed in.
 */
#include "game/mining/shop/MoverRouteChooser.h"

#include <algorithm>

namespace Kestrova {
namespace {

bool Admitted(const RouteCandidate& r) {
    if (r.destinationIsTradingZone) return true;
    return r.destinationAmount <= kMaxDestinationAmount && r.sourceHasResources && !r.sourceLockedForStaff &&
           r.destinationHasSpace && !r.destinationLockedForStaff;
}

// Movers that have picked up have a null source and no longer reserve anything.
int ReservedAt(const void* source, const std::vector<MoverJobView>& movers) {
    int reserved = 0;
    for (const auto& m : movers)
        if (m.source && m.source == source) reserved += m.targetAmount;
    return reserved;
}

int MoversOnRoute(const std::string& id, const std::vector<MoverJobView>& movers) {
    return static_cast<int>(std::count_if(movers.begin(), movers.end(), [&](const MoverJobView& m) { return m.routeId == id; }));
}

} // namespace

RouteChoice ChooseMoverRoute(const std::vector<RouteCandidate>& routes, const std::vector<MoverJobView>& movers,
                             int moverCapacity, float moverLogisticRouteCoef) {
    RouteChoice choice;
    float bestScore = 0.f;
    for (std::size_t i = 0; i < routes.size(); ++i) {
        const RouteCandidate& r = routes[i];
        if (!Admitted(r)) continue;
        // Can be zero or negative when others have reserved the whole stock; with positive values
        // the score then never beats the starting 0.
        const int amount = std::min(moverCapacity, r.sourceAmount - ReservedAt(r.source, movers));
        float score = r.routeValue * static_cast<float>(amount) * r.productionResourceValue;
        // Score 30 with two movers on the route and a coefficient of 0.5 becomes 7.5.
        for (int n = MoversOnRoute(r.id, movers); n > 0; --n) score *= moverLogisticRouteCoef;
        // Strictly greater, so on a tie the earlier route wins.
        if (score > bestScore) {
            bestScore = score;
            choice.routeIndex = static_cast<int>(i);
            choice.amount = amount;
        }
    }
    return choice;
}

} // namespace Kestrova
