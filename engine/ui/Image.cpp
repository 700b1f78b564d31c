/*
 * Computes which part of a rectangle a fill leaves visible, and finds the sprite's index through a
 * cache held in the image itself.
 */
#include "engine/ui/Image.h"

#include "engine/ui/SpriteTable.h"

namespace engine {

UiRect Image::LinearFillRect(const UiRect& rect, FillMethod method, FillOrigin origin, float amount) {
    const float t = math::Clamp01(amount);
    UiRect visible = rect;
    // Radial360 matches neither branch, so its rectangle comes back whole.
    if (method == FillMethod::Horizontal) {
        visible.size.x = rect.size.x * t;
        // A rectangle 200 wide starting at x 10, filled 0.25 from the right, keeps x 160 to 210.
        if (origin == FillOrigin::Right) visible.min.x = rect.Max().x - visible.size.x;
    } else if (method == FillMethod::Vertical) {
        visible.size.y = rect.size.y * t;
        // y grows downwards: filling from the bottom keeps the lower part.
        if (origin != FillOrigin::Top) visible.min.y = rect.Max().y - visible.size.y;
    }
    return visible;
}

float Image::RadialStartAngle(FillOrigin origin) {
    switch (origin) {
    case FillOrigin::Right: return 0.f;
    case FillOrigin::Top: return -90.f;
    case FillOrigin::Left: return 180.f;
    case FillOrigin::Bottom: break;
    }
    return 90.f;
}

int Image::SpriteIndex(const SpriteTable& table) const {
    // The name catches a changed sprite field; the version catches a later change to the table,
    // such as the arrival of a sprite that was cached as -1.
    if (cachedVersion_ != table.Version() || cachedName_ != sprite) {
        cachedName_ = sprite;
        cachedVersion_ = table.Version();
        cachedIndex_ = table.Find(sprite);
    }
    return cachedIndex_;
}

void Image::Fields(Archive& a) {
    GraphicFields(a);
    a("sprite", sprite);
    a("type", type);
    a("fillMethod", fillMethod);
    a("fillOrigin", fillOrigin);
    a("fillAmount", fillAmount);
    a("fillClockwise", fillClockwise);
    a("preserveAspect", preserveAspect);
}

} // namespace engine
