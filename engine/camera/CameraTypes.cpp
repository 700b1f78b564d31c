/*
 * Registers the five camera components with the type registry, each under a fixed name.
 */
#include "engine/camera/CameraTypes.h"

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraConfiner.h"
#include "engine/camera/CameraNoise.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

void RegisterCameraTypes(TypeRegistry& registry) {
    // The names are separate string literals, so renaming a C++ class does not change the name it
    // is registered under.
    registry.RegisterComponent<Camera>("Camera");
    registry.RegisterComponent<CameraBrain>("CameraBrain");
    registry.RegisterComponent<VirtualCamera>("VirtualCamera");
    registry.RegisterComponent<CameraConfiner>("CameraConfiner");
    registry.RegisterComponent<CameraNoise>("CameraNoise");
}

} // namespace engine
