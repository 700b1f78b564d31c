/*
 * Copies its slots from the children of a root transform once, at construction, and answers
 * position and rotation queries through one lookup that clamps the index.
 */
#include "game/productions/grid/ChildPointsGridPattern.h"

#include <algorithm>

namespace Kestrova {

ChildPointsGridPattern::ChildPointsGridPattern(ChildPointsGridPatternData data) : data_(std::move(data)) {
    if (engine::Transform* root = data_.rootTransform.Get())
        for (engine::Transform* child : root->Children()) gridPoints_.emplace_back(child);
}

const engine::Transform* ChildPointsGridPattern::PointAt(int index) const {
    // Checked first, because without points `last` would be -1 and the clamp range would be
    // invalid. With 3 points, index 7 gives slot 2 and index -1 gives slot 0.
    if (gridPoints_.empty()) return nullptr;
    const int last = static_cast<int>(gridPoints_.size()) - 1;
    return gridPoints_[static_cast<std::size_t>(std::clamp(index, 0, last))].Get();
}

// A layout without points has no slot at all; such a zone stacks everything on its root.
engine::Vec3 ChildPointsGridPattern::GetPosition(int index) const {
    const engine::Transform* point = PointAt(index);
    return point ? point->LocalPosition() : engine::Vec3(0.f);
}

engine::Quat ChildPointsGridPattern::GetRotation(int index) const {
    const engine::Transform* point = PointAt(index);
    return point ? point->LocalRotation() : engine::math::Identity();
}

} // namespace Kestrova
