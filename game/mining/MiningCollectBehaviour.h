#pragma once
// Picks up mined pieces in a mine: a piece that enters the trigger sphere around the player,
// is collectable and fits into the mining backpack flies into its slot with a pick-up sound
// whose pitch rises as the backpack fills (a gem always at pitch 1). The sphere is larger
// while the player moves and changes size smoothly over a second. It also keeps the bar
// over the player and the full sign up to date.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routines/Routine.h"

namespace engine {
class GameObject;
class SphereCollider;
} // namespace engine

namespace Kestrova {

class FeedbackManager;
class MiningBackpack;
class MiningProgressBar;
class MiningResource;
class Player;

class MiningCollectBehaviour : public engine::Component {
public:
    static constexpr float kRadiusChangeSeconds = 1.f;
    static constexpr float kFlightSeconds = 0.5f;

    // Once, by the player's set-up.
    void Setup(Player& collector, MiningBackpack& miningBackpack, MiningProgressBar* bar, engine::GameObject* fullSign);
    // Mining mode on and off: the sphere, the backpack and the bar.
    void Activate();
    void Deactivate();

    void OnTriggerEnter(engine::Collider& other) override;
    void OnDestroy() override;

    float DefaultColliderRadius() const { return defaultColliderRadius; }
    float MovementColliderRadius() const { return movementColliderRadius; }
    // What the editor sets, for a collector made in code (before Setup).
    void SetSphere(engine::SphereCollider& sphere, float standingRadius, float movingRadius);
    void Fields(engine::Archive& a) override;

private:
    void TryCollect(MiningResource& piece);
    float PickUpPitch(const MiningResource& piece) const;
    void UpdateProgressBar();
    void ChangeColliderRadius();
    engine::Routine ChangeColliderRadiusCoroutine(float targetRadius);

    engine::Ref<engine::SphereCollider> sphereCollider;
    float defaultColliderRadius = 1.f;
    float movementColliderRadius = 1.5f;
    engine::RoutineHandle changeColliderRadiusCoroutine;
    engine::Ref<Player> player;
    engine::Ref<MiningBackpack> backpack;
    engine::Ref<MiningProgressBar> progressBar;
    engine::Ref<engine::GameObject> maxIndicator;
    FeedbackManager* feedbackManager = nullptr;
};

} // namespace Kestrova
