/*
 * Shows the frame rate on a text label, taken from the length of a single frame at each refresh
 * and not averaged over the interval.
 */
#include "game/tools/FPSCounter.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

void FPSCounter::Fields(engine::Archive& a) { a("hudRefreshRate", hudRefreshRate); }

engine::Vec4 FPSCounter::ColorForFps(int fps) const {
    // The first match wins, so thresholds must ascend: 45 passes over 20 and 40 and takes the
    // colour of 60.
    for (const auto& [threshold, color] : textColorByFps)
        if (threshold >= fps) return color;
    return engine::Vec4{1.0f};
}

void FPSCounter::Awake() { fpsText = GetComponent<engine::Text>(); }

void FPSCounter::Update() {
    const engine::Time& time = GetTime();
    // The first frame has no duration to measure; a red "FPS: 0" at every start would be wrong.
    if (time.unscaledTime < nextRefreshTime_ || time.unscaledDeltaTime <= 0.0f) return;
    // The cast drops the fraction: a frame of 0.03 s shows 33.
    const int fps = static_cast<int>(1.0f / time.unscaledDeltaTime);
    text_ = "FPS: " + std::to_string(fps);
    color_ = ColorForFps(fps);
    nextRefreshTime_ = time.unscaledTime + hudRefreshRate;
    if (engine::Text* label = fpsText.Get()) {
        label->SetText(text_);
        label->color = color_;
    }
}
