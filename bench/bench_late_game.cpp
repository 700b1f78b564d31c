// The late-game save of tests/fixtures/late_game: every department, stand and the shop floor
// bought, ten movers, mine 4 at level 3, every upgrade half way. The mine's deliveries are
// stood in for by keeping the grinder's two output zones stocked, so the movers keep all
// three trucks and both shelves supplied. Customers come at the top shop level's pause, with
// rows of extra places at the shelves for them (three a shelf would turn most away); that
// pause keeps about 25 about, so after a minute and a half of play the warm-up spawns more
// until thirty are there and three trucks come and go. Then the game plays on by itself, and each measured iteration is one whole frame of 1/60 s: input, physics, the game's
// update, routines, tweens and navigation. The drawn frame
// adds collecting the scene, drawing it and the interface at 1280 x 720, and waiting for the
// GL (llvmpipe under xvfb-run on the development machine).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "app/AppOptions.h"
#include "bench/BenchBundledGame.h"
#include "app/InputFeed.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "bench/BenchStandPoints.h"
#include "game/core/Mediator.h"
#include "game/localdb/PlayerDB.h"
#include "game/characters/workers/Mover.h"
#include "game/managers/shop/CustomersManager.h"
#include "game/mining/shop/SalesDepartment.h"
#include "game/productions/ResourcesZone.h"
#include "tests/game_late_game/LateGameFixture.h"

#if defined(KESTROVA_WINDOWED)
#include "bench/BenchGl.h"
#include "engine/camera/CameraSystem.h"
#include "render/FontAtlas.h"
#include "render/ImGuiLayer.h"
#include "render/SceneCollector.h"
#include "render/UiDrawer.h"
#endif

namespace {

using namespace Kestrova;

constexpr int kCustomers = 30;
constexpr int kTruckCycles = 3;
constexpr int kPlayedFrames = 60 * 90; // before any customer is added
constexpr int kWarmUpFrameLimit = kPlayedFrames + 60 * 30;
constexpr int kStandPointsPerShelf = 15;
// What the grinder's output zones are kept at (a mine trip's worth).
constexpr int kGrinderStock = 20;
const char* const kShelves[] = {"Shop/ShopFloor/IngotShelf", "Shop/ShopFloor/GemShelf"};
struct GrinderOutput {
    const char* zoneId;
    ResourceType type;
};
const GrinderOutput kGrinderOutputs[] = {{"Grinder_OreOutputZone", ResourceType::Copper}, {"Grinder_GemOutputZone", ResourceType::Ruby}};

class LateGame {
public:
    LateGame() {
        options = BundledGameBenchOptions("kestrova-bench-late-game");
        late_game::CopyFixtureTo(*options.dataDir);
        loaded = StartBundledGame(*world, options) && AddStandPoints();
        if (!loaded) return;
        world->Tick(options.frameStep); // the start-up names the zones
        loaded = FindGrinderOutputs();
        if (!loaded) return;
        while (warmUpFrames < kWarmUpFrameLimit &&
               (warmUpFrames < kPlayedFrames || TruckCycles() < kTruckCycles || Customers() < kCustomers)) {
            if (warmUpFrames >= kPlayedFrames && Customers() < kCustomers) Mediator::Instance()->Get<CustomersManager>()->SpawnCustomer();
            Frame();
            ++warmUpFrames;
        }
    }

    void Frame() {
        StockGrinderOutputs();
        world->Tick(options.frameStep);
        feed.EndFrame();
    }

    // Departments whose trucks come and go (arrive, load, pay, drive off, wait).
    int TruckCycles() const {
        int running = 0;
        for (SalesDepartment* department : world->GetScene().FindObjectsOfType<SalesDepartment>())
            if (department->IsTruckCycleRunning()) ++running;
        return running;
    }
    int TrucksServed() const {
        int served = 0;
        for (const auto& entry : Mediator::Instance()->Get<PlayerDB>()->truckServicedAmountById) served += entry.value;
        return served;
    }
    int Customers() const {
        CustomersManager* customers = Mediator::Instance()->Get<CustomersManager>();
        return customers ? static_cast<int>(customers->ActiveCustomers().size()) : 0;
    }
    int Movers() const { return static_cast<int>(world->GetScene().FindObjectsOfType<Mover>().size()); }

    void Report(benchmark::State& state, int trucksServedBefore) const {
        state.counters["truck_cycles"] = TruckCycles();
        state.counters["trucks_served"] = TrucksServed() - trucksServedBefore;
        state.counters["customers"] = Customers();
        state.counters["movers"] = Movers();
        state.counters["warm_up_s"] = static_cast<double>(warmUpFrames) * options.frameStep;
    }

    kestrova_app::AppOptions options;
    std::unique_ptr<engine::World> world = std::make_unique<engine::World>();
    kestrova_app::InputFeed feed{*world};
    bool loaded = false;
    int warmUpFrames = 0;

private:
    bool AddStandPoints() {
        for (const char* path : kShelves) {
            engine::GameObject* shelf = world->GetScene().Find(path);
            if (!shelf) return false;
            AddShelfStandPoints(world->GetScene(), *shelf, kStandPointsPerShelf);
        }
        return true;
    }

    bool FindGrinderOutputs() {
        for (ResourcesZone* zone : world->GetScene().FindObjectsOfType<ResourcesZone>())
            for (const GrinderOutput& output : kGrinderOutputs)
                if (zone->Id() == output.zoneId) grinderOutputs.push_back({zone, output.type});
        return grinderOutputs.size() == std::size(kGrinderOutputs);
    }

    void StockGrinderOutputs() {
        for (auto& [zone, type] : grinderOutputs)
            if (zone->GetContainsAmount() < kGrinderStock) zone->ForceAddResource(type);
    }

    std::vector<std::pair<ResourcesZone*, ResourceType>> grinderOutputs;
};

void BM_LateGameFrame(benchmark::State& state) {
    LateGame game;
    if (!game.loaded) {
        state.SkipWithError("the late-game save did not load");
        return;
    }
    const int trucksServed = game.TrucksServed();
    for (auto _ : state) game.Frame();
    game.Report(state, trucksServed);
}
BENCHMARK(BM_LateGameFrame)->Unit(benchmark::kMicrosecond)->Iterations(3600);

#if defined(KESTROVA_WINDOWED)
void BM_LateGameDrawnFrame(benchmark::State& state) {
    BenchGl& gl = BenchGl::Get();
    if (!gl.window) {
        state.SkipWithError(("no GLES 3.0 display: " + gl.error).c_str());
        return;
    }
    LateGame game;
    if (!game.loaded) {
        state.SkipWithError("the late-game save did not load");
        return;
    }
    render::FontAtlas fonts;
    render::ImGuiLayer ui(gl.window->Window(), gl.window->Context(), fonts);
    gl.renderer->SetFont(&fonts);
    render::DrawList list;
    const glm::vec2 screen(kBenchFrame);
    engine::CameraSystem::Of(*game.world).SetScreenSize(screen);
    gl.target->Bind();
    const int trucksServed = game.TrucksServed();
    for (auto _ : state) {
        game.Frame();
        const render::Camera camera = render::SceneCamera(*game.world, screen);
        render::CollectScene(*game.world, camera, list);
        gl.renderer->Render(list, camera, kBenchFrame);
        ui.BeginFrame(kBenchFrame);
        render::DrawUi(ui.DrawList(), *game.world, screen, fonts);
        ui.EndFrame();
        glFinish();
    }
    game.Report(state, trucksServed);
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.SetLabel(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    render::RenderTarget::BindDefault();
    gl.renderer->SetFont(nullptr);
}
BENCHMARK(BM_LateGameDrawnFrame)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(600);
#endif

} // namespace
