#pragma once
// The flat sprite images the renderer makes itself (white with alpha; a renderer's colour
// tints them). Zone floor markings use Frame over a faint Square.
namespace engine {

enum class SpriteShape { Square, Frame, Disc, Ring, Arrow, DashedFrame };

inline constexpr int kSpriteShapeCount = 6;

} // namespace engine
