/*
 * Joins a camera's lens settings to its transform and to the screen size held by CameraSystem.
 * Enabling adds the camera to that system and disabling removes it, which is how Main can find it.
 * Projection copies the current values, so a snapshot does not follow later changes.
 */
#include "engine/camera/Camera.h"

#include "engine/camera/CameraSystem.h"
#include "engine/core/Fields.h"
#include "engine/core/World.h"

namespace engine {

Camera* Camera::Main(World& world) {
    const CameraSystem* system = world.GetSystem<CameraSystem>();
    return system ? system->MainCamera() : nullptr;
}

Vec2 Camera::ScreenSize() const { return CameraSystem::Of(GetWorld()).ScreenSize(); }

float Camera::Aspect() const {
    const Vec2 s = ScreenSize();
    // A screen without height gets a square aspect instead of a division by zero.
    return s.y > 0.f ? s.x / s.y : 1.f;
}

CameraProjection Camera::Projection() const { return Projection(ScreenSize()); }

CameraProjection Camera::Projection(Vec2 screenSize) const {
    CameraProjection p;
    p.position = GetTransform().Position();
    p.rotation = GetTransform().Rotation();
    p.fieldOfView = fieldOfView;
    p.nearClip = nearClipPlane;
    p.farClip = farClipPlane;
    p.screenSize = screenSize;
    return p;
}

void Camera::OnEnable() { CameraSystem::Of(GetWorld()).Add(*this); }

void Camera::OnDisable() {
    // The null check lets a camera be disabled in a world without the system.
    if (auto* system = GetWorld().GetSystem<CameraSystem>()) system->Remove(*this);
}

void Camera::Fields(Archive& a) {
    a("fieldOfView", fieldOfView);
    a("nearClipPlane", nearClipPlane);
    a("farClipPlane", farClipPlane);
    a("isMain", isMain);
}

} // namespace engine
