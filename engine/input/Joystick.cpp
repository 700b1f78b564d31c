/*
 * Joins a touch stick and keyboard steering into one direction, with a touch taking precedence
 * over keys. Awake fetches the input system, and enabling or disabling adds or removes this object
 * as a pointer handler.
 */
#include "engine/input/Joystick.h"

#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/KeyboardSteering.h"

namespace engine {

void Joystick::Fields(Archive& archive) {
    // The archive works on a copy, which goes back into the model only when loading.
    JoystickSettings settings = model_.Settings();
    archive("radius", settings.radius);
    archive("deadZone", settings.deadZone);
    archive("floating", settings.floating);
    archive("fixedCenter", settings.fixedCenter);
    archive("areaMin", settings.areaMin);
    archive("areaMax", settings.areaMax);
    archive("keyboard", keyboard_);
    archive("wasd", wasd_);
    if (archive.IsLoading()) model_.SetSettings(settings);
}

void Joystick::Awake() { input_ = &GetWorld().GetOrAddSystem<InputSystem>(); }

void Joystick::OnEnable() {
    model_.SetEnabled(true);
    input_->Pointers().Add(*this, PointerPriority::Joystick);
}

void Joystick::OnDisable() {
    model_.SetEnabled(false);
    input_->Pointers().Remove(*this);
}

void Joystick::DropTouch() {
    model_.DropTouch();
    if (input_ && AnySteeringKeyHeld(input_->State(), wasd_)) {
        keysDropped_ = true;
        // The frame is remembered because a key pressed in this same frame still reads as newly
        // pressed and would otherwise undo the drop at once.
        droppedFrame_ = GetTime().frameCount;
    }
}

void Joystick::Update() { RefreshDroppedKeys(); }

// Dropped keys count again once they were all released, or when a steering key is pressed anew.
void Joystick::RefreshDroppedKeys() const {
    if (!keysDropped_) return;
    const InputState& state = input_->State();
    const bool pressedSinceDrop = GetTime().frameCount != droppedFrame_ && AnySteeringKeyPressed(state, wasd_);
    // Example: with Up held at the drop, steering stays off until Up is released or, in a later
    // frame, another steering key such as Left goes down.
    if (!AnySteeringKeyHeld(state, wasd_) || pressedSinceDrop) keysDropped_ = false;
}

bool Joystick::KeysSteer() const {
    if (!keyboard_ || !IsActiveAndEnabled() || model_.HasTouch()) return false;
    // Refreshed here as well as in Update, so a caller that asks earlier in the frame gets the
    // current answer.
    RefreshDroppedKeys();
    return !keysDropped_ && AnySteeringKeyHeld(input_->State(), wasd_);
}

Vec2 Joystick::Direction() const {
    if (model_.HasTouch()) return model_.Direction();
    return KeysSteer() ? KeyboardDirection(input_->State(), wasd_) : Vec2(0.f, 0.f);
}

bool Joystick::HasInput() const { return model_.HasTouch() || KeysSteer(); }

} // namespace engine
