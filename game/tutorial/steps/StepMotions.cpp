/*
 * Wraps the camera manager, the tween system and time conversion into small helpers for the steps.
 * FocusShot is awaited, while PopIn hands back a sequence to which the caller can add a completion
 * callback.
 */
#include "game/tutorial/steps/StepMotions.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/routines/TweenSystem.h"
#include "engine/routines/Tweens.h"
#include "engine/routines/Waits.h"
#include "game/cameras/CameraManager.h"
#include "game/core/Mediator.h"

namespace Kestrova {

engine::Task<> FocusShot(engine::Transform& target, float holdSeconds) {
    Mediator* mediator = Mediator::Instance();
    CameraManager* cameras = mediator ? mediator->Get<CameraManager>() : nullptr;
    if (!cameras) co_return;
    co_await cameras->CameraFocus(target, holdSeconds);
}

engine::Sequence PopIn(engine::Transform& target, float growSeconds) {
    engine::Tweens& tweens = engine::TweensOf(target);
    engine::Sequence pop = tweens.NewSequence();
    // Appended tweens run one after the other: with 0.4 s of growth the scale is 1.1 at 0.4 s and
    // 1 at 0.55 s.
    pop.Append(tweens.Scale(target, kPopOvershootScale, growSeconds)).Append(tweens.Scale(target, 1.f, kPopSettleSeconds));
    pop.SetLink(target.GetGameObject());
    return pop;
}

// 1.5 s gives 1500; -0.5 s would give -500 and is raised to 0.
int StepDelayMilliseconds(float seconds) { return std::max(0, engine::ToMilliseconds(seconds)); }

} // namespace Kestrova
