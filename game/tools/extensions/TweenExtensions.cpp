/*
 * Builds a sequence around one looping height tween, whose update callback also steers x, z and
 * rotation toward the goal. The callbacks run after the function has returned, so they share their
 * state through a shared pointer. Position and rotation are captured at the call, the start height
 * only when the tween starts.
 */
#include "game/tools/extensions/TweenExtensions.h"

#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/routines/Ease.h"
#include "engine/routines/Tweens.h"
#include "engine/routines/TweenSystem.h"

namespace {

// What the steps of one jump share.
struct JumpState {
    engine::Vec3 startPosition{0.0f};
    engine::Quat startRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float startY = 0.0f;
    float offsetY = 0.0f;
    bool offsetFixed = false;
};

} // namespace

engine::Sequence TweenExtensions::DynamicJumpWithRotate(engine::Transform& target, engine::Transform& targetTransform,
                                                        const engine::Vec3& localPosition, const engine::Quat& localRotation,
                                                        float jumpPower, int numJumps, float duration) {
    auto state = std::make_shared<JumpState>();
    state->startPosition = target.Position();
    state->startRotation = target.Rotation();
    if (numJumps < 2) numJumps = 1;

    engine::Tweens& tweens = engine::TweensOf(target);
    engine::Sequence sequence = tweens.NewSequence();
    // A jump is two legs, up and back: 2 jumps in 0.8 s make 4 legs of 0.2 s.
    engine::Tween height = tweens.MoveY(target, jumpPower, duration / static_cast<float>(2 * numJumps));
    engine::Ref<engine::Transform> moving(target);
    engine::Ref<engine::Transform> goal(targetTransform);
    height.SetEase(engine::Ease::OutQuad)
        .SetLoops(2 * numJumps, engine::LoopType::Yoyo)
        .OnStart([state, moving] {
            if (moving) state->startY = moving->Position().y;
        })
        .OnUpdate([state, moving, goal, localPosition, localRotation, height] {
            if (!moving || !goal) return;
            const engine::Vec3 end = goal->Position() + localPosition;
            // Taken on the first update only, so the goal's later moves in x and z are followed
            // but a later rise or fall is not.
            if (!state->offsetFixed) {
                state->offsetY = end.y - state->startY;
                state->offsetFixed = true;
            }
            const float p = height.ElapsedPercentage(true);
            engine::Vec3 position = moving->Position();
            position.x = state->startPosition.x + (end.x - state->startPosition.x) * p;
            position.z = state->startPosition.z + (end.z - state->startPosition.z) * p;
            // Added to the y the tween set for this step, not to a running sum. Half way OutQuad
            // gives 0.75, so a landing 2 higher adds 1.5.
            position.y += state->offsetY * engine::Evaluate(engine::Ease::OutQuad, p);
            moving->SetPositionAndRotation(position, engine::math::Slerp(state->startRotation, goal->Rotation() * localRotation, p));
        });
    sequence.Append(height).SetTarget(&target).SetEase(engine::kDefaultEase);
    return sequence;
}
