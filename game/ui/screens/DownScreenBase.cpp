/*
 * Animates the height of the content rectangle for opening and closing, and raises the matching
 * event when the animation ends. With no rectangle assigned, both steps finish at once but still
 * set the flag and raise the event.
 */
#include "game/ui/screens/DownScreenBase.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/routines/TweenSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace Kestrova {

void DownScreenBase::Fields(engine::Archive& a) {
    a("closeButton", closeButton);
    a("screenContentRect", screenContentRect);
}

void DownScreenBase::Awake() { GetGameObject().SetActive(false); }

void DownScreenBase::Setup() {
    if (closeButton) closeClicked = closeButton->onClick.SubscribeScoped([this] { Close(); });
    // Awake switched the object off, so it is switched on here before the opening starts.
    GetGameObject().SetActive(true);
    engine::RectTransform* content = screenContentRect.Get();
    if (!content) {
        isActive = true;
        OnOpened.Invoke();
        return;
    }
    // The size laid out in the scene is the tween's goal and must be read before the height is
    // zeroed: {600, 400} becomes {600, 0} and grows back to {600, 400}.
    const engine::Vec2 size = content->sizeDelta;
    content->sizeDelta = {size.x, 0.f};
    engine::TweensOf(*this).RectSize(*content, size, kOpenSeconds).SetLink(GetGameObject()).OnComplete([this] {
        isActive = true;
        OnOpened.Invoke();
    });
}

void DownScreenBase::Close() {
    const auto closed = [this] {
        isActive = false;
        OnClosed.Invoke();
        GetScene().Destroy(GetGameObject());
    };
    engine::RectTransform* content = screenContentRect.Get();
    if (!content) return closed();
    engine::TweensOf(*this).RectSize(*content, {content->sizeDelta.x, 0.f}, kCloseSeconds).SetLink(GetGameObject()).OnComplete(closed);
}

} // namespace Kestrova
