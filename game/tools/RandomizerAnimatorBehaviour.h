#pragma once
// Attached to an animator state: on entry it sets the integer parameter `parameterName` to
// a random variant in [0, animationsAmount), so that the state's transitions pick one of
// several clips.
#include <string>

#include "engine/anim/StateBehaviour.h"

namespace Venkarro {

class RandomizerAnimatorBehaviour : public engine::StateBehaviour {
public:
    std::string parameterName;
    int animationsAmount = 0;

    void Fields(engine::Archive& a) override;
    void OnStateEnter(engine::Animator& animator, int layer, const engine::AnimatorState& state) override;
};

} // namespace Venkarro
