#pragma once
// The plainest thing to buy: a yard object whose bought look punches in when the purchase
// completes (a fence, a lamp, a stall) and that does nothing else. The shop controller
// sets it up with the other yard objects.
#include "game/mining/shop/IShopObject.h"
#include "game/productions/purchases/PurchaseObjectBase.h"

namespace Kestrova {

class PurchasableProp : public PurchaseObjectBase, public IShopObject {
public:
    void Setup() override { SetupPurchaseState(); }

protected:
    engine::Task<> ActivateLogic() override;
    void ActivateImmediateLogic() override {}
};

} // namespace Kestrova
