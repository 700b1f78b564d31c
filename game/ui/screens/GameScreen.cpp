/*
 * Starts the wallet display and the navigation button from its own Setup and links the settings
 * button to the screens manager. Any of the three may be left unassigned and is then skipped.
 */
#include "game/ui/screens/GameScreen.h"

#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "game/core/Mediator.h"
#include "game/ui/ScreensManager.h"
#include "game/ui/controls/MoneyWallet.h"
#include "game/ui/controls/NavigationButton.h"
#include "game/ui/screens/SettingsScreen.h"

namespace Kestrova {

void GameScreen::Fields(engine::Archive& a) {
    a("moneyWallet", moneyWallet);
    a("navigationButton", navigationButton);
    a("settingsButton", settingsButton);
}

void GameScreen::Setup() {
    if (moneyWallet) moneyWallet->Setup();
    if (navigationButton) navigationButton->Setup();
    if (settingsButton) settingsClicked = settingsButton->onClick.SubscribeScoped([this] { OpenSettings(); });
}

// The mediator and the manager are looked up at each click, so nothing has to be ready at Setup;
// if either is missing, the click does nothing.
void GameScreen::OpenSettings() {
    Mediator* mediator = Mediator::Instance();
    if (ScreensManager* screens = mediator ? mediator->Get<ScreensManager>() : nullptr) screens->OpenScreen<SettingsScreen>();
}

} // namespace Kestrova
