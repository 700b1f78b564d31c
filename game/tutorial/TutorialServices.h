#pragma once
// The scene service of a class, for tutorial steps (nothing without a registry).
#include "game/core/Mediator.h"

namespace engine {
class Transform;
}

namespace Kestrova {

template <class T>
T* TutorialService() {
    Mediator* mediator = Mediator::Instance();
    return mediator ? mediator->Get<T>() : nullptr;
}

// The step's current target: the shop controller holds back its focus shots of appearing
// purchase zones while one is set, and the navigation button points the camera at it.
void RegisterTutorialTarget(engine::Transform& target);
void ResetTutorialTarget();

} // namespace Kestrova
