#pragma once
// The landing slots of a holder: where its n-th item lies, relative to a root transform.
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace Kestrova {

class IGridPattern {
public:
    virtual ~IGridPattern() = default;

    // Draws the layout in an editor; nothing in play.
    virtual void UpdateGizmos() = 0;
    // The transform that placed items are parented to (may be null when unset).
    virtual engine::Transform* GetRootPoint() const = 0;
    // Local position (relative to the root) of slot `index`.
    virtual engine::Vec3 GetPosition(int index) const = 0;
    // Local rotation of an item in slot `index`.
    virtual engine::Quat GetRotation(int index) const = 0;
};

} // namespace Kestrova
