#pragma once
// The offer that hires a cashbox's cashier. It shows once its cashbox is bought; bought, it
// hires a cashier from the workers manager and sets it working at the cashbox. A restored
// purchase hires the cashier again at every start. Set up after its cashbox.
#include "game/productions/shopfloor/CashboxOffer.h"

namespace Kestrova {

class CashierActivator : public CashboxOffer {
public:
    void Setup();

protected:
    engine::Task<> ActivateLogic() override;
    void ActivateImmediateLogic() override;
    void ShowOffer() override;
};

} // namespace Kestrova
