/*
 * Setup looks up the purchases manager through the mediator, and from then on the label is written
 * by Show, first directly and later from the money event.
 */
#include "game/ui/controls/MoneyWallet.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/core/Mediator.h"
#include "game/managers/PurchasesManager.h"
#include "game/tools/extensions/IntExtensions.h"

namespace Kestrova {

void MoneyWallet::Fields(engine::Archive& a) { a("amountText", amountText); }

void MoneyWallet::Setup() {
    Mediator* mediator = Mediator::Instance();
    purchasesManager = mediator ? mediator->Get<PurchasesManager>() : nullptr;
    if (!purchasesManager) {
        engine::Log::Error("MoneyWallet: no PurchasesManager to show");
        return;
    }
    Show();
    // The first Show above fills the label without waiting for a change. The lambda holds this, so
    // the subscription is kept in a member and ends with the component.
    moneyChanged = purchasesManager->OnMoneyAmountChanged.SubscribeScoped([this] { Show(); });
}

void MoneyWallet::Show() {
    if (amountText && purchasesManager) amountText->SetText(IntExtensions::FormatAsShortView(purchasesManager->GetMoneyAmount()));
}

} // namespace Kestrova
