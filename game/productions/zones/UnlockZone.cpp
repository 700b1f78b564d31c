/*
 * Carries a hold-to-unlock zone from its appearance to its unlocking. Setup stores the owner's
 * action, hides the zone and starts Appear, which grows it in. SetProgress and UnMarkInteract
 * share the fill image, the one setting it directly and the other draining it with a tween, while
 * Unlock runs the stored action once per Setup.
 */
#include "game/productions/zones/UnlockZone.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/routines/TweenSystem.h"
#include "engine/routines/Waits.h"
#include "engine/ui/Image.h"
#include "game/core/Mediator.h"
#include "game/mining/shop/ShopController.h"

namespace Kestrova {

void UnlockZone::Setup(std::function<void()> action) {
    unlockAction = std::move(action);
    isUnlocked = false;
    // A zero scale means not captured yet; a later Setup keeps the first captured value rather
    // than one taken in the middle of a pulse.
    if (interactZoneViewDefaultScale == engine::Vec3(0.f))
        interactZoneViewDefaultScale = zoneView ? zoneView->LocalScale() : engine::Vec3(1.f);
    if (fillImage) fillImage->SetFillAmount(0.f);
    // Appear grows the zone to 1 from this zero scale, so it stays invisible during the focus
    // wait.
    GetTransform().SetLocalScale(engine::Vec3(0.f));
    Appear().Forget(*this);
}

engine::Task<> UnlockZone::Appear() {
    if (!isLockCameraFocus) {
        Mediator* mediator = Mediator::Instance();
        if (auto* shop = mediator ? mediator->Get<ShopController>() : nullptr) shop->QueueFocusShot(GetTransform());
        co_await engine::Delay(kFocusWaitMilliseconds);
    }
    engine::TweensOf(GetTransform()).Scale(GetTransform(), 1.f, kAppearDuration);
}

// A drain still running from the last visit gives way to the new hold.
void UnlockZone::SetProgress(float progress) {
    if (!fillImage) return;
    engine::TweensOf(GetTransform()).KillAll(fillImage.Get());
    fillImage->SetFillAmount(progress);
}

void UnlockZone::Unlock() {
    if (isUnlocked) return;
    // Set before the action runs, so a call to Unlock from inside the action or a listener returns
    // at once.
    isUnlocked = true;
    if (unlockAction) unlockAction();
    OnUnlocked.Invoke();
}

void UnlockZone::UnMarkInteract() {
    // The shared pulse stops the marking's growth where it stands and settles it back.
    IInteractable::UnMarkInteract();
    // An empty fill needs no drain, so no tween is started for it.
    if (fillImage && fillImage->fillAmount > 0.f)
        engine::TweensOf(GetTransform()).FillAmount(*fillImage, 0.f, kPulseDuration).SetLink(GetGameObject());
}

engine::GameObject* UnlockZone::InteractZoneView() const { return zoneView ? &zoneView->GetGameObject() : nullptr; }

void UnlockZone::Fields(engine::Archive& a) {
    a("targetInteractTime", targetInteractTime, engine::AtLeast(0.f));
    a("zoneView", zoneView);
    a("fillImage", fillImage);
    a("isLockCameraFocus", isLockCameraFocus);
}

} // namespace Kestrova
