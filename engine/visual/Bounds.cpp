#include "engine/visual/Bounds.h"

#include <cmath>

namespace engine {

void Bounds::Encapsulate(const Bounds& other) {
    *this = FromMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    // Each output half size is the sum of the absolute rotated input half sizes.
    const Vec3 c = Vec3(matrix * Vec4(center, 1.f));
    Vec3 e{0.f};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) e[row] += std::abs(matrix[col][row]) * extents[col];
    return {c, e};
}

} // namespace engine
