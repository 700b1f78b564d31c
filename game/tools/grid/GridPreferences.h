#pragma once
// The layout of a layered grid of item slots, set in the editor.
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

struct GridPreferences {
    static constexpr int kMaxRowSize = 1000;

    bool ignoreGlobalRotationOrientation = false; // true: offsets are not turned by the centre's rotation
    engine::Ref<engine::Transform> center;        // the grid's centre
    engine::Vec3 cellSize{1.0f};
    engine::Vec3 cellOffset{0.0f};                // gap added to the cell size on each axis
    engine::Vec3 objectRotation{0.0f};            // Euler degrees of every placed item
    int xRowSize = 1;                             // cells per row along x
    int zRowSize = 1;                             // rows along z per layer
    bool isZAxisReverse = false;                  // true: rows counted from the far z end

    void Fields(engine::Archive& a) {
        a("ignoreGlobalRotationOrientation", ignoreGlobalRotationOrientation);
        a("center", center);
        a("cellSize", cellSize);
        a("cellOffset", cellOffset);
        a("objectRotation", objectRotation);
        // Slot positions divide by the row sizes; the cap keeps a layer's size within an int.
        a("xRowSize", xRowSize, engine::InRange(1, kMaxRowSize));
        a("zRowSize", zRowSize, engine::InRange(1, kMaxRowSize));
        a("isZAxisReverse", isZAxisReverse);
    }
};
