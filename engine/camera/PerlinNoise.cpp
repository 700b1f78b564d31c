/*
 * Computes gradient noise from a hash instead of a stored table. GradientNoise1D turns the two
 * whole numbers around x into slopes, follows each slope to x and fades from one result to the
 * other.
 */
#include "engine/camera/PerlinNoise.h"

#include <cmath>

namespace engine {
namespace {

std::uint32_t Hash(std::int32_t i, std::uint32_t seed) {
    std::uint32_t h = static_cast<std::uint32_t>(i) * 0x9E3779B1u ^ (seed + 0x7F4A7C15u) * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h;
}

// A slope in [-1, 1] for each lattice point.
float Gradient(std::int32_t i, std::uint32_t seed) {
    // Uses the low 16 bits: 0 maps to -1 and 65535 to 1.
    return static_cast<float>(Hash(i, seed) & 0xFFFFu) / 32767.5f - 1.f;
}

} // namespace

float GradientNoise1D(float x, std::uint32_t seed) {
    // floor rather than truncation keeps t from going negative: x = -0.25 gives cell -1 and t
    // 0.75.
    const float cell = std::floor(x);
    const auto i = static_cast<std::int32_t>(cell);
    const float t = x - cell;
    const float a = Gradient(i, seed) * t;
    const float b = Gradient(i + 1, seed) * (t - 1.f);
    // The fade is flat at both ends, so neighbouring cells meet with the same slope and no visible
    // kink.
    const float fade = t * t * t * (t * (t * 6.f - 15.f) + 10.f);
    // The raw sum stays within [-0.5, 0.5]; scale to [-1, 1].
    return 2.f * (a + fade * (b - a));
}

} // namespace engine
