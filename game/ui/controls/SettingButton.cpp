/*
 * Connects a click to the owner's action and shows the state it is told.
 */
#include "game/ui/controls/SettingButton.h"

#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Kestrova {

void SettingButton::Fields(engine::Archive& a) {
    a("button", button);
    a("icon", icon);
    a("activeSprite", activeSprite);
    a("inactiveSprite", inactiveSprite);
}

void SettingButton::Setup(std::function<void()> clickAction) {
    if (button) clicked = button->onClick.SubscribeScoped(std::move(clickAction));
}

// A click does not call this by itself; the owner must report the new state for the icon to
// change.
void SettingButton::SetState(bool isActive) {
    if (icon) icon->SetSprite(isActive ? activeSprite : inactiveSprite);
}

} // namespace Kestrova
