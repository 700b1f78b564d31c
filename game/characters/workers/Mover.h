#pragma once
// A hired hand who carries goods around the yard on its own: it asks the shop controller
// for a job, walks the navigation mesh to the job's source, loads what its stack can take,
// walks to the destination and unloads, then asks again (after half a second when there
// was no job). A job it cannot walk to (its zone gone, or no way there) goes back to the
// controller, and that route is left alone for a while.
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/core/Object.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/routines/Task.h"
#include "game/characters/workers/Worker.h"
#include "game/mining/shop/IShopMover.h"
#include "game/mining/shop/MoverTargetData.h"

namespace Kestrova {

class ResourcesZone;
class ShopController;
class WorkersManager;

class Mover : public Worker, public IShopMover {
public:
    // A walk that gets no nearer (by kMinProgress) for this long ends where the mover stands.
    static constexpr float kStandstillLimit = 0.5f;
    static constexpr float kMinProgress = 0.02f;
    static constexpr float kArrivalDistance = 0.1f;
    static constexpr int kNoJobPauseMs = 500;
    // How long a route the mover could not walk is skipped.
    static constexpr float kRefusedRouteSeconds = 5.f;

    void Setup() override;
    void SetUpgradeConfig(std::shared_ptr<UpgradeConfig> config) override;
    void UpdateUpgradeValues() override;
    void Run(float delay) override;
    void ForceCompleteAction() override;

    int Capacity() const override;
    const MoverTargetData* TargetData() const override { return targetData ? &*targetData : nullptr; }
    bool RefusesRoute(const std::string& routeId) const override;

    // Where the mover stands in its job, for tests and the state dump.
    enum class Step { Idle, WalkingToSource, Loading, WalkingToDestination, Unloading };
    Step CurrentStep() const { return step; }
    int CompletedJobs() const { return completedJobs; }
    void SetAgent(engine::NavMeshAgent& navAgent) { agent = &navAgent; }
    engine::NavMeshAgent* Agent() const { return agent.Get(); }

    void Fields(engine::Archive& a) override;

private:
    engine::Task<> WorkLoop(float delay);
    // One job; false when there was none or it ended before delivery.
    engine::Task<bool> TryFillingResourcesZone();
    // False when the target cannot be walked to (gone, off the mesh, or cut off).
    engine::Task<bool> Move(engine::Ref<engine::Transform> target);
    engine::Task<> Load(engine::Ref<ResourcesZone> source);
    engine::Task<> Unload(engine::Ref<ResourcesZone> destination);
    void GiveJobBack();
    bool Arrived() const;

    engine::Ref<engine::NavMeshAgent> agent;
    engine::Ref<engine::Transform> lastTarget;
    std::shared_ptr<UpgradeConfig> upgradeConfig;
    ShopController* shopController = nullptr;
    WorkersManager* workersManager = nullptr;
    std::optional<MoverTargetData> targetData;
    std::unordered_map<std::string, float> refusedRoutesUntil; // route id -> game time
    Step step = Step::Idle;
    int completedJobs = 0;
};

} // namespace Kestrova
