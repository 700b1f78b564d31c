#pragma once
// The on-screen joystick as a scene component: takes touches through the world's
// InputSystem and, when no touch steers it, the arrow keys (and W A S D) as a second stick.
//
//   Direction()  2D direction, each axis in -1..1 (x right, y forward), length at most 1
//   HasInput()   a touch holds the stick, or a steering key is held
//   DropTouch()  lets go of the current touch (and of the keys until they are released)
//   SetEnabled(false) disables it: no touch, no keys, zero direction
//
// Serialised fields: "radius", "deadZone", "floating", "fixedCenter", "areaMin", "areaMax"
// (see JoystickSettings), "keyboard" (steer with the arrows), "wasd" (and with W A S D).
#include "engine/core/Component.h"
#include "engine/input/JoystickModel.h"
#include "engine/input/PointerEvent.h"

namespace engine {

class InputState;
class InputSystem;

class Joystick : public Component, public PointerHandler {
public:
    void Fields(Archive& archive) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    Vec2 Direction() const;
    bool HasInput() const;
    bool HasTouch() const { return model_.HasTouch(); }
    void DropTouch();

    const JoystickModel& Model() const { return model_; }
    void SetSettings(const JoystickSettings& settings) { model_.SetSettings(settings); }
    const JoystickSettings& Settings() const { return model_.Settings(); }
    void SetKeyboardSteering(bool arrows, bool wasd) {
        keyboard_ = arrows;
        wasd_ = wasd;
    }

    bool OnPointerDown(const PointerEvent& event) override { return model_.PointerDown(event.pointerId, event.position); }
    void OnPointerMove(const PointerEvent& event) override { model_.PointerMove(event.pointerId, event.position); }
    void OnPointerUp(const PointerEvent& event) override { model_.PointerUp(event.pointerId); }

private:
    bool KeysSteer() const;
    void RefreshDroppedKeys() const;

    JoystickModel model_;
    bool keyboard_ = true;
    bool wasd_ = true;
    InputSystem* input_ = nullptr;
    // After DropTouch held keys steer again only once released (or on a new press).
    mutable bool keysDropped_ = false;
    int droppedFrame_ = -1;
};

} // namespace engine
