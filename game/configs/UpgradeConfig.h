#pragma once
// The upgradable parameters of one entity (the player, the staff, a cashier ...). Upgrade
// levels are saved under "{Id}_{UpgradeType name}".
#include <string>
#include <vector>

#include "game/configs/ConfigAsset.h"
#include "game/abstract/EntityType.h"
#include "game/abstract/UpgradeType.h"

namespace Kestrova {

struct UpgradeParamData {
    Kestrova::UpgradeType UpgradeType = Kestrova::UpgradeType::Unknown;
    float DefaultValue = 0.0f;       // value at level 0
    float UpgradeCoefficient = 0.0f; // a factor when IsMultiplierUpgradeCoefficient, else an addend
    int StartPrice = 0;              // price of the first upgrade
    float PriceCoefficient = 0.0f;   // factor applied to the price per level
    int UpgradesAmount = 0;          // the maximum level
    bool IsFirstFreeUpgrade = false;
    bool IsMultiplierUpgradeCoefficient = false;

    // The value at `level`: DefaultValue × UpgradeCoefficient^level for a multiplier entry,
    // DefaultValue + UpgradeCoefficient × level otherwise (32-bit float).
    float ValueAt(int level) const;
    // The price of buying the level after `level`, floored but not yet narrowed to int (so a
    // check can see a curve that leaves the int range); 0 for a free first upgrade.
    float PriceAt(int level) const;

    void Fields(engine::Archive& a) {
        a("UpgradeType", UpgradeType);
        a("DefaultValue", DefaultValue);
        a("UpgradeCoefficient", UpgradeCoefficient);
        a("StartPrice", StartPrice);
        a("PriceCoefficient", PriceCoefficient);
        a("UpgradesAmount", UpgradesAmount);
        a("IsFirstFreeUpgrade", IsFirstFreeUpgrade);
        a("IsMultiplierUpgradeCoefficient", IsMultiplierUpgradeCoefficient);
    }
};

class UpgradeConfig : public ConfigAsset {
public:
    std::string Id;
    Kestrova::EntityType EntityType = Kestrova::EntityType::Unknown;
    std::vector<UpgradeParamData> UpgradeParamsData; // in display order

    void Fields(engine::Archive& a) override;
    void Validate(std::vector<std::string>& problems) const override;

protected:
    // A bad parameter entry is left out; the others stay upgradable.
    void CheckEntries(std::vector<std::string>& leftOut) override;
};

} // namespace Kestrova
