#pragma once
// The flat sprite images the renderer makes itself (white with alpha; a renderer's colour
// tints them). Zone floor markings use Frame over a faint Square.
#include <optional>
#include <string_view>

namespace engine {

enum class SpriteShape { Square, Frame, Disc, Ring, Arrow, DashedFrame };

inline constexpr int kSpriteShapeCount = 6;

std::string_view SpriteShapeName(SpriteShape shape);
std::optional<SpriteShape> SpriteShapeFromName(std::string_view name);

} // namespace engine
