#pragma once
// The moves several steps share: a direct camera shot on a target, and the pop of a zone
// that comes into view.
#include "engine/routines/Task.h"
#include "engine/routines/Tween.h"

namespace engine {
class Transform;
}

namespace Kestrova {

inline constexpr float kStepFocusHoldSeconds = 1.f;
inline constexpr float kPopOvershootScale = 1.1f;
inline constexpr float kPopSettleSeconds = 0.15f;

// A direct shot held `holdSeconds`: resumes once the camera has arrived, the hold and the
// return run on. Without a camera manager it resumes at once.
engine::Task<> FocusShot(engine::Transform& target, float holdSeconds = kStepFocusHoldSeconds);

// From the target's scale to 1.1 over `growSeconds`, then to 1 over 0.15 s.
engine::Sequence PopIn(engine::Transform& target, float growSeconds);

// Whole milliseconds of authored seconds; a negative delay waits nothing.
int StepDelayMilliseconds(float seconds);

} // namespace Kestrova
