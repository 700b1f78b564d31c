#pragma once
// A progress bar on a slider. The handle shows only strictly between 5% and 95%, so it never
// sits on a bar's empty or full end. Values go to the slider at once or as a linear tween.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Slider;
}

namespace Kestrova {

class ProgressBarSlider : public engine::Component {
public:
    static constexpr float kTweenDuration = 0.1f;

    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::GameObject> handleObject;

    void SetPercent(float value, bool isImmediate);
    void SetPercent(float value);
    void SetPercentSmooth(float value, float duration);
    void Fields(engine::Archive& a) override;

    static bool ShowsHandleAt(float value) { return value > 0.05f && value < 0.95f; }

private:
    void SetValueNow(float value);
    void TweenValue(float value, float duration);
    void ApplyHandleRule(float value);
};

} // namespace Kestrova
