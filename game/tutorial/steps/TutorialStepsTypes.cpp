/*
 * Enters the tutorial step classes in the type registry under their class names and then installs
 * the default peers. One call does both, so the upgrade and hiring steps have their links to the
 * game as soon as their types are known.
 */
#include "game/tutorial/steps/TutorialStepsTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/tutorial/steps/GemTutorialStep.h"
#include "game/tutorial/steps/HireStaffTutorialStep.h"
#include "game/tutorial/steps/MineUnlockTutorialStep.h"
#include "game/tutorial/steps/MoneyQuestTutorialStep.h"
#include "game/tutorial/steps/MoneyZoneTutorialStep.h"
#include "game/tutorial/steps/PurchaseTutorialStep.h"
#include "game/tutorial/steps/ResourcesAcceptTutorialStep.h"
#include "game/tutorial/steps/ResourcesSendTutorialStep.h"
#include "game/tutorial/steps/TutorialStepPeers.h"
#include "game/tutorial/steps/UpgradeTutorialStep.h"

namespace Kestrova {

void RegisterTutorialStepsTypes(engine::TypeRegistry& registry) {
    // The string is the name the type is registered under and is independent of the C++
    // identifier: renaming the class alone leaves the registered name as it was.
    registry.RegisterComponent<GemTutorialStep>("GemTutorialStep");
    registry.RegisterComponent<PurchaseTutorialStep>("PurchaseTutorialStep");
    registry.RegisterComponent<MineUnlockTutorialStep>("MineUnlockTutorialStep");
    registry.RegisterComponent<UpgradeTutorialStep>("UpgradeTutorialStep");
    registry.RegisterComponent<ResourcesAcceptTutorialStep>("ResourcesAcceptTutorialStep");
    registry.RegisterComponent<ResourcesSendTutorialStep>("ResourcesSendTutorialStep");
    registry.RegisterComponent<MoneyZoneTutorialStep>("MoneyZoneTutorialStep");
    registry.RegisterComponent<MoneyQuestTutorialStep>("MoneyQuestTutorialStep");
    registry.RegisterComponent<HireStaffTutorialStep>("HireStaffTutorialStep");
    // Needs no scene or managers at this point, because the installed functions look them up when
    // called.
    SetTutorialStepPeers();
}

} // namespace Kestrova
