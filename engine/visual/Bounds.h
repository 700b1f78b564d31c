#pragma once
// An axis-aligned box given by its centre and half size, in some local space.
#include "engine/core/Math.h"

namespace engine {

struct Bounds {
    Vec3 center{0.f};
    Vec3 extents{0.f}; // half the size along each axis

    static Bounds FromMinMax(const Vec3& min, const Vec3& max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }

    Vec3 Min() const { return center - extents; }
    Vec3 Max() const { return center + extents; }
    Vec3 Size() const { return extents * 2.f; }

    // Grows to hold `other` as well.
    void Encapsulate(const Bounds& other);
    // The bounds of this box after `matrix` (an affine transform).
    Bounds Transformed(const Mat4& matrix) const;

    bool operator==(const Bounds&) const = default;
};

} // namespace engine
