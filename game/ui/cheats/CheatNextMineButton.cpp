/*
 * Forwards each click to the MinesController that the Mediator holds at that moment, asking for
 * the next mine level at once; without a controller the click does nothing.
 */
#include "game/ui/cheats/CheatNextMineButton.h"

#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "game/core/Mediator.h"
#include "game/mining/mines/MinesController.h"

namespace Kestrova {

void CheatNextMineButton::Fields(engine::Archive& a) { a("button", button); }

void CheatNextMineButton::Awake() {
    if (!button) return;
    clicked = button->onClick.SubscribeScoped([] {
        Mediator* mediator = Mediator::Instance();
        if (MinesController* mines = mediator ? mediator->Get<MinesController>() : nullptr) mines->ImmediateGoToNextMineLevel();
    });
}

} // namespace Kestrova
