/*
 * Forwards the tutorial target, and its reset, to both the shop controller and the shop manager.
 * Each is looked up again on every call, and one that is not registered is skipped.
 */
#include "game/tutorial/TutorialServices.h"

#include "game/managers/shop/ShopManager.h"
#include "game/mining/shop/ShopController.h"

namespace Kestrova {

void RegisterTutorialTarget(engine::Transform& target) {
    if (ShopController* shop = TutorialService<ShopController>()) shop->RegisterTutorialTarget(target);
    if (ShopManager* shopFloor = TutorialService<ShopManager>()) shopFloor->RegisterTutorialTarget(target);
}

void ResetTutorialTarget() {
    if (ShopController* shop = TutorialService<ShopController>()) shop->ResetTutorialTarget();
    if (ShopManager* shopFloor = TutorialService<ShopManager>()) shopFloor->ResetTutorialTarget();
}

} // namespace Kestrova
