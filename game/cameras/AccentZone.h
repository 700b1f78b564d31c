#pragma once
// A trigger box over a locked part of the yard: when the player comes to a stop inside it,
// the camera shows the zone's target for a second, at most once every two seconds (so
// never in the first two seconds of play). Walking out before stopping cancels it.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider.h"
#include "engine/routines/Routine.h"
#include "game/abstract/IAccentZone.h"

namespace Kestrova {

class Player;

class AccentZone : public engine::Component, public IAccentZone {
public:
    static constexpr float kAccentIntervalSeconds = 2.f;
    static constexpr float kAccentFocusSeconds = 1.f;

    void SetTarget(engine::Transform& newTarget) override { target = &newTarget; }
    // Takes the centre and size of `shape` for the trigger.
    void SetSize(const engine::BoxCollider& shape) override;
    float LastAccentTime() const { return lastAccentTime; }

    // Without a trigger set, the box collider on the zone's own object.
    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void Fields(engine::Archive& a) override;

private:
    engine::Routine CheckAccent(engine::Ref<Player> player);

    engine::Ref<engine::BoxCollider> trigger;
    engine::Ref<engine::Transform> target;
    float lastAccentTime = 0.f;
    engine::RoutineHandle checkAccentCoroutine;
};

} // namespace Kestrova
