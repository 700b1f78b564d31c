#pragma once
// Touches for the interface, asked before the joystick: a touch that goes down on a
// screen-space graphic that catches taps, or on a button anywhere, belongs to the interface
// (so it never steers the player); world-space displays (counters, price rows) let touches
// through to the joystick. A button is clicked when the touch that went down on it also
// comes up on it. A scripted tap (down and up in one frame) clicks like a real one.
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/input/PointerEvent.h"

namespace engine {

class Button;
class UiSystem;

class UiPointerInput final : public PointerHandler {
public:
    explicit UiPointerInput(UiSystem& ui) : ui_(ui) {}

    bool OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    // The button a held touch went down on (nullptr: none, or it is gone).
    Button* PressedButton(int pointerId) const;

private:
    UiSystem& ui_;
    std::vector<std::pair<int, Ref<Button>>> pressed_;
};

} // namespace engine
