#pragma once
// How many items a sales department's truck orders once the department has been served:
// the base amount plus the floor of four shares of it, each (coefficient × count) × base,
// summed left to right in 32-bit float.
namespace Kestrova {

class OrdersConfig;

struct OrderGrowthCounts {
    int staffUpgradeLevels = 0;
    int workers = 0;
    int playerUpgradeLevels = 0;
    int totalMineLevel = 0; // level index + 4 × mine index
};

int GrownOrderAmount(int base, const OrdersConfig& config, const OrderGrowthCounts& counts);

} // namespace Kestrova
