/*
 * Computes the value and price curves of upgradable parameters and drops entries whose curves or
 * types cannot be used. CheckEntries runs PriceAt over the levels on sale, so the check and the
 * callers share one formula.
 */
#include "game/configs/UpgradeConfig.h"

#include <algorithm>
#include <cmath>

#include "game/configs/ConfigChecks.h"

namespace Kestrova {

float UpgradeParamData::ValueAt(int level) const {
    const float steps = static_cast<float>(level);
    // With DefaultValue 2 and UpgradeCoefficient 1.5, level 2 gives 2 × 1.5² = 4.5 here, and 2 +
    // 1.5 × 2 = 5 below.
    if (IsMultiplierUpgradeCoefficient) return DefaultValue * std::pow(UpgradeCoefficient, steps);
    return DefaultValue + UpgradeCoefficient * steps;
}

float UpgradeParamData::PriceAt(int level) const {
    // Only the first step is free: the next one costs StartPrice × PriceCoefficient, not
    // StartPrice.
    if (IsFirstFreeUpgrade && level == 0) return 0.f;
    const float factor = std::pow(PriceCoefficient, static_cast<float>(level));
    return std::floor(factor * static_cast<float>(StartPrice));
}

namespace {
// 2^31: the first float that no longer fits an int.
constexpr float kFirstPriceOutOfRange = 2147483648.f;

// Every level's price must fit an int, or the price labels and the wallet would wrap.
void CheckPriceCurve(const UpgradeParamData& param, ConfigChecks::Problems& why) {
    // Stops before UpgradesAmount, as nothing is bought from the maximum level.
    for (int level = 0; level < param.UpgradesAmount; ++level) {
        const float price = param.PriceAt(level);
        // StartPrice 100 with PriceCoefficient 10 passes at level 7 (10^9) and fails at level 8
        // (10^10), reported as level 9. The finite test also catches infinity and not-a-number.
        if (std::isfinite(price) && price < kFirstPriceOutOfRange) continue;
        why.push_back(".PriceCoefficient: the price of level " + std::to_string(level + 1) + " (" + ConfigChecks::Number(price) +
                      ") leaves the 32-bit range");
        return;
    }
}
} // namespace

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
        // Written as a negated comparison so that not-a-number fails too.
        if (!(param.PriceCoefficient >= 0.0f)) why.push_back(".PriceCoefficient: must not be negative, is " + ConfigChecks::Number(param.PriceCoefficient));
        else CheckPriceCurve(param, why);
        // Only accepted entries count as seen, so a bad entry does not block a later good one of
        // its type.
        if (why.empty()) seen.push_back(param.UpgradeType);
    });
}

} // namespace Kestrova
