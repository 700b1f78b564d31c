// A busy frame of the bundled yard: all three departments bought, each with a truck standing
// at its trading zone and loading, the furnace and the gem press working through full input
// zones, the grinder recycling a stock of pieces, and 300 coins lying in the money zones.
// What is measured is the whole frame of 1/60 s: the game's update and its physics steps.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "bench/BenchBundledGame.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/core/Mediator.h"
#include "game/localdb/PlayerDB.h"
#include "game/managers/ResourcesManager.h"
#include "game/mining/MiningResource.h"
#include "game/mining/grinder/Grinder.h"
#include "game/mining/grinder/GrinderOutputGroup.h"
#include "game/mining/shop/SalesDepartment.h"
#include "game/mining/shop/TradingZone.h"
#include "game/mining/shop/Truck.h"
#include "game/productions/MoneyResourcesZone.h"
#include "game/productions/fabricators/Fabricator.h"
#include "game/tutorial/TutorialManager.h"

namespace {

using namespace Kestrova;

constexpr int kCoinsPerMoneyZone = 100;
constexpr int kMachineStock = 80;   // enough input for the whole run
constexpr int kGrinderPieces = 400;

struct DepartmentStock {
    const char* path;
    ResourceType goods;   // what lies in its trading zone
    ResourceType machineInput;
};
const std::vector<DepartmentStock> kDepartments = {
    {"Shop/Departments/OreDepartment", ResourceType::Copper, ResourceType::Copper},
    {"Shop/Departments/IngotDepartment", ResourceType::Copper, ResourceType::Copper},
    {"Shop/Departments/GemDepartment", ResourceType::Ruby, ResourceType::Ruby},
};

class BusyYard {
public:
    BusyYard() {
        options = BundledGameBenchOptions("kestrova-bench-yard");
        if (!PrepareBundledRecord(options, StockRecord)) return;
        world = std::make_unique<engine::World>();
        loaded = StartBundledGame(*world, options);
        if (!loaded) return;
        world->Tick(options.frameStep);
        FeedGrinder();
    }

    // Trucks that have arrived and are trading.
    int TradingTrucks() const {
        int trading = 0;
        for (const DepartmentStock& stock : kDepartments)
            if (auto* department = Department(*world, stock.path); department && department->Truck()->IsTrading()) ++trading;
        return trading;
    }

    // Products the machines have made so far.
    int Products() const {
        int made = 0;
        for (const DepartmentStock& stock : kDepartments)
            if (auto* department = Department(*world, stock.path); department && department->Fabricator())
                made += department->Fabricator()->OutputResourcesZone()->GetResourcesAmount();
        return made;
    }

    // Cleaned items the grinder has put into its output zones so far.
    int Cleaned() const {
        int made = 0;
        if (const Grinder* grinder = Mediator::Instance()->Get<Grinder>())
            for (const GrinderOutputGroup& group : grinder->OutputGroups())
                if (ResourcesZone* zone = group.outputResourcesZone.Get()) made += zone->GetResourcesAmount();
        return made;
    }

    kestrova_app::AppOptions options;
    std::unique_ptr<engine::World> world;
    bool loaded = false;

private:
    static SalesDepartment* Department(engine::World& in, const char* path) {
        engine::GameObject* object = in.GetScene().Find(path);
        return object ? object->GetComponent<SalesDepartment>() : nullptr;
    }

    // The record of the first start: the tutorial done, the departments bought, their zones stocked.
    static bool StockRecord(engine::World& first, PlayerDB& record) {
        // A tutorial under way keeps the trucks parked until its truck step.
        engine::GameObject* tutorial = first.GetScene().Find("Tutorial");
        const auto* manager = tutorial ? tutorial->GetComponent<TutorialManager>() : nullptr;
        if (!manager) return false;
        record.isTutorialComplete = true;
        record.tutorialIndex = static_cast<int>(manager->Steps().size());
        for (const DepartmentStock& stock : kDepartments) {
            SalesDepartment* department = Department(first, stock.path);
            if (!department) return false;
            const int price = department->PurchasableData().purchasePrice;
            record.purchaseData[department->GetGameObject().Name()] = PurchaseData{price, 0};
            // Fewer goods than any order, so every truck stays at its trading zone.
            record.zonesResourcesData[department->TradingZone()->Id()] = std::vector<ResourceType>(2, stock.goods);
            record.zonesResourcesData[department->MoneyZone()->Id()] = std::vector<ResourceType>(kCoinsPerMoneyZone, ResourceType::Money);
            if (Fabricator* machine = department->Fabricator())
                record.zonesResourcesData[machine->RecyclingResourcesZone()->Id()] = std::vector<ResourceType>(kMachineStock, stock.machineInput);
        }
        return true;
    }

    void FeedGrinder() {
        Mediator& mediator = *Mediator::Instance();
        Grinder* grinder = mediator.Get<Grinder>();
        ResourcesManager* resources = mediator.Get<ResourcesManager>();
        if (!grinder || !resources) return;
        grinder->SetShopPartPositions(nullptr, nullptr); // shown, as an open mine entrance shows it
        for (int i = 0; i < kGrinderPieces; ++i) {
            const ResourceType type = i % 10 == 0 ? ResourceType::Ruby : ResourceType::Copper;
            if (auto* piece = dynamic_cast<MiningResource*>(resources->GetResource(type, ResourceGradeType::Ore))) grinder->AddResource(*piece, true);
        }
    }
};

void BM_BusyYardFrame(benchmark::State& state) {
    BusyYard yard;
    if (!yard.loaded) {
        state.SkipWithError("the bundled yard did not load");
        return;
    }
    for (int i = 0; i < 300; ++i) yard.world->Tick(yard.options.frameStep); // the trucks arrive
    for (auto _ : state) yard.world->Tick(yard.options.frameStep);
    state.counters["trading_trucks"] = yard.TradingTrucks();
    state.counters["products"] = yard.Products();
    state.counters["cleaned"] = yard.Cleaned();
}
BENCHMARK(BM_BusyYardFrame)->Unit(benchmark::kMicrosecond)->Iterations(1800);

} // namespace
