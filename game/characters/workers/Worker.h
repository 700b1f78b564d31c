#pragma once
// A hired character. The workers manager spawns it, calls Setup, gives it the staff upgrade
// configuration and sets it running; after every staff upgrade it re-reads its values.
#include <memory>

#include "game/abstract/IUpgradable.h"
#include "game/characters/Character.h"

namespace Kestrova {

class UpgradeConfig;

class Worker : public Character, public IUpgradable {
public:
    // Finishes the current action at once (nothing for a worker without one).
    virtual void ForceCompleteAction() {}
    virtual void SetUpgradeConfig(std::shared_ptr<UpgradeConfig> upgradeConfig) = 0;
    // Starts working after `delay` seconds and returns at once.
    virtual void Run(float delay) = 0;
};

} // namespace Kestrova
