/*
 * Inverts the active flag of two objects on each click, the main canvas and the cheat panel. Each
 * flips from its own current state, so they move together as long as they start alike.
 */
#include "game/ui/cheats/CheatBlurUiButton.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/core/Mediator.h"
#include "game/ui/MainCanvas.h"

namespace Kestrova {

void CheatBlurUiButton::Fields(engine::Archive& a) {
    a("button", button);
    a("cheatContent", cheatContent);
}

void CheatBlurUiButton::Awake() {
    if (button) clicked = button->onClick.SubscribeScoped([this] { Flip(); });
}

void CheatBlurUiButton::Flip() {
    Mediator* mediator = Mediator::Instance();
    if (MainCanvas* canvas = mediator ? mediator->Get<MainCanvas>() : nullptr) {
        engine::GameObject& object = canvas->GetGameObject();
        object.SetActive(!object.ActiveSelf());
    }
    // The panel flips even when no canvas is registered.
    if (cheatContent) {
        engine::GameObject& panel = cheatContent->GetGameObject();
        panel.SetActive(!panel.ActiveSelf());
    }
}

} // namespace Kestrova
