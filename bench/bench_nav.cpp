// Navigation: one frame of a shop-sized yard with 30 walking agents (the target is at most
// 1 ms), planning a path, and rebuilding the mesh after the yard changed.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/World.h"
#include "engine/nav/NavCrowd.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurface.h"

namespace {

using engine::Vec3;

constexpr float kFrame = 1.f / 60.f;
constexpr float kYardHalf = 20.f; // a 40 x 40 m floor

// Shelf-like blocks in rows, with aisles between them.
std::vector<std::pair<Vec3, Vec3>> YardObstacles() {
    std::vector<std::pair<Vec3, Vec3>> boxes;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 5; ++column)
            boxes.push_back({{-14.f + 7.f * static_cast<float>(column), 0.75f, -12.f + 8.f * static_cast<float>(row)}, {1.2f, 1.5f, 4.f}});
    return boxes;
}

engine::NavMeshInput YardInput() {
    const glm::mat4 identity(1.f);
    engine::NavMeshInput input;
    input.AddWalkableBox(identity, {0.f, -0.5f, 0.f}, {2.f * kYardHalf, 1.f, 2.f * kYardHalf});
    for (const auto& [center, size] : YardObstacles()) input.AddObstacleBox(identity, center, size);
    return input;
}

// Seeded random points of the walkable yard.
class YardPoints {
public:
    explicit YardPoints(const engine::NavMesh& mesh) : mesh_(mesh) {}
    Vec3 Next() {
        std::uniform_real_distribution<float> coordinate(-kYardHalf + 1.f, kYardHalf - 1.f);
        for (;;) {
            if (auto p = mesh_.SamplePosition({coordinate(random_), 0.f, coordinate(random_)}, 0.5f)) return *p;
        }
    }

private:
    const engine::NavMesh& mesh_;
    std::mt19937 random_{12345};
};

// One crowd frame plus the arrival test each walker makes every frame; arrived walkers
// are sent to a new point, so the crowd keeps walking (and re-planning) throughout.
void BM_NavCrowdFrame(benchmark::State& state) {
    engine::NavMesh mesh;
    mesh.Build(YardInput(), engine::NavMeshBuildSettings{});
    engine::NavCrowd crowd(mesh);
    YardPoints points(mesh);
    std::vector<engine::NavAgentId> agents;
    for (int i = 0; i < state.range(0); ++i) {
        agents.push_back(crowd.AddAgent(points.Next(), engine::NavAgentParams{}));
        crowd.SetDestination(agents.back(), points.Next());
    }
    for (int i = 0; i < 120; ++i) crowd.Update(kFrame); // past the start, into steady walking
    std::int64_t arrivals = 0;
    for (auto _ : state) {
        crowd.Update(kFrame);
        for (engine::NavAgentId id : agents)
            if (crowd.HasPath(id) && crowd.PathCornerCount(id) <= 2 && crowd.RemainingDistance(id) <= 0.1f) {
                crowd.SetDestination(id, points.Next());
                ++arrivals;
            }
    }
    // Arrivals per simulated minute, to show the crowd keeps moving rather than jamming.
    state.counters["arrivals_per_min"] = static_cast<double>(arrivals) / (static_cast<double>(state.iterations()) * kFrame / 60.0);
}
BENCHMARK(BM_NavCrowdFrame)->Arg(30)->Unit(benchmark::kMicrosecond);

// The same through the components: one World frame of agents moving their Transforms.
void BM_NavWorldFrame(benchmark::State& state) {
    engine::World world;
    engine::GameObject& floor = world.GetScene().CreateObject("Floor");
    floor.AddComponent<engine::NavMeshSurface>().SetSize({2.f * kYardHalf, 0.f, 2.f * kYardHalf});
    for (const auto& [center, size] : YardObstacles()) {
        engine::GameObject& shelf = world.GetScene().CreateObject("Shelf");
        shelf.GetTransform().SetPosition(center);
        shelf.AddComponent<engine::NavMeshObstacle>().SetSize(size);
    }
    engine::NavMesh reference;
    reference.Build(YardInput(), engine::NavMeshBuildSettings{});
    YardPoints points(reference);
    std::vector<engine::NavMeshAgent*> agents;
    for (int i = 0; i < state.range(0); ++i) {
        engine::GameObject& walker = world.GetScene().CreateObject("Walker");
        walker.GetTransform().SetPosition(points.Next());
        agents.push_back(&walker.AddComponent<engine::NavMeshAgent>());
        agents.back()->SetDestination(points.Next());
    }
    for (int i = 0; i < 120; ++i) world.Tick(kFrame);
    for (auto _ : state) {
        world.Tick(kFrame);
        for (engine::NavMeshAgent* agent : agents)
            if (agent->HasPath() && agent->PathCornerCount() <= 2 && agent->RemainingDistance() <= 0.1f)
                agent->SetDestination(points.Next());
    }
}
BENCHMARK(BM_NavWorldFrame)->Arg(30)->Unit(benchmark::kMicrosecond);

void BM_NavSetDestination(benchmark::State& state) {
    engine::NavMesh mesh;
    mesh.Build(YardInput(), engine::NavMeshBuildSettings{});
    engine::NavCrowd crowd(mesh);
    YardPoints points(mesh);
    const engine::NavAgentId id = crowd.AddAgent({-18.f, 0.f, -18.f}, engine::NavAgentParams{});
    for (auto _ : state) benchmark::DoNotOptimize(crowd.SetDestination(id, points.Next()));
}
BENCHMARK(BM_NavSetDestination)->Unit(benchmark::kMicrosecond);

// The hitch when a bought object appears and the yard's mesh is built again.
void BM_NavMeshBuildYard(benchmark::State& state) {
    const engine::NavMeshInput input = YardInput();
    engine::NavMesh mesh;
    for (auto _ : state) benchmark::DoNotOptimize(mesh.Build(input, engine::NavMeshBuildSettings{}));
}
BENCHMARK(BM_NavMeshBuildYard)->Unit(benchmark::kMillisecond);

} // namespace
