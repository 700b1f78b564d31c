#pragma once
namespace engine {
class TypeRegistry;
}

namespace Kestrova {

// CameraManager and AccentZone, the cameras' start-up steps, and the camera calls of the
// shop and mines controllers.
void RegisterCamerasTypes(engine::TypeRegistry& registry);

} // namespace Kestrova
