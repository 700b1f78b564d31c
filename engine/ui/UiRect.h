#pragma once
// An axis-aligned rectangle in UI space: x to the right, y downwards (screen pixels, or
// canvas units before scaling).
#include "engine/core/Math.h"

namespace engine {

struct UiRect {
    Vec2 min{0.f};
    Vec2 size{0.f};

    Vec2 Max() const { return min + size; }
    Vec2 Center() const { return min + size * 0.5f; }
    float Width() const { return size.x; }
    float Height() const { return size.y; }
    // Edges count as inside on the top/left and outside on the bottom/right, so two
    // rectangles that share an edge never both contain a point.
    bool Contains(Vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x < min.x + size.x && p.y < min.y + size.y; }
    // The point at normalised coordinates (0, 0) = top left, (1, 1) = bottom right.
    Vec2 PointAt(Vec2 normalized) const { return min + size * normalized; }
    bool operator==(const UiRect&) const = default;
};

} // namespace engine
