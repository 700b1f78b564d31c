#pragma once
// A computed grid of slots: rows along x, rows along z, then layers upward (GridPattern).
#include "engine/core/Fields.h"
#include "game/productions/grid/IGridPattern.h"
#include "game/tools/grid/GridPattern.h"
#include "game/tools/grid/GridPreferences.h"

namespace Kestrova {

struct PrewarmGridPatternData {
    GridPreferences gridPreferences;

    void Fields(engine::Archive& a) { a("gridPreferences", gridPreferences); }
};

class PrewarmGridPattern final : public IGridPattern {
public:
    PrewarmGridPattern() : PrewarmGridPattern(PrewarmGridPatternData{}) {}
    explicit PrewarmGridPattern(PrewarmGridPatternData data) : data_(std::move(data)), gridPattern_(data_.gridPreferences) {}

    const PrewarmGridPatternData& Data() const { return data_; }

    void UpdateGizmos() override {}
    engine::Transform* GetRootPoint() const override { return data_.gridPreferences.center.Get(); }
    engine::Vec3 GetPosition(int index) const override { return gridPattern_.GetPosition(index); }
    engine::Quat GetRotation(int /*index*/) const override { return gridPattern_.GetRotation(); }

    // Items per row (the money zone and the truck's payment lay out rows with it).
    int GetRowResourcesAmount() const { return data_.gridPreferences.xRowSize; }

private:
    PrewarmGridPatternData data_;
    GridPattern gridPattern_;
};

} // namespace Kestrova
