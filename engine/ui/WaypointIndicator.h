#pragma once
// An on-screen marker for a world point: while the point is on screen (inside the edge
// margin and in front of the camera) the marker sits on it; otherwise it sits on the
// screen edge (inset by the margin) in the point's direction from the screen centre and
// its arrow turns towards the point. Points behind the camera show on the edge on the
// side they lie. It may sit anywhere in the scene (typically a child of its target) and
// is drawn above world-space canvases and below screen-space ones, through the main camera.
// Sizes are pixels on a screen whose shorter side is 1080, scaled with the screen.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

struct CameraProjection;

struct WaypointPlacement {
    bool onScreen = false;
    Vec2 position{0.f};       // pixel centre of the marker
    float angleDegrees = 0.f; // direction to the point on screen: 0 right, 90 down
};

class WaypointIndicator : public Component {
public:
    Ref<Transform> target;        // none: this object's own position
    Vec3 worldOffset{0.f};
    std::string onScreenSprite = "circle";
    std::string offScreenSprite = "arrow";
    Vec4 color{1.f, 0.85f, 0.2f, 1.f};
    float size = 96.f;
    float edgeMargin = 64.f;
    bool showOnScreen = true;
    bool showOffScreen = true;

    Vec3 TargetPosition() const;
    // Where the marker goes for this view.
    WaypointPlacement Place(const CameraProjection& camera) const;
    // Pixel scale for the screen (shorter side / 1080).
    static float ScreenScale(Vec2 screenSize);

    void OnEnable() override;
    void OnDisable() override;
    void Fields(Archive& a) override;
};

} // namespace engine
