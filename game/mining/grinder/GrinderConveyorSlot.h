#pragma once
// One carrier on the grinder's conveyor. It is free while its object is inactive.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
}

namespace Kestrova {

class GrinderConveyorSlot : public engine::Component {
public:
    // Where the carried item sits (the slot itself when unset).
    engine::Transform& ResourcePoint();
    bool IsFree() const;
    void SetResourcePoint(engine::Transform& point) { resourcePoint = &point; }
    void Fields(engine::Archive& a) override;

private:
    engine::Ref<engine::Transform> resourcePoint;
};

} // namespace Kestrova
