// One physics step of a busy mine: 300 pieces at rest, 50 in flight, a grid of blocks,
// 40 triggers (38 zones, the player's pick-up sphere and mining reach) and the walking player.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

using engine::Vec3;

struct BusyMine {
    engine::World world;
    engine::Scene& scene = world.GetScene();
    engine::PhysicsSystem& physics = world.GetOrAddSystem<engine::PhysicsSystem>();
    std::vector<engine::Rigidbody*> flying;
    engine::Rigidbody* player = nullptr;
    engine::SphereCollider* pickUp = nullptr;
    int step = 0;

    BusyMine() {
        engine::GameObject& floor = scene.CreateObject("Floor");
        floor.GetTransform().SetPosition({0.f, -0.5f, 0.f});
        floor.AddComponent<engine::BoxCollider>().SetSize({80.f, 1.f, 80.f});

        for (int i = 0; i < 100; ++i) { // blocks in a 10 x 10 grid beyond the floor's middle
            engine::GameObject& block = scene.CreateObject("Block");
            block.SetLayer(6);
            block.GetTransform().SetPosition({-12.f + 1.1f * static_cast<float>(i % 10), 0.5f, 8.f + 1.1f * static_cast<float>(i / 10)});
            block.AddComponent<engine::BoxCollider>();
        }
        for (int i = 0; i < 38; ++i) { // zones
            engine::GameObject& zone = scene.CreateObject("Zone");
            zone.GetTransform().SetPosition({-18.f + 4.f * static_cast<float>(i % 10), 1.f, -16.f + 5.f * static_cast<float>(i / 10)});
            auto& box = zone.AddComponent<engine::BoxCollider>();
            box.SetSize({2.f, 2.f, 2.f});
            box.SetIsTrigger(true);
        }
        for (int i = 0; i < 300; ++i) { // settled pieces: kinematic and asleep
            engine::Rigidbody& piece = Piece({-15.f + 0.5f * static_cast<float>(i % 60), 0.15f, -6.f + 0.6f * static_cast<float>(i / 60)});
            piece.SetIsKinematic(true);
            piece.Sleep();
        }
        for (int i = 0; i < 50; ++i) flying.push_back(&Piece({0.f, 0.5f, 0.f}));
        for (int i = 0; i < 50; ++i) Throw(i);

        engine::GameObject& p = scene.CreateObject("Player");
        p.GetTransform().SetPosition({0.f, 0.9f, 0.f});
        auto& capsule = p.AddComponent<engine::CapsuleCollider>();
        capsule.SetRadius(0.4f);
        capsule.SetHeight(1.8f);
        player = &p.AddComponent<engine::Rigidbody>();
        player->SetConstraints(engine::BodyConstraints::FreezeRotation());
        engine::GameObject& collector = scene.CreateObject("Collector", &p.GetTransform());
        pickUp = &collector.AddComponent<engine::SphereCollider>();
        pickUp->SetIsTrigger(true);
        pickUp->SetRadius(1.5f);
        engine::GameObject& reach = scene.CreateObject("Reach", &p.GetTransform());
        reach.GetTransform().SetLocalPosition({0.f, 0.f, 0.8f});
        auto& reachBox = reach.AddComponent<engine::BoxCollider>();
        reachBox.SetIsTrigger(true);
        reachBox.SetSize({1.2f, 1.f, 1.2f});

        for (int i = 0; i < 100; ++i) Step(); // let the scene get going
    }

    engine::Rigidbody& Piece(const Vec3& at) {
        engine::GameObject& o = scene.CreateObject("Piece");
        o.GetTransform().SetPosition(at);
        o.AddComponent<engine::BoxCollider>().SetSize(Vec3(0.25f));
        return o.AddComponent<engine::Rigidbody>();
    }

    // A piece thrown out of a block: about a second in the air, then bouncing and sliding.
    void Throw(int i) {
        engine::Rigidbody& piece = *flying[static_cast<std::size_t>(i)];
        const float a = 0.7f * static_cast<float>(i);
        piece.GetTransform().SetPosition({3.f * std::cos(a), 0.6f, 3.f * std::sin(a)});
        piece.SetVelocity(Vec3(0.f));
        piece.AddForce({1.5f * std::cos(a * 1.3f), 5.f, 1.5f * std::sin(a * 1.3f)}, engine::ForceMode::Impulse);
    }

    void Step() {
        // The player walks a circle and its pick-up range breathes, as when it starts and stops.
        const float t = 0.02f * static_cast<float>(step);
        const Vec3 here = player->Position();
        player->MovePosition(here + 0.02f * 4.f * Vec3(std::cos(t * 0.5f), 0.f, std::sin(t * 0.5f)));
        player->MoveRotation(engine::math::LookRotation(Vec3(std::cos(t * 0.5f), 0.f, std::sin(t * 0.5f))));
        pickUp->SetRadius(1.5f + 0.5f * std::sin(t));
        Throw(step % 50); // every piece spends its last second in the air
        physics.FixedStep(0.02f);
        ++step;
    }
};

void BM_PhysicsStep(benchmark::State& state) {
    BusyMine mine;
    for (auto _ : state) mine.Step();
    state.counters["trigger_contacts"] = static_cast<double>(mine.physics.TriggerContactCount());
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);

} // namespace
