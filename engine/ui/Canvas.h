#pragma once
// The root of an interface tree. Everything below it (in hierarchy order: a parent before
// its children, earlier siblings first) is laid out and drawn by UiSystem.
//
// Screen space: the canvas covers the screen; its units are pixels divided by the scale
// factor, which is fixed (ConstantPixelSize) or follows the screen against a reference
// resolution (ScaleWithScreenSize; matchWidthOrHeight 0 follows the width, 1 the height,
// in between a logarithmic mix).
// World space: the canvas is a rectangle of its RectTransform's sizeDelta in the plane
// of its object (x right, y up in the world; scale the object to size it), seen through
// `worldCamera` or, without one, the main camera.
// A canvas below another canvas is laid out as part of the outer one.
// Draw order: world-space canvases first (lower sortingOrder first, then farther first),
// then screen-space canvases (lower sortingOrder first, then in enable order).
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Camera;

enum class CanvasRenderMode { ScreenSpace, WorldSpace };
enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };

template <>
struct EnumNames<CanvasRenderMode> {
    static constexpr std::pair<CanvasRenderMode, const char*> table[] = {{CanvasRenderMode::ScreenSpace, "ScreenSpace"},
                                                                         {CanvasRenderMode::WorldSpace, "WorldSpace"}};
};
template <>
struct EnumNames<CanvasScaleMode> {
    static constexpr std::pair<CanvasScaleMode, const char*> table[] = {
        {CanvasScaleMode::ConstantPixelSize, "ConstantPixelSize"}, {CanvasScaleMode::ScaleWithScreenSize, "ScaleWithScreenSize"}};
};

class Canvas : public Component {
public:
    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpace;
    CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    Vec2 referenceResolution{1080.f, 1920.f};
    float matchWidthOrHeight = 0.5f;
    float scaleFactor = 1.f; // ConstantPixelSize
    int sortingOrder = 0;
    Ref<Camera> worldCamera;  // world space: the camera it is seen through (none: the main camera)

    bool IsWorldSpace() const { return renderMode == CanvasRenderMode::WorldSpace; }
    // Pixels per canvas unit on a screen of this size (1 in world space).
    float ScaleFactorFor(Vec2 screenSize) const;
    // The canvas's own rectangle in canvas units (top left at 0, 0).
    UiRect RootRect(Vec2 screenSize) const;
    // No canvas above it in the active hierarchy.
    bool IsRootCanvas() const;
    Camera* EventCamera() const;
    long long EnableOrder() const { return enableOrder_; }

    void OnEnable() override;
    void OnDisable() override;
    void Fields(Archive& a) override;

private:
    long long enableOrder_ = 0;
};

} // namespace engine
