#pragma once
// The viewpoint a frame is drawn from. Follows the engine's conventions: Y up, the camera
// looks along its local +Z and +X is to the right on screen.
#include "engine/core/Math.h"

namespace render {

struct Camera {
    engine::Vec3 position{0.f, 10.f, -10.f};
    engine::Quat rotation = engine::math::Identity();
    float verticalFovDegrees = 50.f;
    float nearPlane = 0.3f;
    float farPlane = 400.f;

    engine::Mat4 View() const;
    engine::Mat4 Projection(float aspect) const;
    engine::Mat4 ViewProjection(float aspect) const { return Projection(aspect) * View(); }

    engine::Vec3 Forward() const { return rotation * engine::math::kForward; }
    engine::Vec3 Right() const { return rotation * engine::math::kRight; }
    engine::Vec3 Up() const { return rotation * engine::math::kUp; }

    // Pixel position of a world point (origin top left, y down) and its distance in front of
    // the camera (negative behind it).
    engine::Vec3 WorldToScreen(const engine::Vec3& world, engine::Vec2 viewportSize) const;

    // A camera at `position` looking at `target`.
    static Camera LookAt(const engine::Vec3& position, const engine::Vec3& target, float fovDegrees = 50.f);
};

} // namespace render
