// Routines, tasks and tweens: the cost of one frame's step with many of them running, and
// the heap allocations that step makes (a running tween or a waiting routine should make none).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/routines/RoutineSystem.h"
#include "engine/routines/Task.h"
#include "engine/routines/TweenSystem.h"
#include "engine/routines/Waits.h"

// Counts every allocation of the program, so a benchmark can tell how many its loop made.
namespace {
std::atomic<long long> g_allocations{0};
}

void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    const auto align = static_cast<std::size_t>(alignment);
    if (void* p = std::aligned_alloc(align, (size + align - 1) / align * align)) return p;
    throw std::bad_alloc();
}
// The counting operators new above take their memory from malloc, so free is the match.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

constexpr float kDt = 1.f / 60.f;

// Steps the routine and tween systems alone, as the frame loop would, without the rest of a
// frame (components, physics) in the figure.
void NextFrame(engine::World& world) {
    engine::Time& time = world.GetTime();
    ++time.frameCount;
    time.deltaTime = kDt;
}

// Times one system step per benchmark iteration and reports the heap allocations it made.
template <class Step>
void MeasureFrames(benchmark::State& state, engine::World& world, Step step) {
    const long long before = g_allocations.load(std::memory_order_relaxed);
    for (auto _ : state) {
        NextFrame(world);
        step();
    }
    const long long made = g_allocations.load(std::memory_order_relaxed) - before;
    state.counters["allocs_per_frame"] = static_cast<double>(made) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetComplexityN(state.range(0));
}

void BM_RunningTweensOneFrame(benchmark::State& state) {
    constexpr float kLong = 1e5f; // seconds: still running when the benchmark ends
    engine::World world;
    engine::Tweens& tweens = engine::TweensOf(world);
    const int count = static_cast<int>(state.range(0));
    std::vector<float> values(static_cast<std::size_t>(count), 0.f);
    for (int i = 0; i < count; ++i) {
        engine::Transform& t = world.GetScene().CreateObject("item").GetTransform();
        const float f = static_cast<float>(i % 7);
        engine::Tween tween;
        switch (i % 5) { // moves, jumps, rotations, scales and values in turn
        case 0: tween = tweens.Move(t, {f, 1.f, 2.f}, kLong); break;
        case 1: tween = tweens.LocalJump(t, {f, 0.f, 1.f}, 1.f, 2, kLong); break;
        case 2: tween = tweens.LocalRotateEuler(t, {0.f, 90.f + f, 0.f}, kLong); break;
        case 3: tween = tweens.Scale(t, 1.f + f, kLong); break;
        default: {
            float& v = values[static_cast<std::size_t>(i)];
            tween = tweens.To<float>(&v, [&v] { return v; }, [&v](const float& x) { v = x; }, f, kLong);
        }
        }
        // Most game tweens play once (these never end within the run); some loop for ever.
        if (i % 4 == 0) tween.SetLoops(-1, engine::LoopType::Yoyo);
    }
    engine::TweenSystem& system = *world.GetSystem<engine::TweenSystem>();
    NextFrame(world);
    system.TweenUpdate(); // every tween has started
    MeasureFrames(state, world, [&system] { system.TweenUpdate(); });
    if (tweens.ActiveCount() != count) state.SkipWithError("tweens ended during the run");
}
BENCHMARK(BM_RunningTweensOneFrame)->Arg(1000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMicrosecond)->Complexity(benchmark::oN);

engine::Routine WaitLong(const engine::WaitForSeconds& wait) {
    for (;;) co_await wait;
}

struct Owner : engine::Component {};

void BM_WaitingRoutinesOneFrame(benchmark::State& state) {
    engine::World world;
    const int count = static_cast<int>(state.range(0));
    const engine::WaitForSeconds wait(1e6f);
    // A hundred routines per owner, as a busy scene might have.
    Owner* owner = nullptr;
    for (int i = 0; i < count; ++i) {
        if (i % 100 == 0) owner = &world.GetScene().CreateObject("owner").AddComponent<Owner>();
        engine::StartRoutine(*owner, WaitLong(wait));
    }
    engine::RoutineSystem& system = engine::RoutinesOf(world);
    MeasureFrames(state, world, [&system] { system.Update(); });
    if (static_cast<int>(system.Scheduler().WaitingCount()) != count) state.SkipWithError("routines ended during the run");
}
BENCHMARK(BM_WaitingRoutinesOneFrame)->Arg(1000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMicrosecond)->Complexity(benchmark::oN);

// Half wait a long delay under a token, half a condition that is tested every frame.
engine::Task<> WaitForOrder(engine::CancellationToken token, const bool& ready, bool delayed) {
    if (delayed) co_await engine::Delay(1'000'000'000, token);
    else co_await engine::WaitUntil([&ready] { return ready; }, token);
}

void BM_WaitingTasksOneFrame(benchmark::State& state) {
    engine::World world;
    const int count = static_cast<int>(state.range(0));
    engine::CancellationTokenSource source;
    const bool ready = false;
    for (int i = 0; i < count; ++i) WaitForOrder(source.Token(), ready, i % 2 == 0).Forget();
    engine::RoutineSystem& system = engine::RoutinesOf(world);
    MeasureFrames(state, world, [&system] { system.Update(); });
    if (static_cast<int>(system.Scheduler().WaitingCount()) != count) state.SkipWithError("tasks ended during the run");
}
BENCHMARK(BM_WaitingTasksOneFrame)->Arg(1000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMicrosecond)->Complexity(benchmark::oN);

} // namespace
