/*
 * Writes the amount into the label once, in Awake, and pays moneyAmount into the registered
 * PurchasesManager on each click. A later change of moneyAmount alters the payout but not the
 * label.
 */
#include "game/ui/cheats/CheatMoneyButton.h"

#include <string>

#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Mediator.h"
#include "game/managers/PurchasesManager.h"

namespace Kestrova {
namespace {

// Every "{0}" of the format becomes the amount; the rest stays as written.
std::string FormatAmount(std::string format, int amount) {
    const std::string placeholder = "{0}";
    const std::string value = std::to_string(amount);
    // The search resumes behind the inserted number, so inserted text is not scanned again: with
    // 100, "{0}/{0}" first becomes "100/{0}", and the next search starts at index 3.
    for (std::size_t at = format.find(placeholder); at != std::string::npos; at = format.find(placeholder, at + value.size()))
        format.replace(at, placeholder.size(), value);
    return format;
}

} // namespace

void CheatMoneyButton::Fields(engine::Archive& a) {
    a("moneyAmount", moneyAmount);
    a("button", button);
    a("buttonText", buttonText);
}

void CheatMoneyButton::Awake() {
    if (buttonText) buttonText->SetText(FormatAmount(buttonText->text, moneyAmount));
    if (button) clicked = button->onClick.SubscribeScoped([this] { AddMoney(); });
}

void CheatMoneyButton::AddMoney() const {
    Mediator* mediator = Mediator::Instance();
    if (PurchasesManager* wallet = mediator ? mediator->Get<PurchasesManager>() : nullptr) wallet->AddMoney(moneyAmount);
}

} // namespace Kestrova
