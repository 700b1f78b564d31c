#pragma once
// Keeps a world-space label parallel to the screen: every frame its world rotation becomes
// the main camera's (the camera found at start).
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
}

namespace Kestrova {

class RotatorToCamera : public engine::Component {
public:
    void Start() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::Camera> cameraMain;
};

} // namespace Kestrova
