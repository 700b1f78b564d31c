/*
 * Looks up the main camera once, then copies its rotation in LateUpdate; without a camera the
 * label's rotation is left alone.
 */
#include "game/ui/controls/RotatorToCamera.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Kestrova {

void RotatorToCamera::Start() { cameraMain = engine::Camera::Main(GetWorld()); }

void RotatorToCamera::LateUpdate() {
    if (engine::Camera* camera = cameraMain.Get()) GetTransform().SetRotation(camera->GetTransform().Rotation());
}

} // namespace Kestrova
