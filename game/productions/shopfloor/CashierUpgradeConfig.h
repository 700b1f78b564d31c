#pragma once
// The cashier's speed upgrade: an upgrade configuration whose Speed parameter is the
// cashier's service speed. The serving pose's times divide by that speed, so an asset
// whose speed is not above 0 at some level (or that has no Speed parameter) is refused.
#include <string>
#include <vector>

#include "game/configs/UpgradeConfig.h"

namespace Kestrova {

class CashierUpgradeConfig : public UpgradeConfig {
public:
    void Validate(std::vector<std::string>& problems) const override;
};

} // namespace Kestrova
