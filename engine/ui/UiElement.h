#pragma once
// One laid-out graphic of the last layout pass, as hit tests and the draw list see it.
#include <array>

#include "engine/ui/UiRect.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;

struct UiElement {
    GameObject* object = nullptr;
    Graphic* graphic = nullptr;
    const Canvas* canvas = nullptr;
    UiRect rect;                  // pixels before rotation (world space: bounds of the quad)
    float rotationDegrees = 0.f;  // clockwise on screen, about `pivot`
    Vec2 pivot{0.f};
    std::array<Vec2, 4> corners{}; // top left, top right, bottom right, bottom left
    float alpha = 1.f;            // product of the canvas groups above it
    bool blocksRaycasts = true;   // every canvas group above lets taps hit it
    float pixelsPerUnit = 1.f;    // vertical pixels per canvas unit here (text size)

    bool Contains(Vec2 point) const;
};

} // namespace engine
