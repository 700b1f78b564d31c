#pragma once
// Smooth, repeatable 1D gradient noise: the same seed and input give the same value on
// every run. Values lie in [-1, 1] and are 0 at whole numbers.
#include <cstdint>

namespace engine {

float GradientNoise1D(float x, std::uint32_t seed);

} // namespace engine
