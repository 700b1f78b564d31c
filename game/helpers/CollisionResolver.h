#pragma once
// For an object that is switched on again during play (a bought machine appearing where the
// player stands): for 3 seconds it has only its trigger and pushes the player out toward
// -z, then it becomes solid for good. The first enable (the scene's load) does nothing.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Collider;
}

namespace Kestrova {

class CollisionResolver : public engine::Component {
public:
    static constexpr float kPushStep = 0.25f;
    static constexpr float kTriggerOnlySeconds = 3.f;

    void OnEnable() override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    bool InvokeMethod(std::string_view method) override;

    void Fields(engine::Archive& a) override;

private:
    void SelfDestroy();

    engine::Ref<engine::Collider> triggerCollider;
    engine::Ref<engine::Collider> rigidCollider;
    bool isAwakeActivate = true;
};

} // namespace Kestrova
