// Saving and loading the player record: a late-game record (200 zones of 50 items, 2,000
// block-health entries, 500 mined pieces) and fractions and multiples of it, to show that
// the cost grows linearly with the record. The argument is the size in percent of the
// late-game record; the save includes the atomic write of the file. Then one absurd pile of
// items, read from its text and rebuilt by its zone, against the number of items.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/visual/VisualTypes.h"
#include "game/CoreGameTypes.h"
#include "game/configs/ResourcesConfig.h"
#include "game/configs/ResourcesPriceConfig.h"
#include "game/core/Mediator.h"
#include "game/core/pool/PoolingSystem.h"
#include "game/localdb/ProjectData.h"
#include "game/managers/ResourcesManager.h"
#include "game/productions/CarryTypes.h"
#include "game/productions/ResourcesZone.h"
#include "game/tools/saveload/SaveLoadSystem.h"
#include "game/tools/saveload/encryption/BinaryEncryptor.h"
#include "bench/BenchYard.h"

using namespace Kestrova;

namespace {

// The percentage scales just the zones, blocks and pieces; the 40 purchases, 40 upgrades and the
// single values are the same at every size. Integer division drops any fraction: 25 percent gives
// 50 zones, 500 blocks and 125 pieces.
ProjectData LateGameRecord(int percent) {
    const auto scaled = [percent](int count) { return count * percent / 100; };
    ProjectData data;
    data.playerDB = std::make_shared<PlayerDB>();
    PlayerDB& player = *data.playerDB;
    player.moneyAmount.SetValue(1234567);
    player.scoreAmount.SetValue(180);
    player.currentUnlockedMinesAmount = 5;
    player.currentMineIndex = 4;
    player.currentMineLevelIndex = 3;
    for (int i = 0; i < 40; ++i) {
        player.purchaseData.Add("PurchaseObject_" + std::to_string(i), PurchaseData{100 * i, i % 3 == 0 ? 7 * i : 0});
        player.upgradesLevelsData.Add("Player_Upgrade" + std::to_string(i), i % 10);
    }
    const ResourceType ores[] = {ResourceType::Copper, ResourceType::Silver, ResourceType::Gold, ResourceType::Adamantite, ResourceType::Mithril};
    for (int zone = 0; zone < scaled(200); ++zone) {
        std::vector<ResourceType> items;
        // Each zone starts one ore further along the array: zone 7 begins at index 2, Gold. Its
        // fifty items then hold ten of each of the five ores.
        for (int k = 0; k < 50; ++k) items.push_back(ores[(zone + k) % 5]);
        // Quotient and remainder by 4 together give every zone its own key: zone 7 becomes
        // Department_1_Zone3.
        player.zonesResourcesData.Add("Department_" + std::to_string(zone / 4) + "_Zone" + std::to_string(zone % 4), std::move(items));
    }
    // The remainder keeps health between 0.1 and about 13.8 (96 / 7 + 0.1) however many blocks
    // there are; the values repeat after 97 blocks.
    for (int block = 0; block < scaled(2000); ++block) player.blockHealthData.Add(block, 0.1f + static_cast<float>(block % 97) / 7.0f);
    for (int piece = 0; piece < scaled(500); ++piece)
        player.minedResourcesData.Add(piece, MiningResourceData{ores[piece % 5], {piece * 0.37f, 0.25f, -piece * 0.11f}});
    player.purchasedWorkersAmountByType.Add(WorkerType::Mover, 6);
    player.truckServicedAmountById.Add("OreDepartment_Truck", 120);
    return data;
}

// Gives the N for the linear fit. The factor 50 is the zone size used in LateGameRecord, so the
// two must change together. The full record counts 200 * 50 + 2000 + 500 = 12500; the entries that
// do not grow with the percentage are left out.
int EntryCount(const PlayerDB& player) {
    return static_cast<int>(player.zonesResourcesData.Count() * 50 + player.blockHealthData.Count() + player.minedResourcesData.Count());
}

// Points SaveLoadSystem at a temporary folder for as long as the object lives. The setting is
// static, so two of these must not overlap, and one has to exist before the first save or load of
// a benchmark. The process id in the name keeps parallel runs apart.
class BenchFolder {
public:
    BenchFolder() : path_(std::filesystem::temp_directory_path() / ("kestrova-bench-save-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(path_);
        SaveLoadSystem::SetDataFolder(path_);
    }
    ~BenchFolder() {
        // Clears the folder setting before the directory is deleted, so it does not go on naming a
        // folder that is gone.
        SaveLoadSystem::SetDataFolder(std::nullopt);
        std::error_code ec;
        // The overload with an error code reports a failed removal there instead of throwing,
        // which would end the program from inside a destructor.
        std::filesystem::remove_all(path_, ec);
    }

private:
    std::filesystem::path path_;
};

void BM_SavePlayerRecord(benchmark::State& state) {
    BenchFolder folder;
    const ProjectData data = LateGameRecord(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(SaveLoadSystem::TrySaveData(data));
    state.SetComplexityN(EntryCount(*data.playerDB));
    // Encodes the record once more after the loop, so finding the size adds nothing to the
    // measured time.
    state.counters["file_kB"] = static_cast<double>(BinaryEncryptor().Encode(ToJsonText(data)).size()) / 1024.0;
}
BENCHMARK(BM_SavePlayerRecord)->Arg(25)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

void BM_LoadPlayerRecord(benchmark::State& state) {
    BenchFolder folder;
    const ProjectData data = LateGameRecord(static_cast<int>(state.range(0)));
    // Writes the file that every pass reads; standing before the loop, the save is not timed.
    SaveLoadSystem::TrySaveData(data);
    for (auto _ : state) {
        // A new object for each pass keeps a load from starting on the previous result. Its
        // construction and destruction count towards the time.
        ProjectData loaded;
        benchmark::DoNotOptimize(SaveLoadSystem::LoadData(loaded));
    }
    state.SetComplexityN(EntryCount(*data.playerDB));
}
BENCHMARK(BM_LoadPlayerRecord)->Arg(25)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// The save without the file: JSON text and its hexadecimal form.
void BM_EncodePlayerRecord(benchmark::State& state) {
    const ProjectData data = LateGameRecord(static_cast<int>(state.range(0)));
    BinaryEncryptor encryptor;
    // Building the JSON text is inside the loop too, so both steps are measured. Nothing goes to
    // disk, which is why this benchmark needs no BenchFolder.
    for (auto _ : state) benchmark::DoNotOptimize(encryptor.Encode(ToJsonText(data)));
    state.SetComplexityN(EntryCount(*data.playerDB));
}
BENCHMARK(BM_EncodePlayerRecord)->Arg(25)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// A damaged or hand-made record with one absurd pile of `range(0)` items: reading it (from
// the stored text to the checked record) stays linear in the number of items.
void BM_ReadOnePileOfItems(benchmark::State& state) {
    ProjectData data;
    data.playerDB = std::make_shared<PlayerDB>();
    data.playerDB->zonesResourcesData.Add("Zones_CopperOrePile",
                                          std::vector<ResourceType>(static_cast<std::size_t>(state.range(0)), ResourceType::Copper));
    // The text is prepared once, so the loop times the reading and not the encoding.
    const std::string stored = BinaryEncryptor().Encode(ToJsonText(data));
    for (auto _ : state) {
        ProjectData loaded;
        benchmark::DoNotOptimize(SaveLoadSystem::ReadStoredText(stored, loaded).result);
    }
    // The pile is the whole load here, so N is the item count itself and EntryCount is not used.
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ReadOnePileOfItems)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// A zone rebuilding a saved pile of `range(0)` items at set-up: one pooled item per entry, each
// in the lowest free slot (that slot search used to start from slot 0 for every item).
struct RestoreYard {
    engine::World world;
    std::shared_ptr<PlayerDB> player = std::make_shared<PlayerDB>();

    // Prepares everything the zone needs before it is set up: the record with the pile is added to
    // the mediator, and the resource manager gets its prefab and price configs before its own
    // Setup. None of this belongs to the measured part.
    explicit RestoreYard(int items) {
        engine::Scene& scene = world.GetScene();
        Mediator& mediator = SetUpBenchYard(scene);
        // The key must equal the id that Restore passes to Setup, since the saved pile is stored
        // under it.
        player->zonesResourcesData.Add("Bench_Pile", std::vector<ResourceType>(static_cast<std::size_t>(items), ResourceType::Copper));
        mediator.Add(player);
        auto config = std::make_shared<ResourcesConfig>();
        config->SetResourcesPrefabs({std::make_shared<engine::Template>(nlohmann::json::parse(R"({"name": "Copper",
            "components": [{"type": "Resource", "fields": {"resourceType": "Copper", "resourceGradeType": "Ore", "resourceRaceType": "Ore"}}]})"))});
        config->ResourcesPriceConfig = std::make_shared<ResourcesPriceConfig>();
        auto& resources = scene.CreateObject("Resources").AddComponent<ResourcesManager>();
        resources.SetConfig(config);
        resources.Setup();
    }

    // Creates the zone, fills its settings from JSON through a loading archive, and then sets it
    // up under the saved id. The settings have to come before Setup, which rebuilds the pile with
    // them. Each call adds another zone to the scene.
    ResourcesZone& Restore() {
        auto& zone = world.GetScene().CreateObject("Pile").AddComponent<ResourcesZone>();
        nlohmann::json fields = {{"resourceRaceType", "Ore"}, {"resourceGradeType", "Ore"}, {"isSendingZone", true},
                                 {"resourcesGridPattern", {{"kind", "Prewarm"}, {"prewarm", {{"gridPreferences", {{"xRowSize", 5}, {"zRowSize", 5}}}}}}}};
        engine::Archive archive(engine::Archive::Mode::Load, fields, nullptr);
        zone.Fields(archive);
        zone.Setup("Bench_Pile");
        return zone;
    }
};

void BM_RestoreOnePileOfItems(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        // Every pass needs a new yard, because Restore leaves its zone and items in the scene. The
        // yard is on the heap so that it can be destroyed at a chosen moment, while the clock is
        // stopped.
        auto yard = std::make_unique<RestoreYard>(static_cast<int>(state.range(0)));
        state.ResumeTiming();
        benchmark::DoNotOptimize(yard->Restore().GetResourcesAmount());
        state.PauseTiming();
        // Without this reset the yard would be destroyed at the end of the loop body, after timing
        // has resumed, and the teardown would be counted.
        yard.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_RestoreOnePileOfItems)->Arg(2500)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

} // namespace
