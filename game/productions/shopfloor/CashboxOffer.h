#pragma once
// An offer sold beside a cashbox: hiring its cashier or raising the cashier's speed. Its
// progress is kept in the player record under the cashbox's object name, "_" and its own
// object name, and it stays hidden until its cashbox is ready for it.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/productions/purchases/PurchaseObjectBase.h"

namespace Kestrova {

class Cashbox;

class CashboxOffer : public PurchaseObjectBase {
public:
    Kestrova::Cashbox* Cashbox() const { return cashbox.Get(); }

    void Fields(engine::Archive& a) override;

protected:
    std::string GetId() const override;
    // Shows the offer now when `ready`; otherwise hides it until `becameReady` is raised.
    void ShowWhenReady(bool ready, engine::Event<>& becameReady);
    virtual void ShowOffer() = 0;

    engine::Ref<Kestrova::Cashbox> cashbox;

private:
    void OnBecameReady();

    engine::Subscription readiness;
};

} // namespace Kestrova
