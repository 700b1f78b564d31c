#pragma once
// Hand-placed slots: the direct children of a root transform, in sibling order. Items beyond
// the last child all land on the last child (they are still counted as separate slots).
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "game/productions/grid/IGridPattern.h"

namespace Kestrova {

struct ChildPointsGridPatternData {
    engine::Ref<engine::Transform> rootTransform;

    void Fields(engine::Archive& a) { a("rootTransform", rootTransform); }
};

class ChildPointsGridPattern final : public IGridPattern {
public:
    ChildPointsGridPattern() : ChildPointsGridPattern(ChildPointsGridPatternData{}) {}
    // Reads the child points now; children added later are not seen.
    explicit ChildPointsGridPattern(ChildPointsGridPatternData data);

    const ChildPointsGridPatternData& Data() const { return data_; }
    int PointsCount() const { return static_cast<int>(gridPoints_.size()); }

    void UpdateGizmos() override {}
    engine::Transform* GetRootPoint() const override { return data_.rootTransform.Get(); }
    engine::Vec3 GetPosition(int index) const override;
    engine::Quat GetRotation(int index) const override;

private:
    const engine::Transform* PointAt(int index) const;

    ChildPointsGridPatternData data_;
    std::vector<engine::Ref<engine::Transform>> gridPoints_;
};

} // namespace Kestrova
