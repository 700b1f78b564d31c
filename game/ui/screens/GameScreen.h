#pragma once
// The screen that stays for the whole game: the wallet display, the navigation button and
// the settings button, which opens the settings screen.
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/ui/screens/ScreenBase.h"

namespace engine {
class Button;
}

namespace Kestrova {

class MoneyWallet;
class NavigationButton;

class GameScreen : public ScreenBase {
public:
    engine::Ref<MoneyWallet> moneyWallet;
    engine::Ref<NavigationButton> navigationButton;
    engine::Ref<engine::Button> settingsButton;

    void Setup() override;
    void Close() override {}
    void Fields(engine::Archive& a) override;

private:
    void OpenSettings();

    engine::Subscription settingsClicked;
};

} // namespace Kestrova
