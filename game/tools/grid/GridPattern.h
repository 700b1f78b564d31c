#pragma once
// Places the n-th item of a zone or backpack: cells fill a row along x, rows along z, then
// the next layer above. The grid is centred on its centre in x and z.
#include "engine/core/Math.h"
#include "game/tools/grid/GridPreferences.h"

class GridPattern {
public:
    // Keeps its own copy: later edits of `preferences` do not reach the pattern.
    explicit GridPattern(GridPreferences preferences) : preferences_(std::move(preferences)) {}

    // The offset of item `index` from the centre (turned by the centre's world rotation
    // unless that is ignored).
    engine::Vec3 GetPosition(int index) const;
    // The rotation of every item.
    engine::Quat GetRotation() const;

    const GridPreferences& Preferences() const { return preferences_; }

private:
    GridPreferences preferences_;
};
