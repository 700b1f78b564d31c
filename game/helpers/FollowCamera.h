#pragma once
// A plain follow for the yard's camera: keeps a fixed offset from its target and looks at
// it, after everything has moved in the frame.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Kestrova {

class FollowCamera : public engine::Component {
public:
    void LateUpdate() override;
    void SetTarget(engine::Transform* newTarget) { target = newTarget; }

    void Fields(engine::Archive& a) override;

private:
    engine::Ref<engine::Transform> target;
    engine::Vec3 offset{0.f, 11.f, -8.f};
};

} // namespace Kestrova
