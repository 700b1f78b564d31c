#pragma once
// The base of every walking figure (the player, workers, customers): a carried stack, an
// animator, a walking speed, and the two routines that move items between a holder and the
// character one by one, each item as a visible flight:
//   accepting: from an IResourceSender into the stack (homing arcs that follow the stack);
//   sending:   from the stack to an IResourceReceiver (tweened jumps to a fixed slot).
// The gap after each item is the current cooldown shortened by 5% (the first gap is 0.95 of
// the configured cooldown), then one more frame. A routine never ends by itself: while
// nothing can move it calls its completion action every frame, until its owner stops it.
#include <functional>
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
#include "engine/routines/Waits.h"
#include "game/abstract/ResourceType.h"

namespace engine {
class AnimatorOverrideController;
}

namespace Kestrova {

class Backpack;
class IResourceReceiver;
class IResourceSender;
class Resource;
class ResourcesInteractionConfig;

class Character : public engine::Component {
public:
    using CompleteAction = std::function<void()>;

    // An item left the sender and flies to the character.
    engine::Event<> OnReceivedResource;
    // An item left the stack and flies to the receiver.
    engine::Event<> OnSentResource;
    // A sent item landed and the receiver applied it.
    engine::Event<> OnCompleteSentResource;

    static constexpr int IsMove = engine::Animator::StringToHash("IsMove");
    static constexpr int MoveDelta = engine::Animator::StringToHash("MoveDelta");
    static constexpr int SpeedMultiplier = engine::Animator::StringToHash("SpeedMultiplier");

    // Once, by the owner, before any routine.
    virtual void Setup();
    virtual void UpdateSpeedMultiplier(float speedMultiplier);
    void UpdateBackpackCapacity(int capacity);

    int GetResourcesTypesAmountInBackpack(ResourceType type) const;
    // Flying items included.
    int GetResourcesAmountInBackpack() const;
    float CurrentSpeedMultiplier() const { return currentSpeedMultiplier; }
    float CurrentSpeed() const { return currentSpeed; }
    Backpack* GetBackpack() const { return backpack.Get(); }
    engine::Animator* GetAnimator() const { return animator.Get(); }
    const std::shared_ptr<ResourcesInteractionConfig>& InteractionConfig() const { return resourcesInteractionConfig; }
    // What the editor sets, for figures made in code (before Setup).
    void SetBackpack(Backpack& stack);
    void SetAnimator(engine::Animator& figureAnimator) { animator = &figureAnimator; }
    void SetInteractionConfig(std::shared_ptr<ResourcesInteractionConfig> config) { resourcesInteractionConfig = std::move(config); }
    void SetDefaultSpeed(float speed) { defaultSpeed = speed; }

    // A jump into `target`'s space. Whatever flight the item is still in ends first (its
    // landing action runs now), so the item is only ever bound for one holder.
    void AttachResourceStaticTarget(Resource& resource, engine::Transform& target, engine::Vec3 targetLocalPosition,
                                    engine::Quat targetLocalRotation, float attachDuration, CompleteAction completeAction);
    // A per-frame arc that reads the target anew each frame (it may move). Ends a previous
    // flight of the item first, as above.
    void AttachResourceDynamicTarget(Resource& resource, engine::Transform& target, engine::Vec3 targetLocalPosition,
                                     engine::Quat targetLocalRotation, float attachDuration, bool ignoreRotation,
                                     CompleteAction completeAction);

    void Fields(engine::Archive& a) override;

protected:
    engine::Routine AcceptingResourcesCoroutine(engine::Ref<IResourceSender> resourceSender, int targetAmount, bool withDelay,
                                                CompleteAction completeAction);
    engine::Routine SendingResourcesCoroutine(engine::Ref<IResourceReceiver> resourceReceiver, int targetAmount,
                                              CompleteAction completeAction);
    // Blends the carrying pose in or out when the stack has just become non-empty or empty.
    void ValidateAnimatorHandLayer();
    virtual void StartMove();
    virtual void StopMove();

    std::shared_ptr<ResourcesInteractionConfig> resourcesInteractionConfig;
    float defaultSpeed = 0.f;
    engine::Ref<Backpack> backpack;
    engine::Ref<engine::Animator> animator;
    std::shared_ptr<engine::AnimatorOverrideController> animatorOverrideController;
    float currentSpeed = 0.f;
    float currentSpeedMultiplier = 0.f;
    engine::RoutineHandle interactionCoroutine;
    engine::WaitForSeconds interactionCooldown{0.f};
    int handLayer = -1;

private:
    engine::Routine HandLayerBlend(float wanted);
    float InteractionsCooldown() const;
    float ResourceJumpTime() const;
};

} // namespace Kestrova
