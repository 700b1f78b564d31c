/*
 * Keeps a value inside its range and shows it by moving the anchors of the fill and handle
 * rectangles. Both setters go through Sanitize and then ApplyToRects; only SetValue stops early on
 * an unchanged value and raises the event.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

float Slider::Sanitize(float v) const {
    // minValue may lie above maxValue, but std::clamp needs its bounds in order.
    const float low = std::min(minValue, maxValue);
    const float high = std::max(minValue, maxValue);
    v = std::clamp(v, low, high);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float newValue) {
    const float v = Sanitize(newValue);
    if (v == value) return;
    value = v;
    ApplyToRects();
    // Raised last, so handlers see the new value and the anchors already moved.
    onValueChanged.Invoke(value);
}

void Slider::SetValueWithoutNotify(float newValue) {
    value = Sanitize(newValue);
    ApplyToRects();
}

float Slider::NormalizedValue() const {
    if (maxValue == minValue) return 0.f;
    // value is a public field that can be set directly, so it is sanitized again. With minValue 10
    // and maxValue 0, a value of 2 gives -8 / -10 = 0.8, measured from minValue.
    return math::Clamp01((Sanitize(value) - minValue) / (maxValue - minValue));
}

void Slider::ApplyToRects() const {
    const float t = NormalizedValue();
    const bool reversed = direction == SliderDirection::RightToLeft || direction == SliderDirection::BottomToTop;
    const bool vertical = direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
    const int axis = vertical ? 1 : 0;
    // The fill starts at the "from" edge of the parent; with y down, bottom-to-top starts at 1.
    const float along = reversed ? 1.f - t : t;
    if (RectTransform* fill = fillRect.Get()) {
        fill->anchorMin = Vec2(0.f);
        fill->anchorMax = Vec2(1.f);
        // At 0.3, LeftToRight fills x from 0 to 0.3, while BottomToTop has along at 0.7 and fills
        // y from 0.7 to 1.
        fill->anchorMin[axis] = reversed ? along : 0.f;
        fill->anchorMax[axis] = reversed ? 1.f : along;
    }
    if (RectTransform* handle = handleRect.Get()) {
        handle->anchorMin = Vec2(0.f);
        handle->anchorMax = Vec2(1.f);
        // Equal anchors pin the handle to one point on this axis; on the other it stays stretched
        // across the parent.
        handle->anchorMin[axis] = handle->anchorMax[axis] = along;
    }
}

void Slider::Fields(Archive& a) {
    a("value", value);
    a("minValue", minValue);
    a("maxValue", maxValue);
    a("wholeNumbers", wholeNumbers);
    a("direction", direction);
    a("fillRect", fillRect);
    a("handleRect", handleRect);
    a("interactable", interactable);
}

} // namespace engine
