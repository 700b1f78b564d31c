#pragma once
// Finding an open upgrade screen's card for one upgrade, as a tap would pick it.
#include <string>

#include "game/ui/cards/UpgradeParamCardNew.h"
#include "game/ui/screens/upgrades/UpgradeScreen.h"

// The parameter card of `upgradeId` on the screen, or nothing.
inline Kestrova::UpgradeParamCardNew* ParamCardOf(const Kestrova::UpgradeScreen& screen, const std::string& upgradeId) {
    for (const auto& card : screen.Cards())
        if (auto* param = dynamic_cast<Kestrova::UpgradeParamCardNew*>(card.Get()); param && param->UpgradeId() == upgradeId) return param;
    return nullptr;
}
