/*
 * Sets the slider's value, at once or by a tween, and switches the handle by the requested value.
 * Both ways first stop the tweens that target the slider, so one writer at a time moves it.
 */
#include "game/ui/controls/ProgressBarSlider.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Ease.h"
#include "engine/routines/TweenSystem.h"
#include "engine/ui/Slider.h"

namespace Kestrova {

void ProgressBarSlider::Fields(engine::Archive& a) {
    a("slider", slider);
    a("handleObject", handleObject);
}

void ProgressBarSlider::SetPercent(float value, bool isImmediate) {
    // The rule gets the target, not the value on the way: going smoothly from 0.5 to 0.97 hides
    // the handle at the start of the slide.
    ApplyHandleRule(value);
    if (isImmediate) SetValueNow(value);
    else TweenValue(value, kTweenDuration);
}

void ProgressBarSlider::SetPercent(float value) {
    SetValueNow(value);
    ApplyHandleRule(value);
}

void ProgressBarSlider::SetPercentSmooth(float value, float duration) {
    TweenValue(value, duration);
    ApplyHandleRule(value);
}

// A new value replaces a tween still running, so a late tween step never overwrites it.
void ProgressBarSlider::SetValueNow(float value) {
    if (!slider) return;
    engine::TweensOf(*this).KillAll(slider.Get());
    slider->SetValue(value);
}

void ProgressBarSlider::TweenValue(float value, float duration) {
    if (!slider) return;
    engine::Tweens& tweens = engine::TweensOf(*this);
    tweens.KillAll(slider.Get());
    tweens.SliderValue(*slider, value, duration).SetEase(engine::Ease::Linear);
}

// Both limits are exclusive: 0.05 and 0.95 hide the handle, 0.5 shows it.
void ProgressBarSlider::ApplyHandleRule(float value) {
    if (handleObject) handleObject->SetActive(ShowsHandleAt(value));
}

} // namespace Kestrova
