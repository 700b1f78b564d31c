// Ten movers hauling on the bundled yard: cleaned ore from the grinder's output to the ore
// truck and into the furnace, ingots from the furnace to the ingot truck. What is measured
// is the whole frame of 1/60 s: the game's update, the movers' walks on the navigation mesh
// and the physics steps.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "bench/BenchBundledGame.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/nav/NavigationSystem.h"
#include "game/characters/workers/Mover.h"
#include "game/core/Mediator.h"
#include "game/localdb/PlayerDB.h"
#include "game/managers/WorkersManager.h"
#include "game/mining/grinder/Grinder.h"
#include "game/mining/grinder/GrinderOutputGroup.h"
#include "game/mining/shop/SalesDepartment.h"
#include "game/productions/ResourcesZone.h"
#include "game/productions/fabricators/Fabricator.h"

namespace {

using namespace Kestrova;

constexpr int kMovers = 10;
constexpr int kCleanedOre = 300;
constexpr int kIngots = 12; // the furnace output's capacity

class HaulingYard {
public:
    HaulingYard() {
        options = BundledGameBenchOptions("kestrova-bench-movers");
        if (!PrepareBundledRecord(options, StockRecord)) return;
        world = std::make_unique<engine::World>();
        loaded = StartBundledGame(*world, options);
        if (!loaded) return;
        world->Tick(options.frameStep); // the start-up sequence
        if (Grinder* grinder = Mediator::Instance()->Get<Grinder>()) grinder->SetShopPartPositions(nullptr, nullptr);
        loaded = Workers().GetWorkersAmount() == kMovers;
    }

    WorkersManager& Workers() const { return *Mediator::Instance()->Get<WorkersManager>(); }
    int CompletedJobs() const {
        int jobs = 0;
        for (const auto& worker : Workers().Workers())
            if (const auto* mover = dynamic_cast<const Mover*>(worker.Get())) jobs += mover->CompletedJobs();
        return jobs;
    }

    kestrova_app::AppOptions options;
    std::unique_ptr<engine::World> world;
    bool loaded = false;

private:
    // The record of the first start: the ingot department is marked bought, the grinder's
    // ore output and the furnace's output are stocked and ten movers hired.
    static bool StockRecord(engine::World& first, PlayerDB& record) {
        engine::GameObject* ingots = first.GetScene().Find("Shop/Departments/IngotDepartment");
        auto* department = ingots ? ingots->GetComponent<SalesDepartment>() : nullptr;
        const Grinder* grinder = Mediator::Instance()->Get<Grinder>();
        if (!department || !department->Fabricator() || !grinder || grinder->OutputGroups().empty()) return false;
        record.purchaseData[department->GetGameObject().Name()] = PurchaseData{department->PurchasableData().purchasePrice, 0};
        record.zonesResourcesData[department->Fabricator()->OutputResourcesZone()->Id()] =
            std::vector<ResourceType>(kIngots, ResourceType::Copper);
        for (const GrinderOutputGroup& group : grinder->OutputGroups())
            if (ResourcesZone* zone = group.outputResourcesZone.Get(); zone && zone->GetResourceRaceType() == ResourceRaceType::Ore)
                record.zonesResourcesData[zone->Id()] = std::vector<ResourceType>(kCleanedOre, ResourceType::Copper);
        record.purchasedWorkersAmountByType[WorkerType::Mover] = kMovers;
        return true;
    }
};

void BM_TenMoversFrame(benchmark::State& state) {
    HaulingYard yard;
    if (!yard.loaded) {
        state.SkipWithError("the bundled yard with ten movers did not load");
        return;
    }
    for (int i = 0; i < 300; ++i) yard.world->Tick(yard.options.frameStep); // every mover on a job
    const int jobsBefore = yard.CompletedJobs();
    for (auto _ : state) yard.world->Tick(yard.options.frameStep);
    state.counters["jobs_done"] = yard.CompletedJobs() - jobsBefore;
    state.counters["budget_us"] = 500;
}
BENCHMARK(BM_TenMoversFrame)->Unit(benchmark::kMicrosecond)->Iterations(1800);

// The hitch when the yard changes (a bought department shows its machines): the whole
// navigation mesh is built again.
void BM_YardNavMeshRebuild(benchmark::State& state) {
    HaulingYard yard;
    auto* navigation = yard.loaded ? yard.world->GetSystem<engine::NavigationSystem>() : nullptr;
    if (!navigation) {
        state.SkipWithError("the bundled yard has no navigation mesh");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(navigation->Rebuild());
    state.counters["polygons"] = navigation->Mesh().PolygonCount();
}
BENCHMARK(BM_YardNavMeshRebuild)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
