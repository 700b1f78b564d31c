#pragma once
// A flat image lying in its object's local XZ plane (facing +Y): zone floor markings,
// arrows on the ground. White shapes tinted by the colour, alpha included.
// Serialised fields: "sprite", "size" (x and z extent), "color", "sortingOrder".
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/visual/SpriteShape.h"

namespace engine {

class SpriteRenderer : public Component {
public:
    SpriteRenderer() = default;
    SpriteRenderer(SpriteShape sprite, Vec2 size, Vec4 color) : sprite(sprite), size(size), color(color) {}

    void Fields(Archive& archive) override;

    SpriteShape sprite = SpriteShape::Square;
    Vec2 size{1.f};
    Vec4 color{1.f};
    int sortingOrder = 0; // higher shows on top of lower where sprites overlap
};

} // namespace engine
