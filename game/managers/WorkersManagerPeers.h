#pragma once
// How the workers manager reaches the upgrade registry. Until the registry fills these in,
// the staff work with the level-0 values of their configuration and have no upgrade levels.
#include <functional>
#include <memory>
#include <string>

#include "game/abstract/UpgradeType.h"

namespace Kestrova {

class IUpgradable;
class UpgradeConfig;

struct WorkersManagerPeers {
    // The current value of one parameter of the configuration.
    std::function<float(const UpgradeConfig& config, UpgradeType type)> currentUpgradeValue;
    // The summed levels of the configuration with that id.
    std::function<int(const std::string& configId)> totalUpgradesAmount;
    // Makes `entity` the one whose values change when the configuration is upgraded.
    std::function<void(const std::shared_ptr<UpgradeConfig>& config, IUpgradable& entity)> registerUpgradeEntity;
};

// The configured value at level 0, or 0 when the configuration has no such parameter.
float LevelZeroUpgradeValue(const UpgradeConfig& config, UpgradeType type);

} // namespace Kestrova
