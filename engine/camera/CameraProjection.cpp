/*
 * Converts between world points, camera axes and screen pixels for a perspective view.
 * WorldToScreenPoint divides by depth and by the half extents to get coordinates from -1 to 1
 * across the view, then maps them to pixels. ScreenToWorldPoint and ScreenPointToRay take the same
 * steps backwards, so a change to one mapping must be made in all three.
 */
#include "engine/camera/CameraProjection.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

// Half extents of the view at distance 1: tan of the half angles.
Vec2 TanHalfFov(float fieldOfView, float aspect) {
    const float tanV = std::tan(glm::radians(fieldOfView) * 0.5f);
    return {tanV * aspect, tanV};
}

} // namespace

Mat4 CameraProjection::ViewMatrix() const {
    // The engine's +Z forward becomes GL's -Z; +X stays right.
    const Mat4 cameraToWorld = math::TRS(position, rotation, Vec3(1.f));
    // The flip is applied after the inverse, in camera axes: a point 5 units ahead ends up at z =
    // -5.
    return glm::scale(Mat4(1.f), Vec3(1.f, 1.f, -1.f)) * glm::inverse(cameraToWorld);
}

Mat4 CameraProjection::ProjectionMatrix() const {
    return glm::perspective(glm::radians(fieldOfView), Aspect(), nearClip, farClip);
}

Vec3 CameraProjection::WorldToCameraSpace(const Vec3& world) const { return glm::conjugate(rotation) * (world - position); }

Vec3 CameraProjection::WorldToScreenPoint(const Vec3& world) const {
    const Vec3 local = WorldToCameraSpace(world);
    const Vec2 tanHalf = TanHalfFov(fieldOfView, Aspect());
    // A point in the camera's own plane has no projection; nudge it off the plane.
    const float depth = std::fabs(local.z) < math::kEpsilon ? std::copysign(math::kEpsilon, local.z) : local.z;
    // With a 90 degree field of view and a square screen both half extents are 1, so local (1, 0,
    // 2) gives ndcX 0.5 and lands three quarters of the way across.
    const float ndcX = local.x / (depth * tanHalf.x);
    const float ndcY = local.y / (depth * tanHalf.y);
    // The y term is subtracted because pixels grow downwards. The returned z is the true depth,
    // not the nudged one.
    return {(ndcX * 0.5f + 0.5f) * screenSize.x, (0.5f - ndcY * 0.5f) * screenSize.y, local.z};
}

CameraRay CameraProjection::ScreenPointToRay(Vec2 pixel) const {
    const Vec2 tanHalf = TanHalfFov(fieldOfView, Aspect());
    // A screen without width or height is treated as if the pixel were at its centre, which avoids
    // dividing by zero.
    const float ndcX = screenSize.x > 0.f ? pixel.x / screenSize.x * 2.f - 1.f : 0.f;
    const float ndcY = screenSize.y > 0.f ? 1.f - pixel.y / screenSize.y * 2.f : 0.f;
    const Vec3 local(ndcX * tanHalf.x, ndcY * tanHalf.y, 1.f);
    CameraRay ray;
    // local has z = 1, so scaling it by nearClip puts the origin exactly on the near plane.
    ray.origin = position + rotation * (local * nearClip);
    ray.direction = glm::normalize(rotation * local);
    return ray;
}

Vec3 CameraProjection::ScreenToWorldPoint(const Vec3& p) const {
    const Vec2 tanHalf = TanHalfFov(fieldOfView, Aspect());
    const float ndcX = screenSize.x > 0.f ? p.x / screenSize.x * 2.f - 1.f : 0.f;
    const float ndcY = screenSize.y > 0.f ? 1.f - p.y / screenSize.y * 2.f : 0.f;
    return position + rotation * Vec3(ndcX * tanHalf.x * p.z, ndcY * tanHalf.y * p.z, p.z);
}

} // namespace engine
