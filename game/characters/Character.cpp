/*
 * Moves items one at a time between a carried stack and a sender or receiver, and keeps the
 * carrying pose in step with the stack. Each pass of a transfer routine that finds an item updates
 * the stack, starts a flight, fires an event and waits a shrinking cooldown. Landing happens later
 * in a callback, so launches are counted inside the routine and landings in a state object that
 * both share. Setup must run before the routines, because it finds the hand layer and builds the
 * cooldown they wait for.
 */
#include "game/characters/Character.h"

#include <cmath>

#include "engine/anim/AnimatorOverrideController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/routines/RoutineSystem.h"
#include "game/abstract/IResourceReceiver.h"
#include "game/abstract/IResourceSender.h"
#include "game/characters/backpack/Backpack.h"
#include "game/configs/ResourcesInteractionConfig.h"
#include "game/productions/Resource.h"
#include "game/productions/ResourceFlights.h"

namespace Kestrova {

namespace {
constexpr float kHandLayerBlendTime = 0.25f;
constexpr float kStaticJumpPower = 1.f;

// The counters a routine shares with the landing actions of its flights, which may run
// after the routine was stopped.
struct TransferState {
    // Compared with the target amount to tell when the whole transfer has arrived; items still in
    // the air are not in it.
    int landedAmount = 0;
};

void Call(const Character::CompleteAction& action) {
    if (action) action();
}
} // namespace

// Without an animator handLayer keeps its initial -1, which switches the carrying pose off. The
// cooldown is read from the config here once, so a config set later does not change the first wait
// of a routine.
void Character::Setup() {
    if (engine::Animator* anim = animator.Get()) {
        handLayer = anim->GetLayerIndex("HandLayer");
        if (animatorOverrideController) anim->SetController(*animatorOverrideController);
    }
    interactionCooldown = engine::WaitForSeconds(InteractionsCooldown());
}

void Character::UpdateSpeedMultiplier(float speedMultiplier) {
    currentSpeedMultiplier = speedMultiplier;
    // Always computed from defaultSpeed, so repeated calls do not pile up: a default of 4 with
    // multiplier 1.5 gives 6 however often it is set.
    currentSpeed = defaultSpeed * speedMultiplier;
    if (engine::Animator* anim = animator.Get()) anim->SetFloat(SpeedMultiplier, speedMultiplier);
}

void Character::SetBackpack(Backpack& stack) { backpack = &stack; }

void Character::UpdateBackpackCapacity(int capacity) {
    if (Backpack* stack = backpack.Get()) stack->SetCapacity(capacity);
}

int Character::GetResourcesTypesAmountInBackpack(ResourceType type) const {
    const Backpack* stack = backpack.Get();
    return stack ? stack->GetResourcesTypesAmount(type) : 0;
}

int Character::GetResourcesAmountInBackpack() const {
    const Backpack* stack = backpack.Get();
    return stack ? stack->GetResourcesAmount() : 0;
}

float Character::InteractionsCooldown() const {
    // Without a config both timings are 0, so items follow each other with next to no gap.
    return resourcesInteractionConfig ? resourcesInteractionConfig->InteractionsCooldown : 0.f;
}

float Character::ResourceJumpTime() const {
    return resourcesInteractionConfig ? resourcesInteractionConfig->ResourceJumpTime : 0.f;
}

engine::Routine Character::AcceptingResourcesCoroutine(engine::Ref<IResourceSender> resourceSender, int targetAmount,
                                                       bool withDelay, CompleteAction completeAction) {
    if (withDelay) co_await interactionCooldown;
    float cooldown = InteractionsCooldown();
    int iterationNumber = 0;
    // Held by shared_ptr because the landing actions copy it and may run after this routine's own
    // variables are gone.
    auto state = std::make_shared<TransferState>();
    for (;;) {
        // Both references are resolved again on each pass, since either object may be destroyed
        // while the routine waits. That is also the one way the loop ends by itself.
        IResourceSender* sender = resourceSender.Get();
        Backpack* stack = backpack.Get();
        if (!sender || !stack) co_return;
        // iterationNumber limits launches and landedAmount limits landings. With a target of 3,
        // the third launch makes iterationNumber 3, so no fourth item leaves while the last ones
        // are still flying.
        if (iterationNumber < targetAmount && state->landedAmount < targetAmount && stack->HasSpace() &&
            sender->HasResources()) {
            Resource* item = sender->GetResource();
            // The sender reported resources but handed none over, so try again next frame without
            // counting a launch or shortening the cooldown.
            if (!item) {
                co_await engine::NextFrame();
                continue;
            }
            // The stack takes the item at launch, not at landing, so the next HasSpace check
            // already reckons with it.
            stack->AcceptResource(*item);
            const engine::Vec3 landing = stack->GetResourcePosition();
            engine::Ref<Backpack> stackRef = stack;
            AttachResourceDynamicTarget(*item, stack->GetResourceRoot(), landing, engine::math::Identity(), ResourceJumpTime(),
                                        false, [stackRef, state, targetAmount, completeAction] {
                                            if (Backpack* landedIn = stackRef.Get()) landedIn->CompleteAcceptResource();
                                            state->landedAmount += 1;
                                            // The count grows by one per landing, so equality
                                            // holds for exactly one of them and the action is
                                            // called from here once. The count rises even if the
                                            // stack is gone by then.
                                            if (state->landedAmount == targetAmount) Call(completeAction);
                                        });
            ValidateAnimatorHandLayer();
            OnReceivedResource.Invoke();

            iterationNumber += 1;
            // Each gap is 95% of the one before: a configured 0.2 s gives 0.19, then 0.1805, then
            // about 0.1715.
            cooldown = cooldown + cooldown * -0.05f;
            co_await engine::WaitForSeconds(cooldown);
            co_await engine::NextFrame();
        } else {
            // An empty sender or a full stack reports completion early, possibly while items are
            // still flying. The action must therefore bear being called repeatedly. Once the
            // target has landed this branch stays silent.
            if (state->landedAmount < targetAmount && !(sender->HasResources() && stack->HasSpace())) Call(completeAction);
            co_await engine::NextFrame();
        }
    }
}

engine::Routine Character::SendingResourcesCoroutine(engine::Ref<IResourceReceiver> resourceReceiver, int targetAmount,
                                                     CompleteAction completeAction) {
    co_await interactionCooldown;
    float cooldown = InteractionsCooldown();
    int iterationNumber = 0;
    auto state = std::make_shared<TransferState>();
    // The landing action reaches the character through this reference, as the character may be
    // destroyed before the item lands.
    engine::Ref<Character> self = this;
    for (;;) {
        IResourceReceiver* receiver = resourceReceiver.Get();
        Backpack* stack = backpack.Get();
        if (!receiver || !stack) co_return;
        Resource* item = nullptr;
        if (iterationNumber < targetAmount && state->landedAmount < targetAmount && receiver->HasSpace()) {
            // An item of the receiver's own race and grade goes first; the last item of the stack
            // is a fallback for receivers that take every type.
            item = stack->TryGetResourceByType(receiver->GetResourceRaceType(), receiver->GetResourceGradeType());
            if (!item && receiver->CanAcceptAllResourceTypes()) item = stack->TryGetLastResource();
        }
        if (item) {
            stack->RemoveResource(*item);
            engine::Transform* root = receiver->GetResourceReceiveRootPoint();
            // The slot is asked for before AddResource announces the item to the receiver.
            // PutCarriedItemsIntoZones in Player keeps the same order.
            const engine::Vec3 position = receiver->GetResourceReceivePosition(*item);
            const engine::Quat rotation = receiver->GetResourceReceiveRotation(*item);
            engine::Ref<Resource> itemRef = item;
            AttachResourceStaticTarget(*item, root ? *root : receiver->GetHolderTransform(), position, rotation,
                                       ResourceJumpTime(),
                                       [resourceReceiver, itemRef, state, targetAmount, completeAction, self] {
                                           IResourceReceiver* landedIn = resourceReceiver.Get();
                                           Resource* landed = itemRef.Get();
                                           // Second half of the handover: AddResource runs at
                                           // launch and ApplyAddResource on landing, provided both
                                           // the receiver and the item still exist.
                                           if (landedIn && landed) landedIn->ApplyAddResource(*landed);
                                           state->landedAmount += 1;
                                           if (state->landedAmount == targetAmount) Call(completeAction);
                                           if (Character* sender = self.Get()) sender->OnCompleteSentResource.Invoke();
                                       });
            receiver->AddResource(*item);
            ValidateAnimatorHandLayer();
            OnSentResource.Invoke();

            iterationNumber += 1;
            cooldown = cooldown + cooldown * -0.05f;
            co_await engine::WaitForSeconds(cooldown);
            co_await engine::NextFrame();
        } else {
            const bool nothingToGive =
                !stack->HasResourceByType(receiver->GetResourceRaceType(), receiver->GetResourceGradeType());
            if (state->landedAmount < targetAmount && (!receiver->HasSpace() || nothingToGive)) Call(completeAction);
            co_await engine::NextFrame();
        }
    }
}

void Character::AttachResourceStaticTarget(Resource& resource, engine::Transform& target, engine::Vec3 targetLocalPosition,
                                           engine::Quat targetLocalRotation, float attachDuration,
                                           CompleteAction completeAction) {
    resource.CompleteMoves();
    // Parent first, because the position and rotation passed to the jump are in the target's local
    // space.
    resource.GetTransform().SetParent(&target, true);
    StartJump(resource, targetLocalPosition, targetLocalRotation, kStaticJumpPower, attachDuration, std::move(completeAction));
}

void Character::AttachResourceDynamicTarget(Resource& resource, engine::Transform& target, engine::Vec3 targetLocalPosition,
                                            engine::Quat targetLocalRotation, float attachDuration, bool ignoreRotation,
                                            CompleteAction completeAction) {
    resource.CompleteMoves();
    engine::Random& random = GetWorld().GetRandom();
    HomingFlight flight;
    // A jump time of 0.5 s becomes 0.45 to 0.6 s, so items launched close together can land in a
    // different order.
    flight.duration = random.Range(0.9f * attachDuration, 1.2f * attachDuration);
    flight.height = random.Range(0.25f, 0.5f);
    flight.targetLocalPosition = targetLocalPosition;
    flight.targetLocalRotation = targetLocalRotation;
    flight.ignoreRotation = ignoreRotation;
    // The pointer aims at the Curve member but shares ownership of the whole config, so the curve
    // stays valid for as long as the flight holds it.
    if (resourcesInteractionConfig)
        flight.curve = std::shared_ptr<const engine::Curve>(resourcesInteractionConfig, &resourcesInteractionConfig->Curve);
    StartHomingFlight(resource, target, flight, std::move(completeAction));
}

void Character::ValidateAnimatorHandLayer() {
    engine::Animator* anim = animator.Get();
    const Backpack* stack = backpack.Get();
    if (!anim || handLayer < 0 || !stack) return;
    const float weight = anim->GetLayerWeight(handLayer);
    const bool carrying = stack->HasResources();
    // Only a weight of exactly 0 or 1 starts a blend; a value in between means one is already
    // under way.
    if ((weight == 0.f && carrying) || (weight == 1.f && !carrying))
        engine::StartRoutine(*this, HandLayerBlend(carrying ? 1.f : 0.f));
}

// Weight = |wanted - timer / blend time| while the timer runs down, then exactly `wanted`.
engine::Routine Character::HandLayerBlend(float wanted) {
    float timer = kHandLayerBlendTime;
    while (timer > 0.f) {
        // Blending in, a timer of 0.25 gives |1 - 1| = 0 and 0.125 gives 0.5. Blending out, the
        // same timers give 1 and 0.5.
        if (engine::Animator* anim = animator.Get()) anim->SetLayerWeight(handLayer, std::fabs(wanted - timer / kHandLayerBlendTime));
        timer -= GetTime().deltaTime;
        co_await engine::NextFrame();
    }
    // The loop stops short of the goal by up to a frame, while ValidateAnimatorHandLayer compares
    // with exact 0 and 1, so the end value is set explicitly.
    if (engine::Animator* anim = animator.Get()) anim->SetLayerWeight(handLayer, wanted);
}

void Character::StartMove() {
    if (engine::Animator* anim = animator.Get()) anim->SetBool(IsMove, true);
}

void Character::StopMove() {
    if (engine::Animator* anim = animator.Get()) anim->SetBool(IsMove, false);
}

// Only configured values are listed. The current speed, hand layer and cooldown are worked out at
// run time.
void Character::Fields(engine::Archive& a) {
    a("resourcesInteractionConfig", resourcesInteractionConfig);
    a("defaultSpeed", defaultSpeed);
    a("backpack", backpack);
    a("animator", animator);
    a("animatorOverrideController", animatorOverrideController);
}

} // namespace Kestrova
