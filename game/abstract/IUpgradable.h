#pragma once
// Re-reads every upgradable value from the upgrade registry after a level changed.
namespace Kestrova {

class IUpgradable {
public:
    virtual ~IUpgradable() = default;
    virtual void UpdateUpgradeValues() = 0;
};

} // namespace Kestrova
