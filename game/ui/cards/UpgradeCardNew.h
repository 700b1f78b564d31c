#pragma once
// One card of an upgrade screen: a thing to buy and its price button. The card refreshes
// its values and price on set-up and whenever a card of its screen bought something
// (OnRefresh asks the screen for that); in between its button follows the wallet.
#include <limits>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace Kestrova {

class PurchasesManager;
class UpgradeButton;
class UpgradeConfig;

class UpgradeCardNew : public engine::Component {
public:
    // The price that stands for "no further upgrade".
    static constexpr int kNoPrice = std::numeric_limits<int>::min();

    engine::Event<> OnRefresh;
    std::shared_ptr<UpgradeConfig> upgradeConfig;

    virtual void Setup();
    virtual void RefreshUpgradeData() = 0;
    virtual void UpgradeRequest() = 0;

    void Refresh() { RefreshUpgradeData(); }
    void SwitchLockState(bool isAvailable);
    UpgradeButton* Button() const { return upgradeButton.Get(); }
    int CurrentUpgradePrice() const { return currentUpgradePrice; }

    void OnDestroy() override { moneySubscription.Reset(); }
    void Fields(engine::Archive& a) override;

protected:
    void RefreshInvoke() { OnRefresh.Invoke(); }
    // The button shows `price` and whether the wallet covers it (a free price always does).
    void ShowPrice(int price);
    void ShowMax();

    engine::Ref<UpgradeButton> upgradeButton;
    int currentUpgradePrice = kNoPrice;
    PurchasesManager* purchasesManager = nullptr;

private:
    void OnMoneyChanged();

    engine::Subscription moneySubscription;
};

} // namespace Kestrova
