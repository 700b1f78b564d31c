/*
 * Binds one upgrade id to a label and the price button. Setup resolves the manager, the id and the
 * label pattern before it calls the base Setup, whose first refresh already uses all three.
 * RefreshUpgradeData rereads the values and the price from UpgradesManager, and a successful
 * UpgradeRequest raises OnRefresh.
 */
#include "game/ui/cards/UpgradeParamCardNew.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/core/Mediator.h"
#include "game/ui/cards/StaffPurchaseCardNew.h"
#include "game/upgrades/UpgradesManager.h"

namespace Kestrova {

void UpgradeParamCardNew::Fields(engine::Archive& a) {
    UpgradeCardNew::Fields(a);
    a("upgradeType", upgradeType);
    a("upgradeParamText", upgradeParamText);
    a("dependencePurchaseCard", dependencePurchaseCard);
}

void UpgradeParamCardNew::Setup() {
    Mediator* mediator = Mediator::Instance();
    upgradesManager = mediator ? mediator->Get<UpgradesManager>() : nullptr;
    if (upgradeConfig) {
        upgradeId = UpgradesManager::GetUpgradeId(*upgradeConfig, upgradeType);
    } else {
        engine::Log::Error("Upgrade card '{}': no upgrade configuration", GetGameObject().Name());
    }
    // A refresh replaces the label's text, so the pattern with its placeholders is kept aside
    // before the base Setup runs.
    if (upgradeParamText) upgradeParamOriginText = upgradeParamText->text;
    UpgradeCardNew::Setup();
}

void UpgradeParamCardNew::RefreshUpgradeData() {
    const StaffPurchaseCardNew* dependence = dependencePurchaseCard.Get();
    const bool shown = !dependence || dependence->HasStaff();
    GetGameObject().SetActive(shown);
    // A hidden card is refreshed again when it shows (its staff card reports the first hire);
    // until then its entries may not even be registered.
    if (!shown) return;
    // A card without a manager or an id shows MAX, which also stops its button from running the
    // purchase.
    if (!upgradesManager || upgradeId.empty()) {
        ShowMax();
        return;
    }
    const float current = upgradesManager->GetCurrentUpgradeValue(upgradeId);
    if (upgradesManager->HasAvailableUpgrade(upgradeId)) {
        const float next = upgradesManager->GetNextUpgradeValue(upgradeId);
        if (upgradeParamText) upgradeParamText->SetText(FormatLabel(upgradeParamOriginText, FormatValue(current), FormatValue(next)));
        ShowPrice(upgradesManager->GetCurrentUpgradePrice(upgradeId));
    } else {
        // The last level bypasses both the pattern and FormatValue: 0.5 keeps its leading zero
        // here, and 0 is written as 0.
        if (upgradeParamText) upgradeParamText->SetText(fmt::format("{:.7g}", current));
        ShowMax();
    }
}

void UpgradeParamCardNew::UpgradeRequest() {
    if (!upgradesManager || !upgradeConfig) return;
    const bool isPlayer = upgradeConfig->EntityType == EntityType::Player;
    const bool isStaff = upgradeConfig->EntityType == EntityType::Staff;
    if (upgradesManager->TryUpgrade(upgradeId, isPlayer, isStaff)) RefreshInvoke();
}

// "#" rounds to a whole number and writes nothing for 0; "#.0" drops the leading zero.
std::string UpgradeParamCardNew::FormatValue(float value) {
    const float fraction = value - std::trunc(value);
    // The 0.01 margin treats tiny fractions as none, so 2.005 prints as 2; from 100 up the
    // fraction is rounded away, so 150.5 prints as 151.
    const bool withDecimal = value < 100.f && std::fabs(fraction) > 0.01f;
    if (!withDecimal) {
        const double whole = std::round(static_cast<double>(value));
        return whole == 0.0 ? std::string() : fmt::format("{:.0f}", whole);
    }
    // Rounds halves away from zero before formatting: 1.25 becomes 13 tenths and prints as 1.3,
    // where formatting it directly would give 1.2.
    const double tenths = std::round(static_cast<double>(value) * 10.0) / 10.0;
    std::string text = fmt::format("{:.1f}", tenths);
    // 0.5 becomes .5 and -0.5 becomes -.5, while 10.5 is untouched because only the start of the
    // text is tested.
    if (text.starts_with("0.")) text.erase(0, 1);
    else if (text.starts_with("-0.")) text.erase(1, 1);
    return text;
}

std::string UpgradeParamCardNew::FormatLabel(const std::string& pattern, const std::string& current, const std::string& next) {
    std::string text;
    text.reserve(pattern.size() + current.size() + next.size());
    // One pass over the pattern, so braces inside an inserted value are not replaced in turn.
    // Adding 2 plus the loop's own step skips the three characters of a placeholder; a cut-off one
    // at the end is copied as plain text.
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern.compare(i, 3, "{0}") == 0) {
            text += current;
            i += 2;
        } else if (pattern.compare(i, 3, "{1}") == 0) {
            text += next;
            i += 2;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

} // namespace Kestrova
