#include "render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

namespace render {

using engine::Mat4;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

Mat4 Camera::View() const {
    // World to camera space, where GL looks down -Z: the engine's +Z forward becomes -Z,
    // +X stays right. The mirror makes front faces wind clockwise on screen.
    const Mat4 cameraToWorld = engine::math::TRS(position, rotation, Vec3(1.f));
    return glm::scale(Mat4(1.f), Vec3(1.f, 1.f, -1.f)) * glm::inverse(cameraToWorld);
}

Mat4 Camera::Projection(float aspect) const {
    return glm::perspective(glm::radians(verticalFovDegrees), aspect, nearPlane, farPlane);
}

Vec3 Camera::WorldToScreen(const Vec3& world, Vec2 viewportSize) const {
    const Vec4 clip = ViewProjection(viewportSize.x / viewportSize.y) * Vec4(world, 1.f);
    const float depth = glm::dot(world - position, Forward());
    if (clip.w == 0.f) return {0.f, 0.f, depth};
    const Vec2 ndc = Vec2(clip) / clip.w;
    return {(ndc.x * 0.5f + 0.5f) * viewportSize.x, (0.5f - ndc.y * 0.5f) * viewportSize.y, depth};
}

Camera Camera::LookAt(const Vec3& position, const Vec3& target, float fovDegrees) {
    Camera camera;
    camera.position = position;
    camera.rotation = engine::math::LookRotation(target - position);
    camera.verticalFovDegrees = fovDegrees;
    return camera;
}

} // namespace render
