/*
 * Places a marker for a world point and keeps the component listed with the world's UiSystem while
 * it is enabled. Place takes the point from TargetPosition, projects it through the given camera,
 * and either returns that pixel or slides along a ray from the screen centre to an inset edge. It
 * changes nothing in the component, so the same indicator can be placed for several views.
 */
#include "engine/ui/WaypointIndicator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/camera/CameraProjection.h"
#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "engine/ui/UiSystem.h"

namespace engine {

// 1920x1080 gives 1, 1280x720 gives about 0.67, and a portrait screen is measured by its width.
float WaypointIndicator::ScreenScale(Vec2 screenSize) { return std::min(screenSize.x, screenSize.y) / 1080.f; }

Vec3 WaypointIndicator::TargetPosition() const {
    const Transform* t = target.Get();
    // The offset is added along world axes and does not turn with the target.
    return (t ? t->Position() : GetTransform().Position()) + worldOffset;
}

WaypointPlacement WaypointIndicator::Place(const CameraProjection& camera) const {
    const Vec2 screen = camera.screenSize;
    // Capped at half the shorter side, so the inset rectangle can shrink to a line but never turn
    // inside out.
    const float margin = std::min(edgeMargin * ScreenScale(screen), std::min(screen.x, screen.y) * 0.5f);
    const Vec2 low(margin), high = screen - Vec2(margin);
    const Vec2 centre = screen * 0.5f;

    const Vec3 world = TargetPosition();
    const Vec3 local = camera.WorldToCameraSpace(world);
    WaypointPlacement placement;
    Vec2 direction;
    // A point at or nearer than the near plane also takes the else branch, not just one behind the
    // camera.
    if (local.z > camera.nearClip) {
        const Vec3 p = camera.WorldToScreenPoint(world);
        if (p.x >= low.x && p.x <= high.x && p.y >= low.y && p.y <= high.y) {
            placement.onScreen = true;
            placement.position = Vec2(p);
            placement.angleDegrees = 90.f;
            return placement;
        }
        direction = Vec2(p) - centre;
    } else {
        // Behind the camera: the side it lies on, as if it were in front at the same offset.
        const float tanV = std::tan(glm::radians(camera.fieldOfView) * 0.5f);
        const float tanH = tanV * camera.Aspect();
        // Leaves out the division by depth, since only the direction matters; y is negated because
        // pixels count downwards.
        direction = Vec2(local.x / tanH * centre.x, -local.y / tanV * centre.y);
    }
    // A point with no usable direction goes to the bottom edge. This also leaves one axis above
    // the 1e-6 cut-off below, so reach is always set.
    if (glm::dot(direction, direction) < 1e-8f) direction = Vec2(0.f, 1.f);

    // Walk from the centre along the direction until the first edge of the inset rectangle.
    const Vec2 half = (high - low) * 0.5f;
    float reach = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 2; ++axis)
        if (std::fabs(direction[axis]) > 1e-6f) reach = std::min(reach, half[axis] / std::fabs(direction[axis]));
    // On 1920x1080 with margin 64, half is (896, 476); a point projected to (2400, 540) has
    // direction (1440, 0), reach 0.62 and lands at (1856, 540).
    placement.position = centre + direction * reach;
    placement.angleDegrees = glm::degrees(std::atan2(direction.y, direction.x));
    return placement;
}

void WaypointIndicator::OnEnable() { UiSystem::Of(GetWorld()).Add(*this); }

void WaypointIndicator::OnDisable() {
    // The lookup may give null, in which case there is no list to leave.
    if (auto* ui = GetWorld().GetSystem<UiSystem>()) ui->Remove(*this);
}

void WaypointIndicator::Fields(Archive& a) {
    a("target", target);
    a("worldOffset", worldOffset);
    a("onScreenSprite", onScreenSprite);
    a("offScreenSprite", offScreenSprite);
    a("color", color);
    a("size", size);
    a("edgeMargin", edgeMargin);
    a("showOnScreen", showOnScreen);
    a("showOffScreen", showOffScreen);
}

} // namespace engine
