#pragma once
// A debug label with the frame rate, refreshed every hudRefreshRate seconds of unscaled
// time and coloured by the first threshold, in order, that is not below the rate.
// A UI text on the same object (taken at creation) shows it; without one the text and
// colour are only kept here. A frame of no duration (the first) is not measured.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

class FPSCounter : public engine::Component {
public:
    float hudRefreshRate = 1.0f;
    // Frame-rate threshold and colour, in order.
    std::vector<std::pair<int, engine::Vec4>> textColorByFps{
        {20, {1.0f, 0.0f, 0.0f, 1.0f}},
        {40, {1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f}},
        {60, {0.0f, 1.0f, 0.0f, 1.0f}},
        {120, {0.0f, 1.0f, 0.0f, 1.0f}},
    };

    void Awake() override;
    void Update() override;
    void Fields(engine::Archive& a) override;

    // The colour for a frame rate: the first entry whose threshold is not below it, else white.
    engine::Vec4 ColorForFps(int fps) const;

    const std::string& Text() const { return text_; }
    const engine::Vec4& TextColor() const { return color_; }

private:
    engine::Ref<engine::Text> fpsText;
    float nextRefreshTime_ = 0.0f;
    std::string text_;
    engine::Vec4 color_{1.0f};
};
