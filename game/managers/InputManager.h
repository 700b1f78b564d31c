#pragma once
// Turns the on-screen joystick into what the player needs: a start and a stop event for a
// drag, and a move direction on the ground plane as seen from the main camera. The
// transitions lock it while they run.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/camera/Camera.h"
#include "engine/core/Object.h"
#include "engine/input/Joystick.h"

namespace Kestrova {

class InputManager : public engine::Component {
public:
    engine::Event<> OnStartJoystickDrag;
    engine::Event<> OnStopJoystickDrag;

    void Awake() override;
    void Update() override;

    // Takes the scene's main camera.
    void Setup();
    void SetCamera(engine::Camera* camera) { cameraMain = camera; }
    void SetJoystick(engine::Joystick& stick) { joystick = &stick; }

    // The joystick currently has a touch.
    bool HasInput() const;
    bool IsDragging() const { return isDetectTouch; }

    // A lock neither ends a drag in progress nor raises anything; the flags stand still.
    void LockInput() { isActiveInput = false; }
    void UnlockInput() { isActiveInput = true; }
    bool IsInputActive() const { return isActiveInput; }
    // Ends a drag in progress (its stop event is raised) and disables the joystick.
    void DeactivateInput();
    void ActivateInput();

    // The joystick's direction on the ground plane as seen from the camera, of length 1 (zero
    // without a push): a push at 45 degrees walks at 45 degrees across the ground, whatever
    // the camera's tilt.
    engine::Vec3 GetInputDirection() const;
    // Length of the direction divided by 0.4, at most 1.
    float GetInputMagnitude() const;

    void Fields(engine::Archive& a) override;

private:
    // Below this length the camera's flattened forward is too short to steer by.
    static constexpr float kFlatAxisMinimum = 0.01f;

    engine::Vec2 StickDirection() const;
    engine::Vec3 GroundForward() const;

    engine::Ref<engine::Joystick> joystick;
    float joystickSensitivity = 0.f;
    engine::Ref<engine::Camera> cameraMain;
    bool isDetectTouch = false;
    bool isActiveInput = true;
};

} // namespace Kestrova
