#pragma once
// The character the user steers. It walks and turns in the physics step under the joystick,
// applies its upgrade values, switches mining mode, and works the zones it walks into:
// a fast zone (resources, trading, money, cashbox) starts when the player enters it during
// a joystick drag, any other zone when it enters without one; otherwise the zone waits and
// starts when the player next releases the joystick inside it. One routine per zone.
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
#include "engine/routines/Task.h"
#include "game/abstract/IMiner.h"
#include "game/abstract/IServiceActor.h"
#include "game/abstract/IUpgradable.h"
#include "game/abstract/UpgradeType.h"
#include "game/characters/Character.h"

namespace engine {
class GameObject;
class Rigidbody;
} // namespace engine

namespace Kestrova {

class FeedbackManager;
class IInteractable;
class InputManager;
class MiningBehaviour;
class MiningCollectBehaviour;
class MiningProgressBar;
class PurchasesManager;
class ResourcesManager;
class UpgradeConfig;
class UpgradesManager;

class Player : public Character, public IUpgradable, public IServiceActor, public IMiner {
public:
    static constexpr int kUnlimitedAmount = 2147483647;
    static constexpr float kTurnSpeedDegrees = 700.f;
    static constexpr int IsMiningMode = engine::Animator::StringToHash("IsMiningMode");

    engine::Event<> OnStartMovement;
    engine::Event<> OnStopMovement;

    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void Setup() override;
    // Re-reads speed, hand capacity, mining capacity and power.
    void UpdateUpgradeValues() override;
    float GetServiceSpeed() override { return serviceSpeed; }
    int GetTotalUpgradesAmount() const;

    engine::Transform& GetMinerTransform() override { return GetTransform(); }
    Kestrova::MiningTool* MiningTool() override { return miningTool.Get(); }
    Kestrova::MiningBackpack* MiningBackpack() override { return miningBackpack.Get(); }

    bool IsCurrentMove() const { return isCurrentMove; }
    bool IsDragging() const { return isMove; }
    bool IsMining() const { return isMining; }
    Kestrova::MiningBehaviour* MiningBehaviour() const { return miningBehaviour.Get(); }
    engine::Transform* MoneyReceivePoint() const { return moneyReceivePoint.Get(); }
    // What the editor sets, for a player made in code (before Setup).
    void SetUpgradeConfig(std::shared_ptr<UpgradeConfig> config) { upgradeConfig = std::move(config); }
    void SetRigidbody(engine::Rigidbody& body);
    void SetMaxIndicator(engine::GameObject& indicator);
    void SetMiningParts(Kestrova::MiningTool& tool, Kestrova::MiningBehaviour& behaviour);
    // While mining: a move factor in place of the mining behaviour's (for the body's position
    // and the walking direction; 1 walks freely, toward 0 in front of a block).
    using MoveFactorSource = std::function<float(const engine::Vec3& position, const engine::Vec3& direction)>;
    void SetMiningMoveFactor(MoveFactorSource source) { miningMoveFactor = std::move(source); }
    void SetCollectingParts(Kestrova::MiningBackpack& bag, Kestrova::MiningCollectBehaviour& collector,
                            Kestrova::MiningProgressBar* bar);

    // The body rests: asleep, no velocity.
    void ResetRigidbody();
    // A scripted walk through the points (toward the mean of the points reached so far),
    // moving the transform directly; awaited by the transitions.
    engine::Task<> ForceMove(std::vector<engine::Transform*> targetPoints);
    void ActivateMining();
    void DeactivateMining();
    // Starts moving when the joystick has a touch.
    void ValidateInput();
    void ForceSwitchMovementAnimation(bool moving);
    // Puts every carried item into its zone and empties the mining backpack.
    void PrepareSave();
    // Nothing to do: the transitions move the player themselves.
    engine::Task<> JumpToMine() { co_return; }
    engine::Task<> JumpToShop() { co_return; }

    // Pinned zones: leaving one does not stop its routine.
    void SetForceStopInteractionTarget(engine::Transform& target);
    void ForceStopInteraction(engine::Transform& target);

    // Starts a routine on the player as the zone routine of this call (the extension slots
    // of PlayerZoneInteractions use it).
    engine::RoutineHandle StartInteractionRoutine(engine::Routine routine);
    // The routine running for a zone object (empty when none).
    engine::RoutineHandle InteractionRoutineOf(const engine::GameObject& zone) const;
    IInteractable* CurrentInteractable() const;
    int PinchIteration() const { return pinchIteration; }

    void Fields(engine::Archive& a) override;

protected:
    void StartMove() override;
    void StopMove() override;

private:
    float UpgradeValue(UpgradeType type) const;
    void CheckMaxIndicator();
    void PutCarriedItemsIntoZones();
    void Turn(const engine::Vec3& direction);
    void TryInteraction();
    void TryStopInteraction(const engine::GameObject& zone);
    void OnReceivedResourceSound();
    void OnSentResourceSound();

    float MoveFactor(const engine::Vec3& direction);

    engine::Ref<Kestrova::MiningTool> miningTool;
    engine::Ref<Kestrova::MiningBehaviour> miningBehaviour;
    engine::Ref<Kestrova::MiningBackpack> miningBackpack;
    engine::Ref<Kestrova::MiningCollectBehaviour> miningCollectBehaviour;
    engine::Ref<Kestrova::MiningProgressBar> miningProgressBar;
    std::shared_ptr<UpgradeConfig> upgradeConfig;
    engine::Ref<engine::Rigidbody> rigidBody;
    engine::Ref<engine::Transform> moneyReceivePoint;
    engine::Ref<engine::GameObject> spotLightObject;
    engine::Ref<engine::GameObject> mineHelmetObject;
    engine::Ref<engine::GameObject> maxIndicator;
    float serviceSpeed = 1.f;
    MoveFactorSource miningMoveFactor;

    bool isMove = false;
    bool isCurrentMove = false;
    bool isMining = false;
    int pinchIteration = 0;
    std::vector<engine::Ref<engine::Transform>> forceStopInteractionTargets;
    engine::Ref<IInteractable> currentInteractable;
    std::unordered_map<int, engine::RoutineHandle> interactionCoroutinesMap; // by zone object id

    // The input manager may belong to another part of the scene and go first at tear-down.
    engine::Ref<InputManager> inputManager;
    engine::Subscription startDragSubscription;
    engine::Subscription stopDragSubscription;
    PurchasesManager* purchasesManager = nullptr;
    ResourcesManager* resourcesManager = nullptr;
    FeedbackManager* feedbackManager = nullptr;
    engine::Ref<UpgradesManager> upgradesManager;
};

} // namespace Kestrova
