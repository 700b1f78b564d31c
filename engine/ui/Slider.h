#pragma once
// A value between min and max shown by a fill rectangle and a handle: each layout pass
// sets the fill's anchors to cover the filled share of its parent and puts the handle's
// anchors at the value, along the direction.
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"

namespace engine {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

template <>
struct EnumNames<SliderDirection> {
    static constexpr std::pair<SliderDirection, const char*> table[] = {{SliderDirection::LeftToRight, "LeftToRight"},
                                                                        {SliderDirection::RightToLeft, "RightToLeft"},
                                                                        {SliderDirection::BottomToTop, "BottomToTop"},
                                                                        {SliderDirection::TopToBottom, "TopToBottom"}};
};

class Slider : public Component {
public:
    float value = 0.f;
    float minValue = 0.f;
    float maxValue = 1.f;
    bool wholeNumbers = false;
    SliderDirection direction = SliderDirection::LeftToRight;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    bool interactable = true;

    Event<float> onValueChanged;

    // Clamps (and rounds with wholeNumbers); raises onValueChanged when the value changed.
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    float NormalizedValue() const;
    void SetNormalizedValue(float t) { SetValue(minValue + (maxValue - minValue) * t); }
    // Moves the fill and handle anchors to the value (the layout pass does it too).
    void ApplyToRects() const;

    void Fields(Archive& a) override;

private:
    float Sanitize(float v) const;
};

} // namespace engine
