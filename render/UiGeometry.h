#pragma once
// The interface sprites as flat geometry: each shape is a few convex polygons in the unit
// square of its item (u to the right, v down, (0, 0) the top left corner), in the sprite's
// main or accent colour. Fills cut the polygons, and the unit square is then mapped onto
// the item's on-screen quad, so turned and projected items come out right.
#include <array>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/UiDrawList.h"

namespace render {

using UiPolygon = std::vector<engine::Vec2>;

struct UiPiece {
    UiPolygon points; // convex, in unit coordinates
    bool accent = false;
};

// The pieces of `shape` drawn into an item of `pixelSize` (corner radii and ring widths are
// shares of the shorter side in pixels, so they stay round on long items).
std::vector<UiPiece> ShapePieces(engine::UiShape shape, engine::Vec2 pixelSize, float roundness);

// Sutherland-Hodgman: the part of convex `subject` inside convex `clip` (either winding).
UiPolygon ClipConvex(const UiPolygon& subject, const UiPolygon& clip);

// The convex regions (unit coordinates) an item's fill keeps; empty when the item is not
// filled (everything shows). A radial fill comes as sectors of at most a quarter turn.
std::vector<UiPolygon> FillRegions(const engine::UiDrawItem& item);

// Unit coordinates to the quad (top left, top right, bottom right, bottom left).
engine::Vec2 MapToQuad(engine::Vec2 uv, const std::array<engine::Vec2, 4>& corners);

// Twice the signed area (positive when the points turn clockwise on a y-down screen).
float TwiceSignedArea(const UiPolygon& polygon);

} // namespace render
