/*
 * Checks HalfSize, which shrinks an image to half its width and height by averaging 2x2 blocks.
 * One test works out a single block by hand, the other halves a sprite again and again down to one
 * pixel and compares the result with the mean of the first level.
 */
#include <gtest/gtest.h>

#include "render/ProceduralTextures.h"

namespace render {
namespace {

// Four bytes per pixel, all set to the same value, alpha included.
ImageRgba Filled(int width, int height, std::uint8_t value) {
    ImageRgba image;
    image.width = width;
    image.height = height;
    image.pixels.assign(static_cast<std::size_t>(width * height * 4), value);
    return image;
}

TEST(HalfSize, EachPixelIsTheRoundedMeanOfTheFourItCovers) {
    ImageRgba image = Filled(4, 2, 0);
    // The 2x2 block under the left pixel of the half image; channel c adds c to each value.
    const std::uint8_t block[4] = {0, 250, 10, 11};
    const int corners[4][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    for (int i = 0; i < 4; ++i)
        for (int c = 0; c < 4; ++c) image.At(corners[i][0], corners[i][1])[c] = static_cast<std::uint8_t>(block[i] + c);
    const ImageRgba half = HalfSize(image);
    ASSERT_EQ(half.width, 2);
    ASSERT_EQ(half.height, 1);
    EXPECT_EQ(half.At(0, 0)[0], 68); // 271 / 4 = 67.75
    EXPECT_EQ(half.At(0, 0)[3], 71); // 283 / 4 = 70.75
    // The right block was left at zero, so any value here would have leaked in from the left one.
    EXPECT_EQ(half.At(1, 0)[0], 0);
}

TEST(HalfSize, AChainFromASpriteEndsAtOnePixelKeepingItsMeanCoverage) {
    ImageRgba level = MakeSpriteImage(engine::SpriteShape::Disc);
    double meanAlpha = 0;
    for (int y = 0; y < level.height; ++y)
        for (int x = 0; x < level.width; ++x) meanAlpha += level.At(x, y)[3];
    // Taken from the full-size image before the loop replaces it. Every halving rounds to whole
    // bytes, hence the tolerance of 2 below.
    meanAlpha /= level.width * level.height;
    int levels = 1;
    while (level.width > 1 || level.height > 1) {
        level = HalfSize(level);
        ++levels;
    }
    EXPECT_EQ(levels, 8); // 128, 64, ..., 1
    EXPECT_NEAR(level.At(0, 0)[3], meanAlpha, 2.0); // a disc covers about pi/4 of its square
    // Red stays at full value to the last level; only alpha carries the shape.
    EXPECT_EQ(level.At(0, 0)[0], 255);
}

} // namespace
} // namespace render
