#pragma once
// A jump toward a target that may move while the jump runs: the landing place and rotation
// are read anew on every step, the height comes from a yoyo tween of the world y.
//
//   TweenExtensions::DynamicJumpWithRotate(item, hand, {0, 0.3f, 0}, engine::Quat(1, 0, 0, 0), 1.5f, 1, 0.4f);
#include "engine/core/Math.h"
#include "engine/routines/Tween.h"

namespace engine {
class Transform;
}

struct TweenExtensions {
    // jumpPower is the height the jump reaches (a world y, not an offset); numJumps below 2
    // counts as 1; the whole jump lasts `duration` seconds.
    static engine::Sequence DynamicJumpWithRotate(engine::Transform& target, engine::Transform& targetTransform,
                                                  const engine::Vec3& localPosition, const engine::Quat& localRotation,
                                                  float jumpPower, int numJumps, float duration);
};
