/*
 * Splits an item index into column, row and layer, then turns these into an offset centred in x
 * and z.
 */
#include "game/tools/grid/GridPattern.h"

#include <cmath>

engine::Vec3 GridPattern::GetPosition(int index) const {
    const GridPreferences& p = preferences_;
    // Both row sizes must be at least 1, since they divide below. With 3 columns and 2 rows, index
    // 7 is column 1, row 0, layer 1.
    const int layerSize = p.xRowSize * p.zRowSize;
    const engine::Vec3 step = p.cellSize + p.cellOffset;

    const int column = index % p.xRowSize;
    int row = static_cast<int>(std::floor(static_cast<float>(index % layerSize) / static_cast<float>(p.xRowSize)));
    if (p.isZAxisReverse) row = p.zRowSize - 1 - row;
    const int layer = static_cast<int>(std::floor(static_cast<float>(index) / static_cast<float>(layerSize)));

    // The half step aims at cell middles: 3 columns of step 1 sit at -1, 0 and 1.
    engine::Vec3 offset{
        (static_cast<float>(column) + 0.5f) * step.x - step.x * static_cast<float>(p.xRowSize) * 0.5f,
        static_cast<float>(layer) * step.y,
        (static_cast<float>(row) + 0.5f) * step.z - step.z * static_cast<float>(p.zRowSize) * 0.5f,
    };
    if (!p.ignoreGlobalRotationOrientation && p.center) offset = p.center->Rotation() * offset;
    return offset;
}

engine::Quat GridPattern::GetRotation() const { return engine::math::FromEuler(preferences_.objectRotation); }
