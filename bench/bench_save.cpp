// Saving and loading the player record: a late-game record (200 zones of 50 items, 2,000
// block-health entries, 500 mined pieces) and fractions and multiples of it, to show that
// the cost grows linearly with the record. The argument is the size in percent of the
// late-game record; the save includes the atomic write of the file.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "game/localdb/ProjectData.h"
#include "game/tools/saveload/SaveLoadSystem.h"
#include "game/tools/saveload/encryption/BinaryEncryptor.h"

using namespace Kestrova;

namespace {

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
        for (int k = 0; k < 50; ++k) items.push_back(ores[(zone + k) % 5]);
        player.zonesResourcesData.Add("Department_" + std::to_string(zone / 4) + "_Zone" + std::to_string(zone % 4), std::move(items));
    }
    for (int block = 0; block < scaled(2000); ++block) player.blockHealthData.Add(block, 0.1f + static_cast<float>(block % 97) / 7.0f);
    for (int piece = 0; piece < scaled(500); ++piece)
        player.minedResourcesData.Add(piece, MiningResourceData{ores[piece % 5], {piece * 0.37f, 0.25f, -piece * 0.11f}});
    player.purchasedWorkersAmountByType.Add(WorkerType::Mover, 6);
    player.truckServicedAmountById.Add("OreDepartment_Truck", 120);
    return data;
}

int EntryCount(const PlayerDB& player) {
    return static_cast<int>(player.zonesResourcesData.Count() * 50 + player.blockHealthData.Count() + player.minedResourcesData.Count());
}

class BenchFolder {
public:
    BenchFolder() : path_(std::filesystem::temp_directory_path() / ("kestrova-bench-save-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(path_);
        SaveLoadSystem::SetDataFolder(path_);
    }
    ~BenchFolder() {
        SaveLoadSystem::SetDataFolder(std::nullopt);
        std::error_code ec;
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
    state.counters["file_kB"] = static_cast<double>(BinaryEncryptor().Encode(ToJsonText(data)).size()) / 1024.0;
}
BENCHMARK(BM_SavePlayerRecord)->Arg(25)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

void BM_LoadPlayerRecord(benchmark::State& state) {
    BenchFolder folder;
    const ProjectData data = LateGameRecord(static_cast<int>(state.range(0)));
    SaveLoadSystem::TrySaveData(data);
    for (auto _ : state) {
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
    for (auto _ : state) benchmark::DoNotOptimize(encryptor.Encode(ToJsonText(data)));
    state.SetComplexityN(EntryCount(*data.playerDB));
}
BENCHMARK(BM_EncodePlayerRecord)->Arg(25)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

} // namespace
