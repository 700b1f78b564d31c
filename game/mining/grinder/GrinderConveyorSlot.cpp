/*
 * Hands out the place where a conveyor slot carries its item, falling back to the slot's own
 * transform, and reads occupancy from whether its game object is active.
 */
#include "game/mining/grinder/GrinderConveyorSlot.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Kestrova {

engine::Transform& GrinderConveyorSlot::ResourcePoint() {
    if (engine::Transform* point = resourcePoint.Get()) return *point;
    return GetTransform();
}

bool GrinderConveyorSlot::IsFree() const { return !GetGameObject().ActiveSelf(); }

void GrinderConveyorSlot::Fields(engine::Archive& a) { a("resourcePoint", resourcePoint); }

} // namespace Kestrova
