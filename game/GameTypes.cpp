/*
 * Gathers the registration functions of the game's subsystems into one call, passing the same
 * registry to each in turn. It registers nothing directly, so a new subsystem needs its header and
 * its call added here.
 */
#include "game/GameTypes.h"

#include "game/CoreGameTypes.h"
#include "game/cameras/CamerasTypes.h"
#include "game/characters/workers/WorkersTypes.h"
#include "game/managers/shop/ShopFloorTypes.h"
#include "game/mining/MiningTypes.h"
#include "game/mining/entrances/EntrancesTypes.h"
#include "game/mining/grinder/GrinderTypes.h"
#include "game/mining/lift/TransitionTypes.h"
#include "game/mining/mines/MinesTypes.h"
#include "game/mining/shop/SalesTypes.h"
#include "game/mining/shop/ShopTypes.h"
#include "game/productions/CarryTypes.h"
#include "game/productions/fabricators/FabricatorsTypes.h"
#include "game/productions/shopfloor/ShopFloorPartsTypes.h"
#include "game/productions/shopfloor/TrashcanTypes.h"
#include "game/tutorial/TutorialTypes.h"
#include "game/tutorial/steps/TutorialStepsTypes.h"
#include "game/ui/ScreensTypes.h"
#include "game/ui/controls/ControlsTypes.h"
#include "game/upgrades/UpgradesTypes.h"

namespace Kestrova {

// Call this before a Level is made. Subsystems usually fill their start-up slots from these
// functions, and a Level copies the default sequence when it is constructed, so a step set later
// does not reach it. Order can matter too: a later Set on the same slot replaces the earlier one,
// and further save hooks run in the order their owners were first set.
void RegisterGameTypes(engine::TypeRegistry& registry) {
    RegisterCoreGameTypes(registry);
    RegisterShopTypes(registry);
    RegisterSalesTypes(registry);
    RegisterCarryTypes(registry);
    RegisterMiningTypes(registry);
    RegisterMinesTypes(registry);
    RegisterGrinderTypes(registry);
    RegisterEntrancesTypes(registry);
    RegisterFabricatorsTypes(registry);
    RegisterScreensTypes(registry);
    RegisterControlsTypes(registry);
    RegisterCamerasTypes(registry);
    RegisterTransitionTypes(registry);
    RegisterWorkersTypes(registry);
    RegisterUpgradesTypes(registry);
    RegisterTutorialTypes(registry);
    RegisterTutorialStepsTypes(registry);
    RegisterShopFloorTypes(registry);
    RegisterShopFloorPartsTypes(registry);
    RegisterTrashcanTypes(registry);
}

} // namespace Kestrova
