/*
 * Connects the mining components to the rest of the game: their names to the type registry, the
 * mines controller to the level's start-up sequence, and the mine total to the shop. The hooks
 * look the controller up when they run, so registration needs no controller to exist yet.
 */
#include "game/mining/mines/MinesTypes.h"

#include "game/Level.h"
#include "game/LevelSequence.h"
#include "game/characters/backpack/MiningBackpack.h"
#include "game/core/Mediator.h"
#include "game/mining/MiningCollectBehaviour.h"
#include "game/mining/MiningProgressBar.h"
#include "game/mining/mines/GrinderDummy.h"
#include "game/mining/mines/Mine.h"
#include "game/mining/mines/MineGrid.h"
#include "game/mining/mines/MinesController.h"
#include "game/mining/shop/ShopController.h"

namespace Kestrova {

namespace {

// Gives 0 while there is no mediator or no registered controller, the same total as the first
// level of the first mine.
int TotalMineLevel() {
    Mediator* mediator = Mediator::Instance();
    const MinesController* controller = mediator ? mediator->Get<MinesController>() : nullptr;
    return controller ? controller->GetTotalLevel() : 0;
}

} // namespace

void RegisterMinesTypes(engine::TypeRegistry& registry) {
    registry.RegisterComponent<MinesController>("MinesController");
    registry.RegisterComponent<Mine>("Mine");
    registry.RegisterComponent<MineGrid>("MineGrid");
    registry.RegisterComponent<GrinderDummy>("GrinderDummy");
    registry.RegisterComponent<MiningBackpack>("MiningBackpack");
    registry.RegisterComponent<MiningCollectBehaviour>("MiningCollectBehaviour");
    registry.RegisterComponent<MiningProgressBar>("MiningProgressBar");
    // A level without a mines controller passes this step without doing anything.
    LevelSequence::Defaults().Set(LevelStartupStep::MinesControllerSetup, [](Level& level) {
        if (auto* controller = Level::Manager<MinesController>(level.minesController)) controller->Setup();
    });
    ShopController::DefaultPeers().totalMineLevel = &TotalMineLevel;
}

} // namespace Kestrova
