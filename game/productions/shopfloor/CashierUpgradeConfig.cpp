/*
 * Adds to the base configuration's checks that a Speed parameter exists and gives a finite value
 * above 0 at every level.
 */
#include "game/productions/shopfloor/CashierUpgradeConfig.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "game/configs/ConfigChecks.h"

namespace Kestrova {

void CashierUpgradeConfig::Validate(std::vector<std::string>& problems) const {
    UpgradeConfig::Validate(problems);
    bool hasSpeed = false;
    for (std::size_t i = 0; i < UpgradeParamsData.size(); ++i) {
        const UpgradeParamData& param = UpgradeParamsData[i];
        if (param.UpgradeType != UpgradeType::Speed) continue;
        hasSpeed = true;
        const std::string field = "UpgradeParamsData" + engine::IndexLabel(i);
        // Level 0 is the default value, so an UpgradesAmount of 3 checks levels 0 to 3; a negative
        // amount still checks level 0.
        for (int level = 0; level <= std::max(param.UpgradesAmount, 0); ++level) {
            const float speed = param.ValueAt(level);
            if (std::isfinite(speed) && speed > 0.f) continue;
            ConfigChecks::Add(problems, field + (level == 0 ? ".DefaultValue" : ".UpgradeCoefficient"),
                              "the cashier's service speed must be above 0 at every level, is " + ConfigChecks::Number(speed) +
                                  " at level " + std::to_string(level));
            // The first bad level ends the check, so each parameter is reported at most once here.
            break;
        }
    }
    if (!hasSpeed) ConfigChecks::Add(problems, "UpgradeParamsData", "needs a Speed parameter (the cashier's service speed)");
}

} // namespace Kestrova
