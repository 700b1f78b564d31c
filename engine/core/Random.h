#pragma once
// A seedable random source with the same sequence on every platform (no std distributions).
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) { SetSeed(seed); }
    void SetSeed(std::uint64_t seed);

    std::uint32_t NextUInt();
    // Integer in [min, maxExclusive); min when the range is empty.
    int Range(int min, int maxExclusive);
    // Float in [min, max], both ends included.
    float Range(float min, float max);
    float Value(); // [0, 1]
    Vec3 InsideUnitSphere();
    Vec2 InsideUnitCircle();
    Vec3 OnUnitSphere();
    Quat Rotation(); // uniformly distributed

private:
    std::uint64_t state_[2];
};

} // namespace engine
