/*
 * Runs a generator with two 64-bit words of state, both filled from one seed. The other draws all
 * come down to NextUInt, so results depend on the seed and on the order of calls; the rejection
 * loops use up a varying number of draws.
 */
#include "engine/core/Random.h"

#include <cmath>

namespace engine {
namespace {
std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
} // namespace

void Random::SetSeed(std::uint64_t seed) {
    // SplitMix advances its argument, so the two words differ and cannot both be zero, a state the
    // generator would never leave.
    state_[0] = SplitMix(seed);
    state_[1] = SplitMix(seed);
}

std::uint32_t Random::NextUInt() {
    // xorshift128+
    std::uint64_t s1 = state_[0];
    const std::uint64_t s0 = state_[1];
    state_[0] = s0;
    s1 ^= s1 << 23;
    state_[1] = s1 ^ s0 ^ (s1 >> 17) ^ (s0 >> 26);
    return static_cast<std::uint32_t>((state_[1] + s0) >> 32);
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // Widened to 64 bits, so a range across most of int does not overflow the subtraction.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(NextUInt() % span));
}

// Keeps the top 24 bits, which a float holds exactly.
float Random::Value() { return static_cast<float>(NextUInt() >> 8) * (1.f / 16777215.f); }

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

Vec3 Random::InsideUnitSphere() {
    for (;;) {
        const Vec3 p(Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f));
        if (glm::dot(p, p) <= 1.f) return p;
    }
}

Vec2 Random::InsideUnitCircle() {
    for (;;) {
        const Vec2 p(Range(-1.f, 1.f), Range(-1.f, 1.f));
        if (glm::dot(p, p) <= 1.f) return p;
    }
}

Vec3 Random::OnUnitSphere() {
    for (;;) {
        const Vec3 p = InsideUnitSphere();
        const float len = glm::length(p);
        // Points near the centre are redrawn, since their direction is imprecise.
        if (len > 1e-3f) return p / len;
    }
}

Quat Random::Rotation() {
    // Shoemake's uniform quaternion.
    const float u1 = Value(), u2 = Value() * 6.2831853f, u3 = Value() * 6.2831853f;
    const float a = std::sqrt(1.f - u1), b = std::sqrt(u1);
    return glm::normalize(Quat(b * std::cos(u3), a * std::sin(u2), a * std::cos(u2), b * std::sin(u3)));
}

} // namespace engine
