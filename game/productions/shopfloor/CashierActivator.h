#pragma once
// The offer that hires a cashbox's cashier. It shows once its cashbox is bought; bought, it
// hires a cashier from the workers manager and sets it working at the cashbox. A restored
// purchase hires the cashier again at every start. Set up after its cashbox.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/productions/purchases/PurchaseObjectBase.h"

namespace Kestrova {

class Cashbox;

class CashierActivator : public PurchaseObjectBase {
public:
    void Setup();
    Kestrova::Cashbox* Cashbox() const { return cashbox.Get(); }

    void Fields(engine::Archive& a) override;

protected:
    engine::Task<> ActivateLogic() override;
    void ActivateImmediateLogic() override;
    // The cashbox's object name, "_" and this object's name.
    std::string GetId() const override;

private:
    void OnCashboxActivated();

    engine::Ref<Kestrova::Cashbox> cashbox;
    engine::Subscription cashboxActivation;
};

} // namespace Kestrova
