/*
 * Computes images pixel by pixel from formulas: tiling grey patterns, and white sprite shapes
 * whose alpha carries the outline. A pattern goes from texel centre to brightness to grey pixel, a
 * sprite from texel centre to signed distance to coverage. Both start from an opaque white square
 * and depend on nothing but the argument and constants. HalfSize takes a finished image, and
 * repeated calls give the smaller mipmap levels.
 */
#include "render/ProceduralTextures.h"

#include <algorithm>
#include <cmath>

namespace render {
namespace {

using engine::SpriteShape;
using engine::TexturePattern;

// White matters to the sprites: MakeSpriteImage overwrites alpha alone, so transparent texels stay
// white and filtering brings no dark fringe to the edges.
ImageRgba Blank(int size) {
    ImageRgba image;
    image.width = image.height = size;
    image.pixels.assign(static_cast<std::size_t>(size * size * 4), 255);
    return image;
}

void SetGrey(ImageRgba& image, int x, int y, float value) {
    // Clamping first keeps the cast in range, and the added 0.5 rounds: 0.45 gives 115.25, stored
    // as 115.
    const auto v = static_cast<std::uint8_t>(std::clamp(value, 0.f, 1.f) * 255.f + 0.5f);
    std::uint8_t* p = image.At(x, y);
    p[0] = p[1] = p[2] = v;
    p[3] = 255;
}

// Small deterministic hash noise in [0, 1).
float Hash(int x, int y) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xffffu) / 65536.f;
}

float PatternValue(TexturePattern pattern, float u, float v, int x, int y) {
    switch (pattern) {
    case TexturePattern::None: return 1.f;
    case TexturePattern::Stripes: { // belt slats across v, with a dark seam between them
        // At 64 rows a slat is 16 rows high: two of seam, seven light, seven darker.
        const float f = v * 4.f - std::floor(v * 4.f);
        return f < 0.12f ? 0.45f : (f < 0.55f ? 0.95f : 0.78f);
    }
    case TexturePattern::Checker: return ((static_cast<int>(u * 4.f) + static_cast<int>(v * 4.f)) % 2) ? 1.f : 0.82f;
    case TexturePattern::Grain: {
        const float coarse = Hash(x / 8, y / 8);
        const float fine = Hash(x, y);
        return 0.74f + 0.18f * coarse + 0.08f * fine;
    }
    case TexturePattern::Bricks: {
        const int row = static_cast<int>(v * 4.f);
        const float fv = v * 4.f - static_cast<float>(row);
        const float shifted = u * 2.f + (row % 2 ? 0.5f : 0.f);
        const float fu = shifted - std::floor(shifted);
        // A brick is 32 by 16 pixels, so both limits come to two pixels of mortar.
        const bool mortar = fv < 0.1f || fu < 0.05f;
        return mortar ? 0.6f : 0.9f + 0.1f * Hash(static_cast<int>(shifted), row);
    }
    }
    return 1.f;
}

// Coverage from a signed distance in pixels (negative inside), about one pixel of smoothing.
float Coverage(float distancePixels) { return std::clamp(0.5f - distancePixels, 0.f, 1.f); }

// Signed distance to a rounded box centred at the origin with half size `half`.
float RoundedBox(float x, float y, float half, float radius) {
    const float qx = std::abs(x) - (half - radius);
    const float qy = std::abs(y) - (half - radius);
    // Lengths beyond the inner box round the corners; the next line adds the negative depth
    // inside. With half 0.5 and radius 0.02, the point (0.5, 0) gives 0.02 + 0 - 0.02 = 0, on the
    // edge.
    const float outside = std::hypot(std::max(qx, 0.f), std::max(qy, 0.f));
    return outside + std::min(std::max(qx, qy), 0.f) - radius;
}

// Distance field of each sprite, in units of the texture size (centre 0, edges +-0.5).
float SpriteDistance(SpriteShape shape, float x, float y) {
    constexpr float kBorder = 0.07f;
    switch (shape) {
    case SpriteShape::Square: return RoundedBox(x, y, 0.5f, 0.02f);
    // The absolute value turns an outline into a band around it. Shrinking the box by half the
    // border puts that band between 0.43 and 0.5 on the straight sides.
    case SpriteShape::Frame: return std::abs(RoundedBox(x, y, 0.5f - kBorder / 2.f, 0.12f)) - kBorder / 2.f;
    case SpriteShape::Disc: return std::hypot(x, y) - 0.5f;
    case SpriteShape::Ring: return std::abs(std::hypot(x, y) - (0.5f - kBorder / 2.f)) - kBorder / 2.f;
    case SpriteShape::Arrow: {
        // A head (a triangle with its tip at y = 0.45) over a shaft, pointing along +y.
        const float slope = (std::abs(x) * 0.4f + (y - 0.45f) * 0.35f) / 0.5315f;
        // max intersects two shapes and min unites them. The divisor 0.5315 is the length of (0.4,
        // 0.35), which makes the slope a true distance.
        const float head = std::max(slope, 0.05f - y);
        const float shaft = std::max(std::abs(x) - 0.12f, std::abs(y + 0.2f) - 0.25f);
        return std::min(head, shaft);
    }
    case SpriteShape::DashedFrame: {
        const float frame = std::abs(RoundedBox(x, y, 0.5f - kBorder / 2.f, 0.12f)) - kBorder / 2.f;
        // Gaps every eighth of the edge, placed by the coordinate running along the edge.
        const float along = std::abs(x) > std::abs(y) ? y : x;
        const float f = (along + 0.5f) * 8.f;
        // The middle 36% of each eighth is a gap. At 128 pixels, 0.01 is 1.28 pixels, beyond the
        // half pixel of smoothing, so gaps come out fully clear.
        const float gap = std::abs(f - std::floor(f) - 0.5f) < 0.18f ? 1.f : -1.f;
        return std::max(frame, gap * 0.01f);
    }
    }
    return 1.f;
}

} // namespace

ImageRgba MakePatternImage(TexturePattern pattern) {
    ImageRgba image = Blank(kPatternTextureSize);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(image.width);
            const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(image.height);
            SetGrey(image, x, y, PatternValue(pattern, u, v, x, y));
        }
    return image;
}

ImageRgba MakeSpriteImage(SpriteShape shape) {
    ImageRgba image = Blank(kSpriteTextureSize);
    const float size = static_cast<float>(kSpriteTextureSize);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const float px = (static_cast<float>(x) + 0.5f) / size - 0.5f;
            const float py = (static_cast<float>(y) + 0.5f) / size - 0.5f;
            // Coverage expects pixels, hence the scaling by size.
            const float alpha = Coverage(SpriteDistance(shape, px, py) * size);
            image.At(x, y)[3] = static_cast<std::uint8_t>(alpha * 255.f + 0.5f);
        }
    return image;
}

ImageRgba HalfSize(const ImageRgba& image) {
    ImageRgba half;
    half.width = std::max(image.width / 2, 1);
    half.height = std::max(image.height / 2, 1);
    half.pixels.resize(static_cast<std::size_t>(half.width * half.height * 4));
    for (int y = 0; y < half.height; ++y)
        for (int x = 0; x < half.width; ++x) {
            // Clamping lets a side of one pixel count twice instead of reading past the end.
            const int x0 = std::min(2 * x, image.width - 1), x1 = std::min(2 * x + 1, image.width - 1);
            const int y0 = std::min(2 * y, image.height - 1), y1 = std::min(2 * y + 1, image.height - 1);
            for (int c = 0; c < 4; ++c) {
                const int sum = image.At(x0, y0)[c] + image.At(x1, y0)[c] + image.At(x0, y1)[c] + image.At(x1, y1)[c];
                // Adding 2 rounds to nearest: 255, 255, 0, 0 gives 128.
                half.At(x, y)[c] = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    return half;
}

} // namespace render
