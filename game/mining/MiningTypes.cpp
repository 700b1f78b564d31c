/*
 * Hands the registry five component classes, each under a string equal to its class name; a
 * further mining component needs its own line here to be registered with them.
 */
#include "game/mining/MiningTypes.h"

#include "game/mining/MiningBehaviour.h"
#include "game/mining/MiningResource.h"
#include "game/mining/MiningTool.h"
#include "game/mining/blocks/Block.h"
#include "game/mining/blocks/BlockStage.h"

namespace Kestrova {

void RegisterMiningTypes(engine::TypeRegistry& registry) {
    registry.RegisterComponent<Block>("Block");
    registry.RegisterComponent<BlockStage>("BlockStage");
    registry.RegisterComponent<MiningTool>("MiningTool");
    registry.RegisterComponent<MiningBehaviour>("MiningBehaviour");
    registry.RegisterComponent<MiningResource>("MiningResource");
}

} // namespace Kestrova
