#include "game/tools/RandomizerAnimatorBehaviour.h"

#include "engine/anim/Animator.h"
#include "engine/core/Fields.h"
#include "engine/core/World.h"

namespace Venkarro {

void RandomizerAnimatorBehaviour::Fields(engine::Archive& a) {
    a("parameterName", parameterName);
    a("animationsAmount", animationsAmount);
}

void RandomizerAnimatorBehaviour::OnStateEnter(engine::Animator& animator, int /*layer*/, const engine::AnimatorState& /*state*/) {
    // Without a variant to choose there is only the first one.
    const int variant = animationsAmount > 0 ? animator.GetWorld().GetRandom().Range(0, animationsAmount) : 0;
    animator.SetInteger(parameterName, variant);
}

} // namespace Venkarro
