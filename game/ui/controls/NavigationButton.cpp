/*
 * Setup looks up both possible target keepers and ties the click to FocusOnCurrentTargets, which
 * picks between them at the moment of the click.
 */
#include "game/ui/controls/NavigationButton.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/core/Mediator.h"
#include "game/managers/shop/ShopManager.h"
#include "game/mining/shop/ShopController.h"

namespace Kestrova {

void NavigationButton::Fields(engine::Archive& a) { a("button", button); }

void NavigationButton::Setup() {
    Mediator* mediator = Mediator::Instance();
    shopManager = mediator ? mediator->Get<ShopManager>() : nullptr;
    shopController = mediator ? mediator->Get<ShopController>() : nullptr;
    // One of the two is enough, so the warning comes only when both are missing; the button is
    // still wired then.
    if (!shopManager && !shopController) engine::Log::Warning("NavigationButton: no ShopManager; the button shows nothing");
    if (!button) return;
    clicked = button->onClick.SubscribeScoped([this] { FocusOnCurrentTargets(); });
}

void NavigationButton::FocusOnCurrentTargets() {
    // The shop manager wins when both exist; the controller is asked only when there is no
    // manager.
    if (ShopManager* shop = shopManager.Get()) shop->FocusOnCurrentTargets();
    else if (ShopController* controller = shopController.Get()) controller->FocusOnCurrentTargets();
}

} // namespace Kestrova
