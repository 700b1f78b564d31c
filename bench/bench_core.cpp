// Scene core: the frame loop's cost per updating component, and template copies.
#include <benchmark/benchmark.h>

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

namespace {

// Does next to nothing in Update, so the measured time is mostly the loop's cost of reaching each
// component.
struct Ticker : engine::Component {
    int ticks = 0;
    void Update() override { ++ticks; }
};

// Gives a template copy both kinds of field to fill: a plain number, and a reference that names
// the child "Crate/Lid" inside the same template.
struct Spinner : engine::Component {
    float speed = 90.f;
    engine::Ref<engine::Transform> pivot;
    void Fields(engine::Archive& a) override {
        a("speed", speed);
        a("pivot", pivot);
    }
};

void BM_FrameWithUpdatingComponents(benchmark::State& state) {
    engine::World world;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) world.GetScene().CreateObject("T").AddComponent<Ticker>();
    // An untimed first tick keeps the new components' first frame out of the measurement.
    world.Tick(1.f / 60.f);
    for (auto _ : state) world.Tick(1.f / 60.f);
    state.SetComplexityN(count);
}
BENCHMARK(BM_FrameWithUpdatingComponents)->Arg(1000)->Arg(10000)->Arg(20000)->Complexity(benchmark::oN);

void BM_InstantiateAndDestroyFromTemplate(benchmark::State& state) {
    engine::TypeRegistry::Global().RegisterComponent<Spinner>("BenchSpinner");
    engine::Template prefab(nlohmann::json::parse(R"({"name": "Crate",
        "components": [{"type": "BenchSpinner", "fields": {"speed": 45, "pivot": "Crate/Lid"}}],
        "children": [{"name": "Lid", "position": [0, 1, 0]}]})"));
    engine::World world;
    for (auto _ : state) {
        std::vector<engine::GameObject*> made;
        // Space is reserved up front so that growing the vector adds nothing to the timing.
        made.reserve(1000);
        for (int i = 0; i < 1000; ++i) made.push_back(world.GetScene().Instantiate(prefab));
        for (auto* o : made) world.GetScene().Destroy(*o);
        // The tick is timed too, so work that destruction leaves to the frame is counted and
        // cannot pile up between iterations. With 1000 copies each, milliseconds per iteration
        // read as microseconds per crate and lid.
        world.Tick(1.f / 60.f);
    }
}
BENCHMARK(BM_InstantiateAndDestroyFromTemplate)->Unit(benchmark::kMillisecond);

} // namespace
