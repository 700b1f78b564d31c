/*
 * Converts sprite shapes to and from their names, using the enum value as the index into one
 * table.
 */
#include "engine/visual/SpriteShape.h"

#include <array>

namespace engine {
namespace {
// The order must follow SpriteShape: Disc has the value 2, so its name must be at index 2.
constexpr std::array<std::string_view, kSpriteShapeCount> kNames = {"Square", "Frame", "Disc", "Ring", "Arrow", "DashedFrame"};
}

std::string_view SpriteShapeName(SpriteShape shape) { return kNames[static_cast<std::size_t>(shape)]; }

// The match is exact, including case; an unknown name gives nullopt, not a default shape.
std::optional<SpriteShape> SpriteShapeFromName(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<SpriteShape>(i);
    return std::nullopt;
}

} // namespace engine
