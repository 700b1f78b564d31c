#include "game/ui/controls/NavigationButton.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/core/Mediator.h"
#include "game/mining/shop/ShopController.h"

namespace Kestrova {

void NavigationButton::Fields(engine::Archive& a) { a("button", button); }

void NavigationButton::Setup() {
    Mediator* mediator = Mediator::Instance();
    shopController = mediator ? mediator->Get<ShopController>() : nullptr;
    if (!shopController) engine::Log::Warning("NavigationButton: no ShopController; the button shows nothing");
    if (!button) return;
    clicked = button->onClick.SubscribeScoped([this] {
        if (ShopController* shop = shopController.Get()) shop->FocusOnCurrentTargets();
    });
}

} // namespace Kestrova
