/*
 * Enters both machines, the clip event relay and the belt in the type registry under their class
 * names. The Fabricator base is left out: its Working is pure virtual, so it cannot be created by
 * itself.
 */
#include "game/productions/fabricators/FabricatorsTypes.h"

#include "game/productions/fabricators/Conveyor.h"
#include "game/productions/fabricators/FabricatorAnimatorEventsListener.h"
#include "game/productions/fabricators/GemFabricator.h"
#include "game/productions/fabricators/IngotFabricator.h"

namespace Kestrova {

void RegisterFabricatorsTypes(engine::TypeRegistry& registry) {
    registry.RegisterComponent<GemFabricator>("GemFabricator");
    registry.RegisterComponent<IngotFabricator>("IngotFabricator");
    registry.RegisterComponent<FabricatorAnimatorEventsListener>("FabricatorAnimatorEventsListener");
    registry.RegisterComponent<Conveyor>("Conveyor");
}

} // namespace Kestrova
