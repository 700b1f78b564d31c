#pragma once
// Debug cheat: each click adds moneyAmount coins to the wallet. The label's authored text is
// a format with the amount as {0} ("+{0}" shows "+100").
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Text;
}

namespace Kestrova {

class CheatMoneyButton : public engine::Component {
public:
    int moneyAmount = 100;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> buttonText;

    void Awake() override;
    void Fields(engine::Archive& a) override;

private:
    void AddMoney() const;

    engine::Subscription clicked;
};

} // namespace Kestrova
