#pragma once
// The scene service of a class, for tutorial steps (nothing without a registry).
#include "game/core/Mediator.h"

namespace Kestrova {

template <class T>
T* TutorialService() {
    Mediator* mediator = Mediator::Instance();
    return mediator ? mediator->Get<T>() : nullptr;
}

} // namespace Kestrova
