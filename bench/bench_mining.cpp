// A mining frame of the bundled game on its largest level (mine 5, level 4: 81 blocks):
// 300 pieces on the floor, a third of them thrown again and settling at any moment, and the
// player walking into the rock face, mining it and collecting, each frame of 1/60 s.
// What is measured is the whole frame: the game's update and its physics steps.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "bench/BenchBundledGame.h"
#include "app/Bootstrap.h"
#include "app/InputFeed.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/characters/Player.h"
#include "game/characters/backpack/MiningBackpack.h"
#include "game/core/Mediator.h"
#include "game/localdb/PlayerDB.h"
#include "game/managers/ResourcesManager.h"
#include "game/mining/MiningResource.h"
#include "game/mining/mines/Mine.h"
#include "game/mining/mines/MineGrid.h"
#include "game/mining/mines/MinesController.h"

namespace {

using namespace Kestrova;

constexpr int kPieces = 300;
constexpr int kSettling = 100;

class LargestLevel {
public:
    LargestLevel() {
        options = BundledGameBenchOptions("kestrova-bench-mining");
        std::string error;
        loaded = kestrova_app::SetUpWorld(world, options, error);
        if (!loaded) return;
        feed = std::make_unique<kestrova_app::InputFeed>(world);
        world.Tick(options.frameStep);
        Mediator& mediator = *Mediator::Instance();
        mines = mediator.Get<MinesController>();
        player = mediator.Get<Player>();
        resources = mediator.Get<ResourcesManager>();
        // Each step waits for the entrance's level and completion scenes in the yard.
        while (mines->GetTotalLevel() < 19 || mines->IsCompletingLevel()) {
            if (!mines->IsCompletingLevel()) mines->ImmediateGoToNextMineLevel();
            world.Tick(options.frameStep);
        }

        mines->EnterMine();
        player->ActivateMining();
        player->GetTransform().SetPosition(mines->CurrentMine()->PlayerPoint()->Position());
        LayPieces();
        kestrova_app::ScriptedEvent stick;
        stick.kind = kestrova_app::ScriptedEvent::Kind::Stick;
        stick.y = 1.f; // into the rock face
        feed->Apply(stick);
    }

    void Frame() {
        world.Tick(options.frameStep);
        feed->EndFrame();
    }

    // Keeps the scene as busy as it started: the backpack is emptied back onto the floor,
    // and pieces at rest are thrown again until a third of them are settling.
    void KeepBusy() {
        MiningBackpack& bag = *player->MiningBackpack();
        while (MiningResource* piece = bag.GetLastResource()) {
            ++collected;
            bag.RemoveResource(*piece);
            resources->ReturnResource(*piece);
            LayPiece(static_cast<int>(pieces.size()));
        }
        int settling = 0;
        for (const auto& piece : pieces) settling += piece && !piece->Body()->IsKinematic() ? 1 : 0;
        for (const auto& piece : pieces) {
            if (settling >= kSettling) break;
            if (!piece || piece->Body()->IsKinematic() == false || !piece->GetGameObject().ActiveInHierarchy()) continue;
            if (piece->GetTransform().Parent() != mines->CurrentMineLevel()->ResourcesParent()) continue;
            const engine::Vec3 at = piece->GetTransform().Position();
            piece->GetTransform().SetPosition({at.x, 0.6f, at.z});
            piece->Throw({world.GetRandom().Range(-1.f, 1.f), 2.f, world.GetRandom().Range(-1.f, 1.f)});
            ++settling;
        }
    }

    int Blocks() const {
        int standing = 0;
        for (const auto& block : mines->CurrentMineLevel()->Blocks()) standing += block ? 1 : 0;
        return standing;
    }

    kestrova_app::AppOptions options;
    engine::World world;
    std::unique_ptr<kestrova_app::InputFeed> feed;
    bool loaded = false;
    MinesController* mines = nullptr;
    Player* player = nullptr;
    ResourcesManager* resources = nullptr;
    std::vector<engine::Ref<MiningResource>> pieces;
    int collected = 0;

private:
    void LayPieces() {
        for (int i = 0; i < kPieces; ++i) LayPiece(i);
    }
    // On the floor between the player and the face, and along its sides.
    void LayPiece(int i) {
        const ResourceType type = i % 7 == 0 ? ResourceType::Sapphire : (i % 2 ? ResourceType::Mithril : ResourceType::Adamantite);
        auto* piece = dynamic_cast<MiningResource*>(resources->GetResource(type, ResourceGradeType::Ore));
        if (!piece) return;
        engine::Transform& parent = *mines->CurrentMineLevel()->ResourcesParent();
        const engine::Vec3 origin = mines->CurrentMine()->GetTransform().Position();
        piece->GetTransform().SetParent(&parent, true);
        piece->GetTransform().SetPosition(origin + engine::Vec3(-9.f + 0.6f * static_cast<float>(i % 30), 0.15f, -6.f + 0.7f * static_cast<float>((i / 30) % 10)));
        piece->RestoreMining(100000 + i);
        pieces.emplace_back(piece);
    }
};

void BM_MiningFrame(benchmark::State& state) {
    LargestLevel level;
    if (!level.loaded) {
        state.SkipWithError("the bundled content did not load");
        return;
    }
    for (int i = 0; i < 60; ++i) level.Frame();
    int frame = 0;
    for (auto _ : state) {
        level.Frame();
        if (++frame % 30 == 0) {
            state.PauseTiming();
            level.KeepBusy();
            state.ResumeTiming();
        }
    }
    state.counters["blocks"] = level.Blocks();
    state.counters["pieces"] = static_cast<double>(level.pieces.size());
    state.counters["collected"] = level.collected;
}
BENCHMARK(BM_MiningFrame)->Unit(benchmark::kMicrosecond)->Iterations(1800);

} // namespace
