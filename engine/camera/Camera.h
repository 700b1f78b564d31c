#pragma once
// The real camera the frame is drawn from. Its pose is its object's transform (a
// CameraBrain on the same object drives it from the virtual cameras); the aspect comes
// from the screen size that CameraSystem holds. See CameraProjection.h for the screen
// coordinate convention (pixels, origin top left, y down).
#include "engine/camera/CameraProjection.h"
#include "engine/core/Component.h"

namespace engine {

class Camera : public Component {
public:
    float fieldOfView = 60.f; // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.f;
    bool isMain = true;       // candidates for Camera::Main

    // The first live camera marked main, or nullptr.
    static Camera* Main(World& world);

    Vec2 ScreenSize() const;
    float Aspect() const;
    // A snapshot of pose, lens and screen size (cheap; take one per pass over many points).
    CameraProjection Projection() const;
    CameraProjection Projection(Vec2 screenSize) const;

    Mat4 ViewMatrix() const { return Projection().ViewMatrix(); }
    Mat4 ProjectionMatrix() const { return Projection().ProjectionMatrix(); }
    Vec3 WorldToScreenPoint(const Vec3& world) const { return Projection().WorldToScreenPoint(world); }
    CameraRay ScreenPointToRay(Vec2 pixel) const { return Projection().ScreenPointToRay(pixel); }
    Vec3 ScreenToWorldPoint(const Vec3& pixelAndDepth) const { return Projection().ScreenToWorldPoint(pixelAndDepth); }

    void OnEnable() override;
    void OnDisable() override;
    void Fields(Archive& a) override;
};

} // namespace engine
