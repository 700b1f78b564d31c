#include "game/configs/UpgradeConfig.h"

#include <algorithm>

#include "game/configs/ConfigChecks.h"

namespace Kestrova {

void UpgradeConfig::Fields(engine::Archive& a) {
    a("Id", Id);
    a("EntityType", EntityType);
    ReadEach(a, "UpgradeParamsData", UpgradeParamsData);
}

void UpgradeConfig::Validate(std::vector<std::string>& problems) const {
    if (Id.empty()) ConfigChecks::Add(problems, "Id", "must not be empty (it names the saved levels)");
}

void UpgradeConfig::CheckEntries(std::vector<std::string>& leftOut) {
    std::vector<Kestrova::UpgradeType> seen;
    ConfigChecks::ListEntries(leftOut, "UpgradeParamsData", UpgradeParamsData, [&](const UpgradeParamData& param, std::size_t, ConfigChecks::Problems& why) {
        if (param.UpgradeType == Kestrova::UpgradeType::Unknown) why.push_back(".UpgradeType: must be set");
        else if (std::find(seen.begin(), seen.end(), param.UpgradeType) != seen.end()) why.push_back(".UpgradeType: " + EnumToString(param.UpgradeType) + " appears twice");
        ConfigChecks::AtLeast(why, ".UpgradesAmount", param.UpgradesAmount, 0);
        ConfigChecks::AtLeast(why, ".StartPrice", param.StartPrice, 0);
        if (!(param.PriceCoefficient >= 0.0f)) why.push_back(".PriceCoefficient: must not be negative, is " + ConfigChecks::Number(param.PriceCoefficient));
        if (why.empty()) seen.push_back(param.UpgradeType);
    });
}

} // namespace Kestrova
