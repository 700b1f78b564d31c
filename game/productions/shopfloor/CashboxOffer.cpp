/*
 * Shows an offer at once when its cashbox is ready, or hides it until a single event says so.
 */
#include "game/productions/shopfloor/CashboxOffer.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "game/productions/shopfloor/Cashbox.h"

namespace Kestrova {

// With no cashbox the id starts at the underscore.
std::string CashboxOffer::GetId() const {
    return (cashbox ? cashbox->GetGameObject().Name() : std::string()) + "_" + GetGameObject().Name();
}

void CashboxOffer::ShowWhenReady(bool ready, engine::Event<>& becameReady) {
    if (ready) {
        ShowOffer();
        return;
    }
    GetGameObject().SetActive(false);
    readiness = becameReady.SubscribeScoped([this] { OnBecameReady(); });
}

void CashboxOffer::OnBecameReady() {
    // Unsubscribed first, so a later raise cannot show the offer twice.
    readiness.Reset();
    GetGameObject().SetActive(true);
    ShowOffer();
}

void CashboxOffer::Fields(engine::Archive& a) {
    PurchaseObjectBase::Fields(a);
    a("cashbox", cashbox);
}

} // namespace Kestrova
