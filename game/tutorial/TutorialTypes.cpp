/*
 * Registers the tutorial's component types under string names and installs the handler that sets
 * up the tutorial manager during level start-up.
 */
#include "game/tutorial/TutorialTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/Level.h"
#include "game/LevelSequence.h"
#include "game/tutorial/MiningTutorialStep.h"
#include "game/tutorial/TruckServiceTutorialStep.h"
#include "game/tutorial/TutorialArrow.h"
#include "game/tutorial/TutorialCounter.h"
#include "game/tutorial/TutorialHand.h"
#include "game/tutorial/TutorialHint.h"
#include "game/tutorial/TutorialManager.h"

namespace Kestrova {

void RegisterTutorialTypes(engine::TypeRegistry& registry) {
    registry.RegisterComponent<TutorialManager>("TutorialManager");
    registry.RegisterComponent<TutorialArrow>("TutorialArrow");
    registry.RegisterComponent<TutorialCounter>("TutorialCounter");
    registry.RegisterComponent<TutorialHand>("TutorialHand");
    registry.RegisterComponent<TutorialHint>("TutorialHint");
    registry.RegisterComponent<MiningTutorialStep>("MiningTutorialStep");
    registry.RegisterComponent<TruckServiceTutorialStep>("TruckServiceTutorialStep");
    // The lambda captures nothing and finds the manager through the level it is handed, so one
    // handler in the shared defaults serves whichever level is starting. A level where no manager
    // is found goes on without Setup.
    LevelSequence::Defaults().Set(LevelStartupStep::TutorialManagerSetup, [](Level& level) {
        if (auto* manager = Level::Manager<TutorialManager>(level.tutorialManager)) manager->Setup();
    });
}

} // namespace Kestrova
