#pragma once
// The bundled yard with movers: the grinder's ore output stocked with cleaned copper, the
// grinder shown, and optionally the ingot department bought (so the furnace route is open
// too). Hire() pays for one mover through the workers manager, as the staff card does.
#include <memory>
#include <string>
#include <vector>

#include "game/characters/backpack/Backpack.h"
#include "game/characters/workers/Mover.h"
#include "game/localdb/PurchaseData.h"
#include "game/managers/WorkersManager.h"
#include "game/mining/shop/SalesDepartment.h"
#include "tests/game_core/TempDataFolder.h"
#include "tests/game_support/BundledGame.h"

inline constexpr const char* kOreTradingZone = "Shop/Departments/OreDepartment/TradingZone";
inline constexpr const char* kFurnaceInput = "Shop/Departments/IngotDepartment/View/Furnace/InputZone";
inline constexpr const char* kIngotDepartment = "Shop/Departments/IngotDepartment";

struct YardStock {
    int cleanedOre = 0;
    bool ingotDepartment = false;
    int hiredMovers = 0;
};

class WorkersYard {
public:
    void Start(const YardStock& stock) {
        BundledGame::PrepareRecord(data.Path(), [&](BundledGame& first, Kestrova::PlayerDB& record) {
            BundledGame::SeedZone(record, first.GrinderOreOutput().Id(), stock.cleanedOre, Kestrova::ResourceType::Copper);
            if (stock.ingotDepartment) {
                auto& department = first.Part<Kestrova::SalesDepartment>(kIngotDepartment);
                record.purchaseData[department.GetGameObject().Name()] =
                    Kestrova::PurchaseData{department.PurchasableData().purchasePrice, 0};
            }
            record.purchasedWorkersAmountByType[Kestrova::WorkerType::Mover] = stock.hiredMovers;
        });
        Restart();
    }
    // A new game on the same data folder (what the last pause saved).
    void Restart() {
        game.reset();
        game = std::make_unique<BundledGame>(data.Path());
        game->OpenGrinderShopPart();
    }
    void SaveByPause() { game->world->SetPaused(true); }

    Kestrova::WorkersManager& Workers() { return *Kestrova::Mediator::Instance()->Get<Kestrova::WorkersManager>(); }
    Kestrova::PurchasesManager& Wallet() { return *Kestrova::Mediator::Instance()->Get<Kestrova::PurchasesManager>(); }
    Kestrova::ResourcesZone& Zone(const char* path) { return game->Part<Kestrova::ResourcesZone>(path); }
    Kestrova::Mover& MoverAt(int index) {
        return dynamic_cast<Kestrova::Mover&>(*Workers().Workers().at(static_cast<std::size_t>(index)).Get());
    }
    Kestrova::Mover& Hire() {
        Wallet().AddMoney(Workers().GetNextWorkerPurchasePrice());
        EXPECT_TRUE(Workers().TryPurchaseWorker());
        return MoverAt(Workers().GetWorkersAmount() - 1);
    }
    bool FramesUntil(const std::function<bool()>& done, int frameLimit) { return game->FramesUntil(done, frameLimit); }

    TempDataFolder data;
    std::unique_ptr<BundledGame> game;
};
