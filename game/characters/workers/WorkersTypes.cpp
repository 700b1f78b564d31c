/*
 * Hooks the workers into the engine and the level: component types for scene loading, a set-up
 * step in the default level sequence, and a head count for the shop controller.
 */
#include "game/characters/workers/WorkersTypes.h"

#include "game/Level.h"
#include "game/LevelSequence.h"
#include "game/characters/workers/Mover.h"
#include "game/characters/workers/YardNavMesh.h"
#include "game/core/Mediator.h"
#include "game/managers/WorkersManager.h"
#include "game/mining/shop/ShopController.h"

namespace Kestrova {

namespace {

const WorkersManager* SceneWorkersManager() {
    Mediator* mediator = Mediator::Instance();
    return mediator ? mediator->Get<WorkersManager>() : nullptr;
}

} // namespace

void RegisterWorkersTypes(engine::TypeRegistry& registry) {
    registry.RegisterComponent<WorkersManager>("WorkersManager");
    registry.RegisterComponent<Mover>("Mover");
    registry.RegisterComponent<YardNavMesh>("YardNavMesh");
    // The step does nothing in a level that has no workers manager.
    LevelSequence::Defaults().Set(LevelStartupStep::WorkersManagerSetup, [](Level& level) {
        if (auto* manager = Level::Manager<WorkersManager>(level.workersManager)) manager->Setup();
    });
    ShopControllerPeers& shop = ShopController::DefaultPeers();
    // The manager is looked up on each call and not captured, so the count follows the current
    // scene and is 0 when there is none.
    shop.workersAmount = [] {
        const WorkersManager* manager = SceneWorkersManager();
        return manager ? manager->GetWorkersAmount() : 0;
    };
}

} // namespace Kestrova
