/*
 * Holds the state of one price button: an interactable flag, a look made of a sprite and a text
 * colour, and the stored action. The owning card sets these, and Click reads the flag at the
 * moment of the tap. Price text and look are set separately, so leaving the MAX state takes both
 * SetPrice and UpdateAvailableView.
 */
#include "game/ui/cards/UpgradeButton.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/routines/TweenSystem.h"
#include "engine/routines/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/productions/purchases/PurchaseZone.h"
#include "game/tools/extensions/IntExtensions.h"

namespace Kestrova {

void UpgradeButton::Fields(engine::Archive& a) {
    a("button", button);
    a("backgroundImage", backgroundImage);
    a("defaultBackgroundSprite", defaultBackgroundSprite);
    a("inactiveBackgroundSprite", inactiveBackgroundSprite);
    a("maxBackgroundSprite", maxBackgroundSprite);
    a("priceText", priceText);
    a("defaultPriceColor", defaultPriceColor);
    a("notAvailablePriceColor", notAvailablePriceColor);
}

void UpgradeButton::Setup(std::function<void()> action) {
    clickAction = std::move(action);
    // The handler captures this, which is why OnDestroy drops the subscription.
    if (button) clickSubscription = button->onClick.SubscribeScoped([this] { Click(); });
}

void UpgradeButton::SetPrice(int price) {
    if (!priceText) return;
    // Zero and negative prices both read as free and carry no coin sprite.
    priceText->SetText(price <= 0 ? std::string(kFreeText) : std::string(PurchaseZone::kPriceSpriteTag) + IntExtensions::FormatAsShortView(price));
}

void UpgradeButton::UpdateAvailableView(bool isAvailable) {
    isInteractable = isAvailable;
    ShowLook(isAvailable ? defaultBackgroundSprite : inactiveBackgroundSprite, isAvailable ? defaultPriceColor : notAvailablePriceColor);
}

void UpgradeButton::SetMax() {
    isInteractable = false;
    ShowLook(maxBackgroundSprite, defaultPriceColor);
    if (priceText) priceText->SetText(kMaxText);
}

void UpgradeButton::SwitchLockState(bool isAvailable) {
    isInteractable = isAvailable;
    if (backgroundImage) backgroundImage->SetSprite(inactiveBackgroundSprite);
}

void UpgradeButton::ShowLook(const std::string& sprite, const engine::Vec4& priceColor) {
    if (backgroundImage) backgroundImage->SetSprite(sprite);
    if (priceText) priceText->color = priceColor;
}

// A button that cannot buy still answers the tap, with a weaker punch.
void UpgradeButton::Click() {
    engine::Transform& transform = GetTransform();
    engine::Tweens& tweens = engine::TweensOf(transform);
    // Quick taps overlap: finishing the running punch first lets the next one start from the
    // settled scale instead of a half-shrunk one.
    tweens.CompleteAll(&transform);
    const int vibrato = isInteractable ? 3 : 1;
    const float elasticity = isInteractable ? 0.3f : 0.1f;
    tweens.PunchScale(transform, engine::Vec3(-0.1f), 0.15f, vibrato, elasticity);
    // The action comes last because it may refresh the card and change isInteractable, which has
    // already chosen the strength of this punch.
    if (isInteractable && clickAction) clickAction();
}

} // namespace Kestrova
