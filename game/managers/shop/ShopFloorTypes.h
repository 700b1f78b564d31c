#pragma once
// The shop floor's types and its start-up.
//
// The shop floor is set up in one step of the start-up sequence (ShopFloorSetup, after the
// player and the shop camera, just before the tutorial, whose steps set the shop manager's
// target). The step runs, in this order:
//   1. ShopManager::Setup(player);
//   2. a price for every product a shelf of the scene offers (see ShopFloorProductPrice);
//   3. the stages of ShopFloorStartup::Defaults(): Counter (each cashbox, then its cashier
//      zone's activator and upgrader), Shelves (each products shelf), Bin (each trash can);
//   4. CustomersManager::Setup(), which starts spawning.
// Each part of the shop floor fills its own stage from its own Types file, so the step needs
// no header of theirs:
//
//   ShopFloorStartup::Defaults().Set(ShopFloorStage::Bin, [](ShopFloorContext& floor) {
//       for (Trashcan* can : floor.Objects<Trashcan>()) can->Setup(*floor.player);
//   });
//
// The customers manager books the queuing customers' orders before the save on pause and
// drops them after the resume, next to the shop controller's save hooks.
#include <array>
#include <functional>
#include <vector>

#include "engine/core/Scene.h"
#include "game/Level.h"
#include "game/abstract/ResourceGradeType.h"
#include "game/abstract/ResourceRaceType.h"
#include "game/abstract/SalesResourcesType.h"

namespace engine {
class TypeRegistry;
}

namespace Kestrova {

class Player;
class ShopManager;

enum class ShopFloorStage : int { Counter, Shelves, Bin, Count };

struct ShopFloorContext {
    Level& level;
    ShopManager& shopManager;
    Player* player = nullptr; // nothing in a scene without a player

    // The active components of that class anywhere in the scene, in hierarchy order.
    template <class T>
    std::vector<T*> Objects() const {
        return level.GetScene().FindObjectsOfType<T>();
    }
};

class ShopFloorStartup {
public:
    using Call = std::function<void(ShopFloorContext&)>;

    // The calls every new level runs (each stage holds one; setting it again replaces it).
    static ShopFloorStartup& Defaults();

    void Set(ShopFloorStage stage, Call call) { calls_[static_cast<int>(stage)] = std::move(call); }
    bool Has(ShopFloorStage stage) const { return static_cast<bool>(calls_[static_cast<int>(stage)]); }
    // The stages in order; empty ones are skipped.
    void Run(ShopFloorContext& floor) const;

private:
    std::array<Call, static_cast<int>(ShopFloorStage::Count)> calls_;
};

// The sales kind whose price a customer pays for a product held in a zone of that race and
// grade: processed ore is sold as ingots, gems as gems, anything else of ore as ore.
SalesResourcesType ShopFloorSalesType(ResourceRaceType race, ResourceGradeType grade);

// The whole shop floor start-up (steps 1 to 4 above); nothing without a ShopManager.
void SetupShopFloor(Level& level);

void RegisterShopFloorTypes(engine::TypeRegistry& registry);

} // namespace Kestrova
