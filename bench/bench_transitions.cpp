// The trip between the yard and the current mine on the bundled game: the way down and the
// way up, each run to its end, frames of 1/60 s. Besides the time of a whole trip, the counter
// gives the game time it took (its scripted length is checked frame by frame in the tests).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/AppOptions.h"
#include "bench/BenchBundledGame.h"
#include "app/Bootstrap.h"
#include "engine/core/World.h"
#include "game/core/Mediator.h"
#include "game/managers/GameModeSwitcher.h"

namespace {

using namespace Kestrova;

class Trip {
public:
    Trip() {
        options = BundledGameBenchOptions("kestrova-bench-transitions");
        std::string error;
        loaded = kestrova_app::SetUpWorld(world, options, error);
        if (!loaded) return;
        world.Tick(options.frameStep);
        switcher = Mediator::Instance()->Get<GameModeSwitcher>();
    }

    // Frames from the request to the end of the switch.
    int Run(bool down) {
        down ? switcher->TransitionToMine() : switcher->TransitionToShop();
        int frames = 0;
        while (switcher->IsSwitching() && frames < 6000) {
            world.Tick(options.frameStep);
            ++frames;
        }
        return frames;
    }

    kestrova_app::AppOptions options;
    engine::World world;
    bool loaded = false;
    GameModeSwitcher* switcher = nullptr;
};

void BM_TripDownAndUp(benchmark::State& state) {
    Trip trip;
    if (!trip.loaded || !trip.switcher) {
        state.SkipWithError("the bundled game did not load");
        return;
    }
    int frames = 0;
    for (auto _ : state) frames = trip.Run(true) + trip.Run(false);
    state.counters["game_s"] = static_cast<float>(frames) * trip.options.frameStep;
}
BENCHMARK(BM_TripDownAndUp)->Unit(benchmark::kMillisecond);

} // namespace
