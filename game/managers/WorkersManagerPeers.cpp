/*
 * Linear search over the configured parameters; the first entry of the type wins when it is listed
 * twice.
 */
#include "game/managers/WorkersManagerPeers.h"

#include "game/configs/UpgradeConfig.h"

namespace Kestrova {

float LevelZeroUpgradeValue(const UpgradeConfig& config, UpgradeType type) {
    for (const UpgradeParamData& entry : config.UpgradeParamsData)
        if (entry.UpgradeType == type) return entry.DefaultValue;
    return 0.f;
}

} // namespace Kestrova
