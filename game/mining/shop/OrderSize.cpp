/*
 * Turns a base order and four progress counts into the grown order size.
 */
#include "game/mining/shop/OrderSize.h"

#include <cmath>

#include "game/configs/OrdersConfig.h"

namespace Kestrova {

int GrownOrderAmount(int base, const OrdersConfig& config, const OrderGrowthCounts& counts) {
    const float b = static_cast<float>(base);
    auto share = [b](float coef, int count) { return coef * static_cast<float>(count) * b; };
    float sum = share(config.StaffUpgradesCoef, counts.staffUpgradeLevels);
    sum = sum + share(config.StaffAmountCoef, counts.workers);
    sum = sum + share(config.PlayerUpgradesCoef, counts.playerUpgradeLevels);
    sum = sum + share(config.MineLevelCoef, counts.totalMineLevel);
    // Rounded down once, after summing: base 10 with shares 2.5 and 1.25 gives 13, where rounding
    // each share would give 12.
    return base + static_cast<int>(std::floor(sum));
}

} // namespace Kestrova
