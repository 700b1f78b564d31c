/*
 * Bobs the arrow with an endless tween linked to the component.
 */
#include "game/tutorial/TutorialArrow.h"

#include "engine/core/GameObject.h"
#include "engine/routines/TweenSystem.h"
#include "engine/routines/Tweens.h"

namespace Kestrova {

void TutorialArrow::StartAnimation() {
    engine::Transform& transform = GetTransform();
    tweener.Kill();
    // The base is the height at the call: an arrow at 2 moves to 3 and back.
    tweener = engine::TweensOf(transform)
                  .MoveY(transform, transform.Position().y + kBobHeight, kBobSeconds)
                  .SetEase(engine::Ease::Linear)
                  .SetLoops(-1, engine::LoopType::Yoyo)
                  .SetLink(*this);
}

} // namespace Kestrova
