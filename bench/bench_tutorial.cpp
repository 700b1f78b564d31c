// The scripted tutorial run played headless from a fresh data folder to its end. Reported:
// game seconds played over wall seconds.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "tests/game_tutorial_run/TutorialRun.h"

namespace {

void BM_TutorialPlaythrough(benchmark::State& state) {
    const std::filesystem::path data = std::filesystem::temp_directory_path() / ("kestrova-bench-tutorial-" + std::to_string(::getpid()));
    double gameSeconds = 0.0;
    double wallSeconds = 0.0;
    for (auto _ : state) {
        // Wiping the folder makes each pass begin without a save left by an earlier one.
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        const auto start = std::chrono::steady_clock::now();
        tutorial_run::TutorialRun run(data);
        // Playing stops when the tutorial is complete or a step fails; a run that did not load
        // plays no step and ends in the same error.
        bool played = run.loaded;
        while (played && !run.Complete()) played = run.PlayStep();
        if (!played) state.SkipWithError("the scripted run did not finish the tutorial");
        // This clock includes loading the run but not wiping the folder.
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // Frames times the frame step give game time: 3600 frames of 1/60 s are 60 s.
        gameSeconds += static_cast<double>(run.framesRun) * run.options.frameStep;
    }
    std::filesystem::remove_all(data);
    state.counters["game_seconds"] = gameSeconds / static_cast<double>(state.iterations());
    // The ratio comes from totals over all passes; 0 stands in when no wall time was recorded.
    state.counters["game_over_wall"] = wallSeconds > 0.0 ? gameSeconds / wallSeconds : 0.0;
}
BENCHMARK(BM_TutorialPlaythrough)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
