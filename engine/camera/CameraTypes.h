#pragma once
namespace engine {

class TypeRegistry;

// Camera, CameraBrain, VirtualCamera, CameraConfiner, CameraNoise.
void RegisterCameraTypes(TypeRegistry& registry);

} // namespace engine
