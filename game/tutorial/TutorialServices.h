#pragma once
// The scene service of a class, for tutorial steps (nothing without a registry).
#include "engine/core/Transform.h"
#include "game/core/Mediator.h"
#include "game/managers/shop/ShopManager.h"
#include "game/mining/shop/ShopController.h"

namespace Kestrova {

template <class T>
T* TutorialService() {
    Mediator* mediator = Mediator::Instance();
    return mediator ? mediator->Get<T>() : nullptr;
}

// The step's current target: the shop controller holds back its focus shots of appearing
// purchase zones while one is set, and the navigation button points the camera at it.
inline void RegisterTutorialTarget(engine::Transform& target) {
    if (ShopController* shop = TutorialService<ShopController>()) shop->RegisterTutorialTarget(target);
    if (ShopManager* shopFloor = TutorialService<ShopManager>()) shopFloor->RegisterTutorialTarget(target);
}

inline void ResetTutorialTarget() {
    if (ShopController* shop = TutorialService<ShopController>()) shop->ResetTutorialTarget();
    if (ShopManager* shopFloor = TutorialService<ShopManager>()) shopFloor->ResetTutorialTarget();
}

} // namespace Kestrova
