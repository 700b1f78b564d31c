/*
 * Hooks the grinder into the rest of the game at registration time. It registers the components,
 * sets the start-up step that runs the grinder's Setup, and fills the mines controller's default
 * peers with callbacks. Those callbacks pass mine and shop positions on to whichever grinder the
 * mediator holds when they run.
 */
#include "game/mining/grinder/GrinderTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/Level.h"
#include "game/LevelSequence.h"
#include "game/core/Mediator.h"
#include "game/mining/grinder/Grinder.h"
#include "game/mining/grinder/GrinderConveyorSlot.h"
#include "game/mining/grinder/MiningResourceReceiver.h"
#include "game/mining/mines/MinesController.h"

namespace Kestrova {

namespace {

// Looked up on each call rather than captured, so registration does not need a grinder to exist
// yet; null without a mediator, and the callbacks then do nothing.
Grinder* SceneGrinder() {
    Mediator* mediator = Mediator::Instance();
    return mediator ? mediator->Get<Grinder>() : nullptr;
}

} // namespace

void RegisterGrinderTypes(engine::TypeRegistry& registry) {
    registry.RegisterComponent<Grinder>("Grinder");
    registry.RegisterComponent<GrinderConveyorSlot>("GrinderConveyorSlot");
    registry.RegisterComponent<MiningResourceReceiver>("MiningResourceReceiver");
    LevelSequence::Defaults().Set(LevelStartupStep::GrinderSetup, [](Level& level) {
        if (auto* grinder = Level::Manager<Grinder>(level.grinder)) grinder->Setup();
    });
    MinesControllerPeers& peers = MinesController::DefaultPeers();
    peers.setGrinderMinePart = [](engine::Transform& point) {
        if (Grinder* grinder = SceneGrinder()) grinder->SetMinePartPosition(point);
    };
    peers.releaseGrinderMinePart = [] {
        if (Grinder* grinder = SceneGrinder()) grinder->ReleaseMinePart();
    };
    peers.setGrinderShopParts = [](engine::Transform* orePoint, engine::Transform* gemPoint) {
        if (Grinder* grinder = SceneGrinder()) grinder->SetShopPartPositions(orePoint, gemPoint);
    };
}

} // namespace Kestrova
