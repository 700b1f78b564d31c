#include "game/managers/InputManager.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Joystick.h"
#include "game/core/Mediator.h"

namespace Kestrova {

void InputManager::Awake() {
    if (Mediator* mediator = Mediator::Instance()) mediator->Add<InputManager>(this);
}

void InputManager::Setup() { cameraMain = engine::Camera::Main(GetWorld()); }

bool InputManager::HasInput() const {
    const engine::Joystick* stick = joystick.Get();
    return stick && stick->HasInput();
}

// A drag starts once the stick leaves the sensitivity circle and ends when the touch goes.
void InputManager::Update() {
    if (!isActiveInput) return;
    if (HasInput()) {
        if (!isDetectTouch && glm::length(StickDirection()) > joystickSensitivity) {
            isDetectTouch = true;
            OnStartJoystickDrag.Invoke();
        }
    } else if (isDetectTouch) {
        isDetectTouch = false;
        OnStopJoystickDrag.Invoke();
    }
}

void InputManager::DeactivateInput() {
    engine::Joystick* stick = joystick.Get();
    if (isDetectTouch) {
        if (stick) stick->DropTouch();
        OnStopJoystickDrag.Invoke();
        isDetectTouch = false;
    }
    if (stick) stick->SetEnabled(false);
    isActiveInput = false;
}

void InputManager::ActivateInput() {
    if (engine::Joystick* stick = joystick.Get()) stick->SetEnabled(true);
    isActiveInput = true;
}

engine::Vec2 InputManager::StickDirection() const {
    const engine::Joystick* stick = joystick.Get();
    return stick ? stick->Direction() : engine::Vec2(0.f);
}

// The camera's forward laid flat on the ground; a camera looking straight down takes its up
// axis, which points up the screen.
engine::Vec3 InputManager::GroundForward() const {
    const engine::Camera* camera = cameraMain.Get();
    if (!camera) return engine::math::kForward;
    const engine::Transform& eye = camera->GetTransform();
    engine::Vec3 forward = engine::math::ProjectOnPlane(eye.Forward(), engine::math::kUp);
    if (glm::length(forward) < kFlatAxisMinimum) forward = engine::math::ProjectOnPlane(eye.Up(), engine::math::kUp);
    return engine::math::Normalized(forward);
}

engine::Vec3 InputManager::GetInputDirection() const {
    const engine::Vec2 stick = StickDirection();
    const float length = glm::length(stick);
    if (length <= 0.00001f) return engine::Vec3(0.f);
    const engine::Vec2 push = stick / length;
    // Right is taken square to the flat forward so that a diagonal push stays diagonal.
    const engine::Vec3 forward = GroundForward();
    const engine::Vec3 right = glm::cross(engine::math::kUp, forward);
    return push.x * right + push.y * forward;
}

float InputManager::GetInputMagnitude() const { return std::min(glm::length(GetInputDirection()) / 0.4f, 1.f); }

void InputManager::Fields(engine::Archive& a) {
    a("joystick", joystick);
    a("joystickSensitivity", joystickSensitivity);
    a("cameraMain", cameraMain);
}

} // namespace Kestrova
