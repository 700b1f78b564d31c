/*
 * Turns a screen size into the canvas's scale and root rectangle, and keeps the canvas registered
 * with the world's UiSystem while it is enabled. RootRect divides the screen by ScaleFactorFor, so
 * the two agree only when given the same screen size.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

float Canvas::ScaleFactorFor(Vec2 screenSize) const {
    if (IsWorldSpace()) return 1.f;
    if (scaleMode == CanvasScaleMode::ConstantPixelSize) return scaleFactor > 0.f ? scaleFactor : 1.f;
    // Sizes of zero or less would break the division or the logarithm, so they fall back to scale
    // 1.
    if (referenceResolution.x <= 0.f || referenceResolution.y <= 0.f || screenSize.x <= 0.f || screenSize.y <= 0.f) return 1.f;
    // Mixing in log space keeps a screen twice as wide and half as tall at scale 1 for a 0.5 match.
    const float logWidth = std::log2(screenSize.x / referenceResolution.x);
    const float logHeight = std::log2(screenSize.y / referenceResolution.y);
    // With reference 1080x1920 and match 0.5, a 2160x1920 screen gives logarithms 1 and 0, mixed
    // to 0.5, so the scale is about 1.41.
    return std::exp2(math::Lerp(logWidth, logHeight, matchWidthOrHeight));
}

UiRect Canvas::RootRect(Vec2 screenSize) const {
    if (IsWorldSpace()) {
        const auto* rect = GetComponent<RectTransform>();
        return {Vec2(0.f), rect ? rect->sizeDelta : Vec2(100.f)};
    }
    return {Vec2(0.f), screenSize / ScaleFactorFor(screenSize)};
}

bool Canvas::IsRootCanvas() const {
    const Transform* parent = GetTransform().Parent();
    return !parent || !parent->GetGameObject().GetComponentInParent<Canvas>(true);
}

Camera* Canvas::EventCamera() const {
    if (Camera* c = worldCamera.Get()) return c;
    return Camera::Main(GetWorld());
}

void Canvas::OnEnable() {
    UiSystem& ui = UiSystem::Of(GetWorld());
    // Asked for at each enable, so the number follows the latest enable, not the creation of the
    // canvas.
    enableOrder_ = ui.NextEnableOrder();
    ui.Add(*this);
}

void Canvas::OnDisable() {
    // The system is looked up and may be absent, in which case there is no registration to remove.
    if (auto* ui = GetWorld().GetSystem<UiSystem>()) ui->Remove(*this);
}

void Canvas::Fields(Archive& a) {
    a("renderMode", renderMode);
    a("scaleMode", scaleMode);
    a("referenceResolution", referenceResolution);
    a("matchWidthOrHeight", matchWidthOrHeight);
    a("scaleFactor", scaleFactor);
    a("sortingOrder", sortingOrder);
    a("worldCamera", worldCamera);
}

} // namespace engine
