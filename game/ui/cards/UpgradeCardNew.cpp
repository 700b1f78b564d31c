/*
 * The shared half of the upgrade cards: it routes button taps to the subclass's UpgradeRequest and
 * keeps the button in step with the wallet. currentUpgradePrice links the two: ShowPrice and
 * ShowMax record it, and OnMoneyChanged checks it again without asking the subclass for a new
 * price.
 */
#include "game/ui/cards/UpgradeCardNew.h"

#include "engine/core/Fields.h"
#include "game/configs/UpgradeConfig.h"
#include "game/core/Mediator.h"
#include "game/managers/PurchasesManager.h"
#include "game/ui/cards/UpgradeButton.h"

namespace Kestrova {

void UpgradeCardNew::Fields(engine::Archive& a) {
    a("upgradeConfig", upgradeConfig);
    a("upgradeButton", upgradeButton);
}

void UpgradeCardNew::Setup() {
    Mediator* mediator = Mediator::Instance();
    purchasesManager = mediator ? mediator->Get<PurchasesManager>() : nullptr;
    if (UpgradeButton* button = upgradeButton.Get()) button->Setup([this] { UpgradeRequest(); });
    // The wallet has to be known before this first refresh, because ShowPrice asks it whether the
    // price is covered.
    RefreshUpgradeData();
    if (purchasesManager) moneySubscription = purchasesManager->OnMoneyAmountChanged.SubscribeScoped([this] { OnMoneyChanged(); });
}

void UpgradeCardNew::SwitchLockState(bool isAvailable) {
    if (UpgradeButton* button = upgradeButton.Get()) button->SwitchLockState(isAvailable);
}

void UpgradeCardNew::ShowPrice(int price) {
    currentUpgradePrice = price;
    UpgradeButton* button = upgradeButton.Get();
    if (!button) return;
    button->SetPrice(price);
    // Without a wallet only a free price counts as covered.
    button->UpdateAvailableView(purchasesManager ? purchasesManager->HasAvailableMoney(price) : price <= 0);
}

void UpgradeCardNew::ShowMax() {
    // kNoPrice is the lowest int, so the above-zero test in OnMoneyChanged skips a finished card
    // and its MAX look is not painted over.
    currentUpgradePrice = kNoPrice;
    if (UpgradeButton* button = upgradeButton.Get()) button->SetMax();
}

// A free or finished card keeps its look whatever the wallet does.
void UpgradeCardNew::OnMoneyChanged() {
    UpgradeButton* button = upgradeButton.Get();
    if (button && purchasesManager && currentUpgradePrice > 0)
        button->UpdateAvailableView(purchasesManager->HasAvailableMoney(currentUpgradePrice));
}

} // namespace Kestrova
