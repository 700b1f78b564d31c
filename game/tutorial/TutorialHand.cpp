/*
 * Pulses the hand with an endless two-part scale sequence, grow then shrink, linked to the
 * component.
 */
#include "game/tutorial/TutorialHand.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/routines/TweenSystem.h"
#include "engine/routines/Tweens.h"

namespace Kestrova {

void TutorialHand::StartAnimation() {
    engine::Transform& transform = GetTransform();
    // Compares the squared length, so a scale shorter than about 0.00001 counts as unset. Later
    // calls keep the value taken here.
    if (glm::dot(defaultScale, defaultScale) < 1e-10f) defaultScale = transform.LocalScale();
    // A restart in mid-pulse would otherwise begin from a half-grown scale.
    transform.SetLocalScale(defaultScale);
    sequence.Kill();
    engine::Tweens& tweens = engine::TweensOf(transform);
    sequence = tweens.NewSequence();
    sequence.Append(tweens.Scale(transform, animationScale, animationTime).SetEase(engine::Ease::Linear))
        .Append(tweens.Scale(transform, defaultScale, animationTime).SetEase(engine::Ease::Linear))
        .SetLoops(-1)
        .SetLink(*this)
        .OnComplete([this] { GetTransform().SetLocalScale(defaultScale); });
}

void TutorialHand::StopAnimation() { sequence.Kill(true); }

void TutorialHand::Fields(engine::Archive& a) {
    a("animationScale", animationScale);
    a("animationTime", animationTime);
    a("defaultScale", defaultScale);
}

} // namespace Kestrova
