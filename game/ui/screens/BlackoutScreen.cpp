/*
 * Runs both fades through FadeTo, which drives the alpha of one dark image. Appearing starts from
 * a clear image, while disappearing starts from whatever alpha is there and ends by destroying the
 * screen's object.
 */
#include "game/ui/screens/BlackoutScreen.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/routines/Ease.h"
#include "engine/routines/TweenSystem.h"
#include "engine/ui/Image.h"

namespace Kestrova {

void BlackoutScreen::Fields(engine::Archive& a) { a("darkImage", darkImage); }

float BlackoutScreen::Darkness() const { return darkImage ? darkImage->Alpha() : 0.f; }

engine::Tween BlackoutScreen::FadeTo(float alpha, float duration) {
    engine::Image* image = darkImage.Get();
    engine::Tweens& tweens = engine::TweensOf(*this);
    if (!image) {
        engine::Log::Error("BlackoutScreen '{}': no dark image to fade", GetGameObject().Name());
        // Stands in for the fade with a tween that changes nothing but has the same duration, so
        // callers still get a tween to await and to hang their completion on.
        return tweens.To<float>(*this, [] { return 0.f; }, [](const float&) {}, alpha, duration);
    }
    tweens.KillAll(image); // a new fade replaces the one running
    return tweens.Alpha(*image, alpha, duration).SetEase(engine::Ease::Linear).SetLink(*this);
}

engine::Tween BlackoutScreen::AppearanceAnimation(float duration, std::function<void()> onComplete) {
    // Without this reset the fade would start from the alpha the image already has.
    if (darkImage) darkImage->SetAlpha(0.f);
    engine::Tween fade = FadeTo(1.f, duration);
    if (onComplete) fade.OnComplete(std::move(onComplete));
    return fade;
}

engine::Tween BlackoutScreen::DisappearanceAnimation(float duration, std::function<void()> onComplete) {
    return FadeTo(0.f, duration).OnComplete([this, onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
        // Destroying comes last because the callback may still use the screen.
        GetScene().Destroy(GetGameObject());
    });
}

} // namespace Kestrova
