/*
 * Makes the bin loadable by name and gives the Bin stage of the shop floor's start-up a step that
 * sets up each bin with the floor's player, or logs an error when there is none.
 */
#include "game/productions/shopfloor/TrashcanTypes.h"

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "game/managers/shop/ShopFloorTypes.h"
#include "game/productions/shopfloor/Trashcan.h"

namespace Kestrova {

void RegisterTrashcanTypes(engine::TypeRegistry& registry) {
    registry.RegisterComponent<Trashcan>("Trashcan");
    ShopFloorStartup::Defaults().Set(ShopFloorStage::Bin, [](ShopFloorContext& floor) {
        for (Trashcan* can : floor.Objects<Trashcan>()) {
            if (floor.player) can->Setup(*floor.player);
            else engine::Log::Error("Trashcan {}: no player; the bin is not set up", can->GetGameObject().Name());
        }
    });
}

} // namespace Kestrova
