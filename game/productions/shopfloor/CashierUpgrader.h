#pragma once
// The offers that raise a cashbox's cashier's service speed, one level at a time. It shows
// once the cashbox has a cashier and offers the level after the stored one, each level with
// its own price, score and score threshold. A bought level is stored in the upgrade
// registry (and saved with the purchase), so the speed and the next offer survive a
// restart. A saved offer already paid in full (saved between the last coin and the level
// change) counts as bought at set-up: the level is stored and the next one offered.
#include <memory>
#include <string>
#include <vector>

#include "game/abstract/IUpgradable.h"
#include "game/abstract/PurchasableData.h"
#include "game/productions/shopfloor/CashboxOffer.h"

namespace Kestrova {

class CashierUpgradeConfig;
class UpgradesManager;

class CashierUpgrader : public CashboxOffer, public IUpgradable {
public:
    // Once, after the upgrade registry's set-up and the cashbox's.
    void Setup();
    // The cashier's speed from the stored level, when the cashbox has a cashier.
    void UpdateUpgradeValues() override;

    int CurrentUpgradeIndex() const { return currentUpgradeIndex; }
    int OffersAmount() const { return static_cast<int>(upgradesPurchaseData.size()); }
    const std::string& UpgradeId() const { return upgradeId; }

    void Fields(engine::Archive& a) override;

protected:
    engine::Task<> ActivateLogic() override;
    void ActivateImmediateLogic() override;
    // Offers the next level and gives the cashier the stored speed.
    void ShowOffer() override;

private:
    // Offers the level at currentUpgradeIndex, first moving past levels already paid for.
    void InitNextUpgradeZone();
    bool IsOfferedLevelPaid() const;
    // Stores the bought level and puts the next offer's price in the saved record.
    void CompleteLevel();

    std::vector<Kestrova::PurchasableData> upgradesPurchaseData;
    std::shared_ptr<CashierUpgradeConfig> upgradeConfig;
    int currentUpgradeIndex = 0;
    std::string upgradeId;
    UpgradesManager* upgradesManager = nullptr;
};

} // namespace Kestrova
