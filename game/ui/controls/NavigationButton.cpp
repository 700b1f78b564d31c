#include "game/ui/controls/NavigationButton.h"

#include "engine/core/Fields.h"
#include "engine/ui/Button.h"

namespace Kestrova {

std::function<void()>& NavigationButton::FocusOnCurrentTargets() {
    static std::function<void()> action;
    return action;
}

void NavigationButton::Fields(engine::Archive& a) { a("button", button); }

void NavigationButton::Setup() {
    if (!button) return;
    clicked = button->onClick.SubscribeScoped([] {
        if (const auto& focus = FocusOnCurrentTargets()) focus();
    });
}

} // namespace Kestrova
