#pragma once
// The wallet display: the balance in the short number format, refreshed on every change
// of the wallet from the moment it is set up until it is destroyed.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

namespace Kestrova {

class PurchasesManager;

class MoneyWallet : public engine::Component {
public:
    engine::Ref<engine::Text> amountText;

    void Setup();
    void Fields(engine::Archive& a) override;

private:
    void Show();

    engine::Ref<PurchasesManager> purchasesManager;
    engine::Subscription moneyChanged;
};

} // namespace Kestrova
