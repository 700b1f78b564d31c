/*
 * Drives the player from joystick input, applies upgrade values to speed, capacity and mining
 * power, and switches the mining mode on and off. Setup collects the managers, sets up the mining
 * parts and subscribes to events; from then on drag events set the movement flags and FixedUpdate
 * moves the body from them. Carried items use the transfer routines of Character, except when
 * mining starts or a save is prepared, where they are put straight into their zones. Many parts
 * are optional and are checked for null before use.
 */
#include "game/characters/Player.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/routines/RoutineSystem.h"
#include "engine/routines/Waits.h"
#include "game/abstract/IResourceReceiver.h"
#include "game/characters/backpack/Backpack.h"
#include "game/configs/UpgradeConfig.h"
#include "game/upgrades/UpgradesManager.h"
#include "game/core/Mediator.h"
#include "game/managers/FeedbackManager.h"
#include "game/managers/InputManager.h"
#include "game/managers/PurchasesManager.h"
#include "game/managers/ResourcesManager.h"
#include "game/characters/backpack/MiningBackpack.h"
#include "game/mining/MiningBehaviour.h"
#include "game/mining/MiningCollectBehaviour.h"
#include "game/mining/MiningProgressBar.h"
#include "game/mining/MiningTool.h"
#include "game/productions/Resource.h"
#include "game/productions/ResourcesZoneRegistry.h"

namespace Kestrova {

void Player::Awake() {
    // Registered in Awake so that other objects can find the player through the Mediator by the
    // time Setup calls are made.
    if (Mediator* mediator = Mediator::Instance()) mediator->Add<Player>(this);
}

void Player::OnDestroy() {
    // These two subscriptions sit on the InputManager, a separate object, and must be dropped so
    // that it does not call a destroyed player.
    startDragSubscription.Reset();
    stopDragSubscription.Reset();
}

void Player::Setup() {
    // The base goes first, as it prepares the animator that is handed to the mining behaviour
    // below.
    Character::Setup();
    Mediator* mediator = Mediator::Instance();
    if (mediator) {
        purchasesManager = mediator->Get<PurchasesManager>();
        resourcesManager = mediator->Get<ResourcesManager>();
        inputManager = mediator->Get<InputManager>();
        feedbackManager = mediator->Get<FeedbackManager>();
        upgradesManager = mediator->Get<UpgradesManager>();
    }
    // Registration comes before UpdateUpgradeValues further down, which reads its values from the
    // same manager.
    if (upgradesManager && upgradeConfig) upgradesManager->RegistrationUpgradeEntity(upgradeConfig, *this);
    if (Kestrova::MiningBackpack* bag = miningBackpack.Get()) bag->Setup();
    if (Kestrova::MiningBehaviour* behaviour = miningBehaviour.Get()) behaviour->Setup(*this, animator.Get(), miningTool.Get());
    // The collector takes the bag by reference, so it is set up only when both are present; the
    // progress bar and indicator may be null.
    if (Kestrova::MiningCollectBehaviour* collector = miningCollectBehaviour.Get(); collector && miningBackpack)
        collector->Setup(*this, *miningBackpack, miningProgressBar.Get(), maxIndicator.Get());
    UpdateUpgradeValues();
    // UpdateUpgradeValues may just have shown the indicator, so hiding it has to come after. From
    // here on it follows the two item events and later upgrades.
    if (engine::GameObject* indicator = maxIndicator.Get()) indicator->SetActive(false);

    OnReceivedResource.Subscribe(this, &Player::CheckMaxIndicator);
    OnSentResource.Subscribe(this, &Player::CheckMaxIndicator);
    OnReceivedResource.Subscribe(this, &Player::OnReceivedResourceSound);
    OnSentResource.Subscribe(this, &Player::OnSentResourceSound);
    if (inputManager) {
        startDragSubscription = inputManager->OnStartJoystickDrag.SubscribeScoped(this, &Player::StartMove);
        stopDragSubscription = inputManager->OnStopJoystickDrag.SubscribeScoped(this, &Player::StopMove);
    }
}

// Without the upgrade registry (a player made alone in a test) each value stays at level 0:
// the entry's default value in the configuration.
float Player::UpgradeValue(UpgradeType type) const {
    // A missing config gives 0 for each upgrade, which also makes the speed multiplier and so
    // currentSpeed 0.
    if (!upgradeConfig) return 0.f;
    if (upgradesManager) return upgradesManager->GetCurrentUpgradeValue(*upgradeConfig, type);
    for (const UpgradeParamData& entry : upgradeConfig->UpgradeParamsData)
        if (entry.UpgradeType == type) return entry.DefaultValue;
    return 0.f;
}

int Player::GetTotalUpgradesAmount() const {
    return upgradesManager && upgradeConfig ? upgradesManager->GetTotalUpgradesAmount(upgradeConfig->Id) : 0;
}

void Player::UpdateUpgradeValues() {
    UpdateSpeedMultiplier(UpgradeValue(UpgradeType::Speed));
    // Capacities are whole items, rounded down: an upgrade value of 5.9 allows 5.
    if (Backpack* stack = backpack.Get()) stack->SetCapacity(static_cast<int>(std::floor(UpgradeValue(UpgradeType::HandCapacity))));
    if (Kestrova::MiningBackpack* bag = miningBackpack.Get())
        bag->SetCapacity(static_cast<int>(std::floor(UpgradeValue(UpgradeType::MiningCapacity))));
    if (Kestrova::MiningBehaviour* behaviour = miningBehaviour.Get()) behaviour->SetMiningPower(UpgradeValue(UpgradeType::Power));
    // Last, because a new capacity can turn a full stack into one with space, or the reverse.
    CheckMaxIndicator();
}

void Player::CheckMaxIndicator() {
    engine::GameObject* indicator = maxIndicator.Get();
    const Backpack* stack = backpack.Get();
    if (indicator && stack) indicator->SetActive(!stack->HasSpace());
}

void Player::StartMove() {
    Character::StartMove();
    // isMove says that input wants movement and makes FixedUpdate work; isCurrentMove remembers
    // what the movement events last announced.
    isMove = true;
    isCurrentMove = true;
    OnStartMovement.Invoke();
}

void Player::StopMove() {
    Character::StopMove();
    isMove = false;
    isCurrentMove = false;
    OnStopMovement.Invoke();
    // Comes after the flags are cleared and listeners are told, so the interaction starts with the
    // player already standing.
    TryInteraction();
}

void Player::ResetRigidbody() {
    engine::Rigidbody* body = rigidBody.Get();
    if (!body) return;
    // Runs on each physics step while the player stands, so a push from another body does not
    // build up into drift.
    body->Sleep();
    body->SetVelocity(engine::Vec3(0.f));
    body->SetAngularVelocity(engine::Vec3(0.f));
}

void Player::FixedUpdate() {
    if (!isMove) {
        ResetRigidbody();
        return;
    }
    engine::Rigidbody* body = rigidBody.Get();
    if (!body) return;
    engine::Vec3 direction = inputManager ? inputManager->GetInputDirection() : engine::Vec3(0.f);
    const float length = glm::length(direction);
    // Only the heading of the input counts, not its strength: (0.3, 0, 0.4) has length 0.5 and
    // becomes (0.6, 0, 0.8). The threshold avoids dividing by zero when there is no input.
    direction = length > 0.00001f ? direction / length : engine::Vec3(0.f);
    const float step = GetTime().fixedDeltaTime;

    Turn(direction);

    // The factor only decides whether the body moves; the step is always the full one.
    const float moveFactor = MoveFactor(direction);
    // A step counts as moved whenever the body is moved, also along a zero direction.
    const bool moved = !(isMining && moveFactor <= 0.f);
    // At a speed of 4 and a step of 0.02 s the body moves 0.08 units. Only mining mode with a
    // factor of 0 or less holds it in place.
    if (moved) body->MovePosition(body->Position() + direction * currentSpeed * step);

    if (moveFactor < 0.5f && isCurrentMove) {
        isCurrentMove = false;
        OnStopMovement.Invoke();
    } else if (!isCurrentMove && moved) {
        isCurrentMove = true;
        OnStartMovement.Invoke();
    }
    if (engine::Animator* anim = animator.Get()) anim->SetFloat(MoveDelta, moveFactor);
}

// Mining slows the player in front of a block.
float Player::MoveFactor(const engine::Vec3& direction) {
    // In mining mode a set miningMoveFactor callback takes precedence over the behaviour. With
    // neither in play the factor is 1, meaning unhindered.
    if (isMining && miningMoveFactor) return miningMoveFactor(GetTransform().Position(), direction);
    Kestrova::MiningBehaviour* behaviour = miningBehaviour.Get();
    if (!behaviour || !behaviour->IsActive()) return 1.f;
    return behaviour->GetMoveDelta(GetTransform().Position(), direction);
}

// A zero direction keeps the current rotation instead of snapping to the world's forward.
void Player::Turn(const engine::Vec3& direction) {
    // Needs a rigidBody: FixedUpdate checks for one before it calls this.
    engine::Rigidbody* body = rigidBody.Get();
    const engine::Quat current = body->Rotation();
    const engine::Quat goal = engine::math::LookRotation(direction, engine::math::kUp, current);
    // The turn is capped per step; with a step of 0.02 s it covers at most a fiftieth of
    // kTurnSpeedDegrees.
    body->MoveRotation(engine::math::RotateTowards(current, goal, kTurnSpeedDegrees * GetTime().fixedDeltaTime));
}

// Walks the transform itself, frame by frame, and leaves isMove and the movement events alone. It
// needs a currentSpeed above 0 to reach points further off than the arrival distance. An empty
// list finishes without waiting a frame.
engine::Task<> Player::ForceMove(std::vector<engine::Transform*> targetPoints) {
    // The task lives across frames in which a point may be destroyed, so the raw pointers are
    // turned into references that can be checked.
    std::vector<engine::Ref<engine::Transform>> points(targetPoints.begin(), targetPoints.end());
    std::size_t currentTargetIndex = 0;
    if (engine::Animator* anim = animator.Get()) anim->SetBool(IsMove, true);
    while (currentTargetIndex < points.size()) {
        engine::Vec3 target(0.f);
        for (std::size_t i = 0; i <= currentTargetIndex; ++i)
            if (engine::Transform* point = points[i].Get()) target += point->Position();
        // The target is the mean of all points up to the current index: for points at x = 0, 4 and
        // 8 the targets are 0, 2 and 4.
        target /= static_cast<float>(currentTargetIndex + 1);

        engine::Transform& self = GetTransform();
        const float dt = GetTime().deltaTime;
        self.SetPosition(engine::math::MoveTowards(self.Position(), target, currentSpeed * dt));
        const engine::Vec3 toTarget = target - self.Position();
        // Standing exactly on the target leaves no direction to look in, so the rotation is kept.
        if (toTarget != engine::Vec3(0.f)) {
            const engine::Quat look = engine::math::LookRotation(toTarget, engine::math::kUp, self.Rotation());
            self.SetRotation(engine::math::Slerp(self.Rotation(), look, std::min(dt * kTurnSpeedDegrees, 1.f)));
        }
        if (engine::math::Distance(self.Position(), target) < 0.1f) ++currentTargetIndex;
        // Leaves before the wait, so the task ends in the same frame in which the last target is
        // reached.
        if (currentTargetIndex >= points.size()) break;
        co_await engine::NextFrame();
    }
    if (engine::Animator* anim = animator.Get()) anim->SetBool(IsMove, false);
}

// Every carried item goes, top first and without a flight, into the shop zone of its kind
// (an item whose kind has no zone stays carried).
void Player::PutCarriedItemsIntoZones() {
    Backpack* stack = backpack.Get();
    if (!stack) return;
    // A copy, because RemoveResource changes the stack while the loop is running.
    const std::vector<Resource*> carried = stack->Contents();
    for (auto it = carried.rbegin(); it != carried.rend(); ++it) {
        Resource& item = **it;
        IResourceReceiver* zone = FindShopZoneFor(item);
        if (!zone) continue;
        // An item still in flight must land first: its landing action runs now, while the item is
        // still in the stack it was bound for.
        item.CompleteMoves();
        stack->RemoveResource(item);
        engine::Transform* root = zone->GetResourceReceiveRootPoint();
        // Parent before position and rotation, which are local to the zone's root or, without one,
        // to its holder.
        item.GetTransform().SetParent(root ? root : &zone->GetHolderTransform(), true);
        item.GetTransform().SetLocalPosition(zone->GetResourceReceivePosition(item));
        item.GetTransform().SetLocalRotation(zone->GetResourceReceiveRotation(item));
        // With no flight in between, both halves of the handover follow at once; a sent item gets
        // the second one on landing.
        zone->AddResource(item);
        zone->ApplyAddResource(item);
    }
    // The hands may be empty now, so the carrying pose may have to blend out.
    ValidateAnimatorHandLayer();
}

// Safe without a mine to mine in, without shop zones for the carried items (they stay
// carried) and without the mining parts.
void Player::ActivateMining() {
    // Hands are cleared before the mining parts are switched on.
    PutCarriedItemsIntoZones();
    if (engine::GameObject* helmet = mineHelmetObject.Get()) helmet->SetActive(true);
    if (Kestrova::MiningBehaviour* behaviour = miningBehaviour.Get()) behaviour->Activate();
    if (Kestrova::MiningCollectBehaviour* collector = miningCollectBehaviour.Get()) collector->Activate();
    if (engine::GameObject* light = spotLightObject.Get()) light->SetActive(true);
    // From the next physics step FixedUpdate lets the move factor stop the body.
    isMining = true;
    if (engine::Animator* anim = animator.Get()) anim->SetBool(IsMiningMode, true);
}

void Player::DeactivateMining() {
    if (engine::GameObject* helmet = mineHelmetObject.Get()) helmet->SetActive(false);
    if (Kestrova::MiningBehaviour* behaviour = miningBehaviour.Get()) {
        // The drop is made while the behaviour is still active; Deactivate follows it.
        behaviour->ForceDropBackpackResources();
        behaviour->Deactivate();
    }
    if (Kestrova::MiningCollectBehaviour* collector = miningCollectBehaviour.Get()) collector->Deactivate();
    if (engine::GameObject* light = spotLightObject.Get()) light->SetActive(false);
    isMining = false;
    if (engine::Animator* anim = animator.Get()) anim->SetBool(IsMiningMode, false);
}

void Player::PrepareSave() {
    // Hands over what is carried and mined but does not leave mining mode: isMining and the mining
    // parts stay switched as they were.
    PutCarriedItemsIntoZones();
    if (Kestrova::MiningBehaviour* behaviour = miningBehaviour.Get()) behaviour->ForceDropBackpackResources();
}

void Player::ValidateInput() {
    // StartMove otherwise comes only from the drag start event, so a joystick that is already held
    // needs this call to get the player walking.
    if (inputManager && inputManager->HasInput()) StartMove();
}

void Player::ForceSwitchMovementAnimation(bool moving) {
    // Changes the animation alone; the body stays put because isMove is untouched.
    if (engine::Animator* anim = animator.Get()) anim->SetBool(IsMove, moving);
}

void Player::SetRigidbody(engine::Rigidbody& body) { rigidBody = &body; }

void Player::SetMaxIndicator(engine::GameObject& indicator) { maxIndicator = &indicator; }

void Player::SetMiningParts(Kestrova::MiningTool& tool, Kestrova::MiningBehaviour& behaviour) {
    // For players built in code, call this before Setup, which passes the tool on to the
    // behaviour.
    miningTool = &tool;
    miningBehaviour = &behaviour;
}

void Player::SetCollectingParts(Kestrova::MiningBackpack& bag, Kestrova::MiningCollectBehaviour& collector,
                                Kestrova::MiningProgressBar* bar) {
    // Also needed before Setup, where the bag and the collector are joined. The bar may be null.
    miningBackpack = &bag;
    miningCollectBehaviour = &collector;
    miningProgressBar = bar;
}

void Player::Fields(engine::Archive& a) {
    // Base fields come first, then the player's own. The movement and mining flags are run-time
    // state and are not listed.
    Character::Fields(a);
    a("miningTool", miningTool);
    a("miningBehaviour", miningBehaviour);
    a("miningBackpack", miningBackpack);
    a("miningCollectBehaviour", miningCollectBehaviour);
    a("miningProgressBar", miningProgressBar);
    a("upgradeConfig", upgradeConfig);
    a("rigidBody", rigidBody);
    a("moneyReceivePoint", moneyReceivePoint);
    a("spotLightObject", spotLightObject);
    a("mineHelmetObject", mineHelmetObject);
    a("maxIndicator", maxIndicator);
    a("serviceSpeed", serviceSpeed);
}

} // namespace Kestrova
