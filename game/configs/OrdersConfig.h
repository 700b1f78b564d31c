#pragma once
// Truck orders: the base size per sales kind, and the shares of it added per hired worker,
// staff upgrade level, player upgrade level and step of the total mine level.
#include <string>
#include <vector>

#include "game/configs/ConfigAsset.h"
#include "game/abstract/SalesResourcesType.h"
#include "game/configs/ConfigChecks.h"
#include "game/tools/containers/SerializableDictionary.h"

namespace Kestrova {

class OrdersConfig : public ConfigAsset {
public:
    SerializableDictionary<SalesResourcesType, int> BaseOrderResourcesAmountByType;
    float StaffAmountCoef = 0.0f;
    float StaffUpgradesCoef = 0.0f;
    float PlayerUpgradesCoef = 0.0f;
    float MineLevelCoef = 0.0f;

    void Fields(engine::Archive& a) override {
        a("BaseOrderResourcesAmountByType", BaseOrderResourcesAmountByType);
        a("StaffAmountCoef", StaffAmountCoef);
        a("StaffUpgradesCoef", StaffUpgradesCoef);
        a("PlayerUpgradesCoef", PlayerUpgradesCoef);
        a("MineLevelCoef", MineLevelCoef);
    }

protected:
    void CheckEntries(std::vector<std::string>& leftOut) override {
        ConfigChecks::MapEntries(leftOut, "BaseOrderResourcesAmountByType", BaseOrderResourcesAmountByType,
                                 [](int amount, ConfigChecks::Problems& why) { ConfigChecks::AtLeast(why, "", amount, 1); });
        ConfigChecks::NotNegative(leftOut, "StaffAmountCoef", StaffAmountCoef);
        ConfigChecks::NotNegative(leftOut, "StaffUpgradesCoef", StaffUpgradesCoef);
        ConfigChecks::NotNegative(leftOut, "PlayerUpgradesCoef", PlayerUpgradesCoef);
        ConfigChecks::NotNegative(leftOut, "MineLevelCoef", MineLevelCoef);
    }
};

} // namespace Kestrova
