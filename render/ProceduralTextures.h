#pragma once
// Pixels of the textures the renderer makes itself: tiling surface patterns (multiplied with
// a material's colour) and sprite shapes (white with alpha, tinted by a sprite's colour).
#include <cstdint>
#include <vector>

#include "engine/visual/Material.h"
#include "engine/visual/SpriteShape.h"

namespace render {

struct ImageRgba {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels; // rows from v = 0 up, 4 bytes a pixel

    std::uint8_t* At(int x, int y) { return &pixels[static_cast<std::size_t>((y * width + x) * 4)]; }
    const std::uint8_t* At(int x, int y) const { return &pixels[static_cast<std::size_t>((y * width + x) * 4)]; }
};

inline constexpr int kPatternTextureSize = 64;
inline constexpr int kSpriteTextureSize = 128;

ImageRgba MakePatternImage(engine::TexturePattern pattern);
ImageRgba MakeSpriteImage(engine::SpriteShape shape);

// The image at half its width and height, each pixel the mean of the four it covers (sizes are
// powers of two). Mipmaps are made this way rather than by the driver, whose first mipmap pass
// costs a software renderer a shader compile at start-up.
ImageRgba HalfSize(const ImageRgba& image);

} // namespace render
