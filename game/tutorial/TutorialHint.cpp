/*
 * Writes hint text into a linked label; without one, the text that could not be shown is logged
 * with the object's name, and reading gives an empty string.
 */
#include "game/tutorial/TutorialHint.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"

namespace Kestrova {

void TutorialHint::SetText(const std::string& hintText) {
    if (!text) {
        engine::Log::Error("TutorialHint {}: no text label to show '{}'", GetGameObject().Name(), hintText);
        return;
    }
    text->SetText(hintText);
}

std::string TutorialHint::CurrentText() const { return text ? text->text : std::string(); }

void TutorialHint::Fields(engine::Archive& a) { a("text", text); }

} // namespace Kestrova
