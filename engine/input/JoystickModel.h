#pragma once
// The on-screen stick without any drawing: a touch that goes down inside the stick's area
// places the base there (a floating stick) or uses the fixed centre; dragging moves the
// handle up to `radius` pixels away, and the direction is the handle's offset over the
// radius (x to the right, y up the screen, length at most 1). Lifting the touch, dropping
// it, or disabling the stick returns the direction to zero.
#include <optional>

#include "engine/core/Math.h"

namespace engine {

struct JoystickSettings {
    float radius = 120.f;       // handle range in pixels
    float deadZone = 0.f;       // share of the radius within which the direction is zero
    bool floating = true;       // the base appears where the touch goes down
    Vec2 fixedCenter{0.f, 0.f}; // the base of a fixed stick
    // Touches that start outside this screen rectangle (pixels, min and max corners) are
    // not the stick's; an empty rectangle means the whole screen.
    Vec2 areaMin{0.f, 0.f};
    Vec2 areaMax{0.f, 0.f};
};

class JoystickModel {
public:
    JoystickModel() = default;
    explicit JoystickModel(const JoystickSettings& settings) : settings_(settings) {}

    const JoystickSettings& Settings() const { return settings_; }
    void SetSettings(const JoystickSettings& settings) { settings_ = settings; }

    // Returns true when the stick takes the touch (enabled, no touch yet, inside its area).
    bool PointerDown(int pointerId, Vec2 position);
    void PointerMove(int pointerId, Vec2 position);
    void PointerUp(int pointerId);
    // Lets go of the current touch as if it were lifted; that touch moves nothing any more.
    void DropTouch();

    // A disabled stick drops its touch and takes no new one.
    void SetEnabled(bool enabled);
    bool Enabled() const { return enabled_; }

    bool HasTouch() const { return touch_.has_value(); }
    Vec2 Direction() const { return direction_; }
    // For drawing: where the base and the handle are (the base also without a touch).
    Vec2 BasePosition() const { return base_; }
    Vec2 HandlePosition() const { return base_ + Vec2(direction_.x, -direction_.y) * settings_.radius; }

private:
    bool InArea(Vec2 position) const;
    void UpdateDirection(Vec2 position);

    JoystickSettings settings_;
    bool enabled_ = true;
    std::optional<int> touch_;
    Vec2 base_{0.f, 0.f};
    Vec2 direction_{0.f, 0.f};
};

} // namespace engine
