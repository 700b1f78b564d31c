#include "game/configs/UpgradeConfig.h"

#include "game/configs/ConfigChecks.h"

namespace Kestrova {

void UpgradeConfig::Fields(engine::Archive& a) {
    a("Id", Id);
    a("EntityType", EntityType);
    a("UpgradeParamsData", UpgradeParamsData);
}

void UpgradeConfig::Validate(std::vector<std::string>& problems) const {
    if (Id.empty()) ConfigChecks::Add(problems, "Id", "must not be empty (it names the saved levels)");
    for (std::size_t i = 0; i < UpgradeParamsData.size(); ++i) {
        const UpgradeParamData& param = UpgradeParamsData[i];
        const std::string field = "UpgradeParamsData[" + std::to_string(i) + "]";
        if (param.UpgradeType == Kestrova::UpgradeType::Unknown) ConfigChecks::Add(problems, field + ".UpgradeType", "must be set");
        for (std::size_t k = 0; k < i; ++k)
            if (UpgradeParamsData[k].UpgradeType == param.UpgradeType)
                ConfigChecks::Add(problems, field + ".UpgradeType", EnumToString(param.UpgradeType) + " appears twice");
        ConfigChecks::AtLeast(problems, field + ".UpgradesAmount", param.UpgradesAmount, 0);
        ConfigChecks::AtLeast(problems, field + ".StartPrice", param.StartPrice, 0);
        ConfigChecks::NotNegative(problems, field + ".PriceCoefficient", param.PriceCoefficient);
    }
}

} // namespace Kestrova
