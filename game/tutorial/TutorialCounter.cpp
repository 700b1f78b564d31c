/*
 * Formats progress into a linked label and does nothing when there is no label.
 */
#include "game/tutorial/TutorialCounter.h"

#include <string>

#include "engine/core/Fields.h"
#include "engine/ui/Text.h"

namespace Kestrova {

// Amounts are not clamped: 3 of 10 shows "3/10", and 12 shows "12/10".
void TutorialCounter::SetProgress(int currentAmount, int targetAmount) {
    if (counterText) counterText->SetText(std::to_string(currentAmount) + "/" + std::to_string(targetAmount));
}

std::string TutorialCounter::CurrentText() const { return counterText ? counterText->text : std::string(); }

void TutorialCounter::Fields(engine::Archive& a) { a("counterText", counterText); }

} // namespace Kestrova
