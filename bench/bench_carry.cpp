// Carrying: 20 characters moving items back and forth between their two zones, with about
// 500 items in the air, each frame of 1/60 s.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/routines/RoutineSystem.h"
#include "engine/visual/VisualTypes.h"
#include "game/CoreGameTypes.h"
#include "game/characters/Character.h"
#include "game/characters/backpack/Backpack.h"
#include "game/configs/ResourcesConfig.h"
#include "game/configs/ResourcesInteractionConfig.h"
#include "game/configs/ResourcesPriceConfig.h"
#include "game/core/Mediator.h"
#include "game/core/pool/PoolingSystem.h"
#include "game/localdb/PlayerDB.h"
#include "game/managers/ResourcesManager.h"
#include "game/productions/CarryTypes.h"
#include "game/productions/Resource.h"
#include "game/productions/ResourcesZone.h"
#include "bench/BenchYard.h"

namespace {

using namespace Kestrova;

constexpr int kCarriers = 20;
// Also the number of items laid in each carrier's first zone, so one load fills the hands exactly
// and 20 * 25 gives the 500 items. With fewer items than this in a zone the hands would keep some
// space, and the Shuttle would never turn to sending.
constexpr int kHandCapacity = 25;
constexpr float kFrame = 1.f / 60.f;

// A character that fills its hands from one zone, empties them into the other, and swaps.
class Shuttle : public Character {
public:
    // Call this last, once the backpack and the interaction config are set and Setup has run,
    // because it starts the first routine at once. `a` must be the stocked zone, as it is the
    // first one taken from.
    void Begin(ResourcesZone& a, ResourcesZone& b) {
        from = &a;
        to = &b;
        Accept();
    }
    // Decides only when to turn round; the routines move the items. Full hands end accepting and
    // empty hands end sending, and anything between leaves the running routine alone.
    void Update() override {
        Backpack& hands = *GetBackpack();
        if (accepting && !hands.HasSpace()) Send();
        else if (!accepting && hands.IsEmpty()) {
            // The swap must come before Accept, which hands the current `from` to its routine: the
            // zone just filled becomes the next source.
            std::swap(from, to);
            Accept();
        }
    }

private:
    // Stops the sending routine before starting its own, so the two never work on the same hands
    // together. The amount is the largest int, in effect no limit, which leaves the end of the
    // phase to Update.
    void Accept() {
        accepting = true;
        routine.Stop();
        routine = engine::StartRoutine(*this, AcceptingResourcesCoroutine(from, 2147483647, false, nullptr));
    }
    void Send() {
        accepting = false;
        routine.Stop();
        routine = engine::StartRoutine(*this, SendingResourcesCoroutine(to, 2147483647, nullptr));
    }

    // Both zones are borrowed from the scene and stay null until Begin sets them.
    ResourcesZone* from = nullptr;
    ResourcesZone* to = nullptr;
    bool accepting = true;
    engine::RoutineHandle routine;
};

// The world owns the scene, and `items` only points at the resources made in it, so the pointers
// are good for as long as nothing destroys those objects. InFlight reads through every one of
// them.
struct CarryYard {
    engine::World world;
    std::vector<Resource*> items;

    CarryYard() {
        engine::Scene& scene = world.GetScene();
        Mediator& mediator = SetUpBenchYard(scene);
        mediator.Add(std::make_shared<PlayerDB>());

        auto config = std::make_shared<ResourcesConfig>();
        config->SetResourcesPrefabs({std::make_shared<engine::Template>(nlohmann::json::parse(R"({"name": "Copper",
            "components": [{"type": "MeshRenderer", "fields": {"shape": "Sphere", "size": [0.3, 0.25, 0.3]}},
                           {"type": "Resource", "fields": {"resourceType": "Copper", "resourceGradeType": "Ore",
                                                           "resourceRaceType": "Ore", "meshRenderer": "Copper"}}]})"))});
        config->ResourcesPriceConfig = std::make_shared<ResourcesPriceConfig>();
        auto& resources = scene.CreateObject("Resources").AddComponent<ResourcesManager>();
        resources.SetConfig(config);
        resources.Setup();

        auto interaction = std::make_shared<ResourcesInteractionConfig>();
        // A jump far longer than the pause between items keeps many in the air: 25 items started
        // 0.02 s apart all leave within about 0.5 s, well before the first lands after 1.5 s.
        interaction->ResourceJumpTime = 1.5f;
        interaction->InteractionsCooldown = 0.02f;

        for (int i = 0; i < kCarriers; ++i) {
            // Each carrier has a lane of its own, 3 units from the next, with its zones 4 units to
            // either side of it. Carrier 2, for example, stands at x = 6 between z = -4 and z = 4.
            ResourcesZone& a = Zone("A" + std::to_string(i), {static_cast<float>(i) * 3.f, 0.f, -4.f});
            ResourcesZone& b = Zone("B" + std::to_string(i), {static_cast<float>(i) * 3.f, 0.f, 4.f});
            for (int k = 0; k < kHandCapacity; ++k) {
                Resource* item = resources.GetResource(ResourceType::Copper, ResourceGradeType::Ore);
                // The parent is set first because the receive position is then applied as a local
                // one, relative to that root.
                item->GetTransform().SetParent(a.GetResourceReceiveRootPoint(), false);
                item->GetTransform().SetLocalPosition(a.GetResourceReceivePosition(*item));
                a.AddResource(*item);
                items.push_back(item);
            }
            engine::GameObject& body = scene.CreateObject("Shuttle" + std::to_string(i));
            body.GetTransform().SetPosition({static_cast<float>(i) * 3.f, 0.f, 0.f});
            engine::GameObject& handsObject = scene.CreateObject("Hands");
            handsObject.GetTransform().SetParent(&body.GetTransform(), false);
            auto& hands = handsObject.AddComponent<Backpack>();
            hands.SetCapacity(kHandCapacity);
            auto& shuttle = body.AddComponent<Shuttle>();
            shuttle.SetBackpack(hands);
            shuttle.SetInteractionConfig(interaction);
            shuttle.Setup();
            shuttle.Begin(a, b);
        }
    }

    // Fills the zone's fields from JSON through a loading Archive, then calls Setup, which has to
    // find them in place. Each zone both receives and sends because the Shuttle swaps their roles
    // after every load. Rows of 5 by 5 give 25 places, one full load. The name makes the id
    // distinct, such as "Bench_A0".
    ResourcesZone& Zone(const std::string& name, engine::Vec3 at) {
        engine::GameObject& object = world.GetScene().CreateObject(name);
        object.GetTransform().SetPosition(at);
        auto& zone = object.AddComponent<ResourcesZone>();
        nlohmann::json fields = {{"resourceRaceType", "Ore"}, {"resourceGradeType", "Ore"}, {"isReceivingZone", true},
                                 {"isSendingZone", true},
                                 {"resourcesGridPattern", {{"kind", "Prewarm"}, {"prewarm", {{"gridPreferences", {{"xRowSize", 5}, {"zRowSize", 5}}}}}}}};
        engine::Archive archive(engine::Archive::Mode::Load, fields, nullptr);
        zone.Fields(archive);
        zone.Setup("Bench_" + name);
        return zone;
    }

    int InFlight() const {
        int flying = 0;
        for (const Resource* item : items) flying += item->IsInFlight() ? 1 : 0;
        return flying;
    }
};

void BM_CarryFrame(benchmark::State& state) {
    // Built anew each time the library calls this function with another iteration count, so the
    // 240 frames (4 s) of warm-up are repeated as well, outside the timed loop.
    CarryYard yard;
    for (int i = 0; i < 240; ++i) yard.world.Tick(kFrame); // past the start, into the steady back and forth
    long long flyingSum = 0;
    int samples = 0;
    int frame = 0;
    for (auto _ : state) {
        yard.world.Tick(kFrame);
        // Samples twice per simulated second with the clock stopped, as the count walks all 500
        // items. Pausing has a cost of its own, which is a reason not to do it each frame.
        if (++frame % 30 == 0) {
            state.PauseTiming();
            flyingSum += yard.InFlight();
            ++samples;
            state.ResumeTiming();
        }
    }
    // A run of fewer than 30 iterations takes no sample, and the library's first trial runs can be
    // that short; the check avoids dividing by zero.
    state.counters["items_in_flight"] = samples ? static_cast<double>(flyingSum) / samples : 0.0;
    state.counters["items"] = static_cast<double>(yard.items.size());
}
BENCHMARK(BM_CarryFrame)->Unit(benchmark::kMicrosecond);

} // namespace
