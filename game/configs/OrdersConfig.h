#pragma once
// Truck orders: the base size per sales kind, and the shares of it added per hired worker,
// staff upgrade level, player upgrade level and step of the total mine level.
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "game/abstract/SalesResourcesType.h"
#include "game/configs/ConfigChecks.h"
#include "game/tools/containers/SerializableDictionary.h"

namespace Kestrova {

class OrdersConfig : public engine::Asset {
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
    void Validate(std::vector<std::string>& problems) const override {
        for (const auto& [type, amount] : BaseOrderResourcesAmountByType)
            ConfigChecks::AtLeast(problems, "BaseOrderResourcesAmountByType[" + EnumToString(type) + "]", amount, 1);
        ConfigChecks::NotNegative(problems, "StaffAmountCoef", StaffAmountCoef);
        ConfigChecks::NotNegative(problems, "StaffUpgradesCoef", StaffUpgradesCoef);
        ConfigChecks::NotNegative(problems, "PlayerUpgradesCoef", PlayerUpgradesCoef);
        ConfigChecks::NotNegative(problems, "MineLevelCoef", MineLevelCoef);
    }
};

} // namespace Kestrova
