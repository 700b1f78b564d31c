#pragma once
// A perspective camera frozen at one moment: pose, lens and screen size, with the
// conversions between world points and screen pixels.
//
// Screen coordinates are pixels with the origin at the top left and y growing downwards
// (the UI, the renderer and the touch input all use this). The camera looks along its
// local +Z with +X to the right and +Y up.
#include "engine/core/Math.h"

namespace engine {

struct CameraRay {
    Vec3 origin{0.f};
    Vec3 direction{0.f, 0.f, 1.f}; // unit length
    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

struct CameraProjection {
    Vec3 position{0.f};
    Quat rotation = math::Identity();
    float fieldOfView = 60.f; // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000.f;
    Vec2 screenSize{1080.f, 1920.f};

    float Aspect() const { return screenSize.y > 0.f ? screenSize.x / screenSize.y : 1.f; }
    Vec3 Forward() const { return rotation * math::kForward; }

    // World to view space as the GL renderer expects it (view space looks down -Z).
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;
    Mat4 ViewProjectionMatrix() const { return ProjectionMatrix() * ViewMatrix(); }

    // x, y: pixels; z: distance in front of the camera along its forward axis (negative
    // behind it, where x and y come out mirrored through the screen centre).
    Vec3 WorldToScreenPoint(const Vec3& world) const;
    // The point in the camera's own axes (x right, y up, z forward).
    Vec3 WorldToCameraSpace(const Vec3& world) const;
    // A ray from the near plane through the pixel.
    CameraRay ScreenPointToRay(Vec2 pixel) const;
    // The world point at `depth` in front of the camera under the pixel (x, y).
    Vec3 ScreenToWorldPoint(const Vec3& pixelAndDepth) const;
};

} // namespace engine
