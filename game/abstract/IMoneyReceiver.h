#pragma once
// A receiver of payments (a purchase zone). The payer checks CanReceiveMoneyAmount before
// each coin, debits the wallet and calls AddMoney at the throw, and ApplyAddMoney when the
// coin lands; completion is tested on landing.
#include "engine/core/Math.h"
#include "game/abstract/IInteractable.h"

namespace Kestrova {

class IMoneyReceiver : public virtual IInteractable {
public:
    // 1: a coin of that value was thrown: count it against the remaining amount at once.
    virtual void AddMoney(int moneyAmount) = 0;
    // 2: the coin landed: update the view and check for completion.
    virtual void ApplyAddMoney(int moneyAmount) = 0;
    // 3: world position the coins fly to.
    virtual engine::Vec3 GetReceivePosition() = 0;
    // 4: coins still wanted, coins in flight already deducted.
    virtual int GetRemainingMoneyAmount() = 0;
    // 5: whether a coin of that value may still be thrown.
    virtual bool CanReceiveMoneyAmount(int moneyAmount) = 0;
};

} // namespace Kestrova
