/*
 * Runs an endless coroutine started by Run: WorkLoop clears the old job, awaits
 * TryFillingResourcesZone and pauses when nothing was delivered. A job goes through Move, Load,
 * Move and Unload in that order, while step names the current stage and targetData holds the job
 * that TargetData exposes. A failed walk ends in GiveJobBack, which bars the route for a while.
 * Zones are held as refs and looked up again after a wait, because they can vanish while a
 * coroutine is suspended. Setup comes before SetUpgradeConfig and Run, since it finds the managers
 * they rely on.
 */
#include "game/characters/workers/Mover.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/routines/RoutineSystem.h"
#include "engine/routines/Waits.h"
#include "game/characters/backpack/Backpack.h"
#include "game/configs/UpgradeConfig.h"
#include "game/core/Mediator.h"
#include "game/managers/WorkersManager.h"
#include "game/managers/WorkersManagerPeers.h"
#include "game/mining/shop/ShopController.h"
#include "game/productions/Resource.h"
#include "game/productions/ResourcesZone.h"

namespace Kestrova {

namespace {

// A zone without a stand point of its own is walked to at its transform. A vanished zone gives an
// empty ref, which Move answers with false, so the job is given back.
engine::Ref<engine::Transform> StandPointOf(const engine::Ref<ResourcesZone>& zone) {
    ResourcesZone* z = zone.Get();
    if (!z) return {};
    engine::Transform* point = z->NpcInteractPoint();
    return point ? point : &z->GetTransform();
}

} // namespace

void Mover::Setup() {
    Character::Setup();
    // Without a mediator both pointers stay null: no job is ever found, and upgrades use their
    // level-zero values.
    if (Mediator* mediator = Mediator::Instance()) {
        shopController = mediator->Get<ShopController>();
        workersManager = mediator->Get<WorkersManager>();
    }
    if (shopController) shopController->RegistrationMover(*this);
}

void Mover::SetUpgradeConfig(std::shared_ptr<UpgradeConfig> config) {
    upgradeConfig = std::move(config);
    UpdateUpgradeValues();
}

void Mover::UpdateUpgradeValues() {
    if (!upgradeConfig) return;
    auto value = [&](UpgradeType type) {
        return workersManager ? workersManager->CurrentUpgradeValue(*upgradeConfig, type) : LevelZeroUpgradeValue(*upgradeConfig, type);
    };
    UpdateSpeedMultiplier(value(UpgradeType::Speed));
    // Capacity is a whole number of items, so a fraction is cut off: an upgrade value of 3.7 gives
    // 3 slots.
    UpdateBackpackCapacity(static_cast<int>(std::floor(value(UpgradeType::HandCapacity))));
    if (engine::NavMeshAgent* navAgent = agent.Get()) navAgent->SetSpeed(currentSpeed);
}

void Mover::Run(float delay) { WorkLoop(delay).Forget(*this); }

int Mover::Capacity() const {
    const Backpack* stack = backpack.Get();
    return stack ? stack->Capacity() : 0;
}

bool Mover::RefusesRoute(const std::string& routeId) const {
    const auto refused = refusedRoutesUntil.find(routeId);
    // The end time itself no longer counts as refused: a route given back at 12 s is skipped until
    // just before 17 s. Old entries stay in the map and simply stop matching.
    return refused != refusedRoutesUntil.end() && GetTime().time < refused->second;
}

// Moves the whole stack to the job's destination in one call, last item first, without the
// throwing routine. Does nothing once the destination has been delivered to, as its ref in
// targetData is then empty.
void Mover::ForceCompleteAction() {
    ResourcesZone* destination = targetData ? targetData->toResourcesZone.Get() : nullptr;
    Backpack* stack = backpack.Get();
    if (!destination || !stack) return;
    while (Resource* item = stack->TryGetLastResource()) {
        // Taken off before it is handed on, so the next TryGetLastResource finds another item and
        // the loop comes to an end.
        stack->RemoveResource(*item);
        destination->AddResource(*item);
    }
}

engine::Task<> Mover::WorkLoop(float delay) {
    co_await engine::Delay(engine::ToMilliseconds(delay));
    for (;;) {
        targetData.reset();
        const bool delivered = co_await TryFillingResourcesZone();
        // The pause also keeps the loop from spinning: with no job, the awaited task finishes
        // without ever waiting for a frame.
        if (!delivered) co_await engine::Delay(kNoJobPauseMs);
    }
}

engine::Task<bool> Mover::TryFillingResourcesZone() {
    MoverTargetData job;
    if (!shopController || !shopController->TryGetMoverTargetData(*this, job)) co_return false;
    targetData = job;
    const engine::Ref<ResourcesZone> source = job.fromResourcesZone;
    const engine::Ref<ResourcesZone> destination = job.toResourcesZone;

    step = Step::WalkingToSource;
    if (!co_await Move(StandPointOf(source))) {
        GiveJobBack();
        co_return false;
    }
    // Looked up only now, as the zone may have vanished or been emptied by others during the walk.
    // The route is not refused here, because the walk itself succeeded.
    ResourcesZone* from = source.Get();
    if (!from || !from->HasResources()) {
        step = Step::Idle;
        co_return false;
    }
    step = Step::Loading;
    co_await Load(source);
    // From here on the published job no longer names a source, only the destination still to be
    // served.
    targetData->fromResourcesZone.Reset();

    step = Step::WalkingToDestination;
    if (!co_await Move(StandPointOf(destination))) {
        GiveJobBack();
        co_return false;
    }
    step = Step::Unloading;
    co_await Unload(destination);
    targetData->toResourcesZone.Reset();
    step = Step::Idle;
    ++completedJobs;
    co_return true;
}

// The route is skipped for a while, so the next request hands out another job; what the
// mover carries stays in its stack for a later delivery.
void Mover::GiveJobBack() {
    if (targetData) refusedRoutesUntil[targetData->routeId] = GetTime().time + kRefusedRouteSeconds;
    targetData.reset();
    step = Step::Idle;
}

bool Mover::Arrived() const {
    // Two corners or fewer mean that one straight stretch is left, so a short remaining distance
    // is not mistaken for arrival while there are still bends ahead.
    const engine::NavMeshAgent* navAgent = agent.Get();
    return navAgent && navAgent->HasPath() && navAgent->PathCornerCount() <= 2 && navAgent->RemainingDistance() <= kArrivalDistance;
}

engine::Task<bool> Mover::Move(engine::Ref<engine::Transform> target) {
    engine::NavMeshAgent* navAgent = agent.Get();
    engine::Transform* point = target.Get();
    if (!navAgent || !point) co_return false;
    // The mover was already sent to this point and has not been sent elsewhere since, so there is
    // no new walk. Failed walks clear lastTarget so that this shortcut does not hide them.
    if (point == lastTarget.Get()) co_return true;
    lastTarget = point;
    // Only a complete path is accepted; one that stops short of the target counts as unreachable.
    if (!navAgent->SetDestination(point->Position()) || navAgent->PathStatus() != engine::NavPathStatus::Complete) {
        navAgent->ResetPath();
        lastTarget.Reset();
        co_return false;
    }
    StartMove();
    // closest moves only on real progress, so slow steps add up. With closest at 3.00, a remaining
    // 2.99 lets the timer run on, while 2.97 becomes the new closest and resets it.
    float standstillTime = 0.f;
    float closest = navAgent->RemainingDistance();
    bool reachable = true;
    for (;;) {
        // The zone went away, or the yard changed under the path (the mesh was rebuilt).
        if (!target.Get() || (navAgent = agent.Get()) == nullptr || navAgent->PathStatus() != engine::NavPathStatus::Complete) {
            reachable = false;
            break;
        }
        if (Arrived()) break;
        // Blocked: other movers crowd the same stand point, or something stands in the way.
        // Counted by progress along the path, as crowding agents never quite stand still.
        const float remaining = navAgent->RemainingDistance();
        if (remaining < closest - kMinProgress) {
            closest = remaining;
            standstillTime = 0.f;
        } else {
            standstillTime += GetTime().deltaTime;
            // Leaves reachable true: a crowded mover loads or unloads from where it stands instead
            // of giving the job back.
            if (standstillTime >= kStandstillLimit) break;
        }
        co_await engine::NextFrame();
    }
    StopMove();
    // Looked up again, since the agent may be the very thing that vanished and ended the loop.
    if (engine::NavMeshAgent* stillThere = agent.Get()) stillThere->ResetPath();
    if (!reachable) lastTarget.Reset();
    co_return reachable;
}

// Asks the source for what the stack can still take. With no free slot there is nothing to
// ask for, and the accepting routine would wait for ever: the step ends at once.
engine::Task<> Mover::Load(engine::Ref<ResourcesZone> source) {
    Backpack* stack = backpack.Get();
    const int freeSlots = stack ? stack->GetAvailableSlotsAmount() : 0;
    if (freeSlots <= 0 || !source.Get()) co_return;
    // The flag is shared with the callback and lives on the heap, so a late call never writes into
    // a finished coroutine frame.
    auto loading = std::make_shared<bool>(true);
    const engine::RoutineHandle routine = engine::StartRoutine(
        *this, AcceptingResourcesCoroutine(source.Get(), freeSlots, false, [loading] { *loading = false; }));
    while (*loading && source.Get()) co_await engine::NextFrame();
    // Needed when the source vanished first: the routine was given a raw pointer to it and must
    // not run on.
    routine.Stop();
}

// Throws what the stack holds. An empty stack has nothing to throw (the sending routine
// would never report the end).
engine::Task<> Mover::Unload(engine::Ref<ResourcesZone> destination) {
    // Read once before the start, so the routine is asked for exactly the items on the stack at
    // this moment.
    const int carried = GetResourcesAmountInBackpack();
    if (carried <= 0 || !destination.Get()) co_return;
    auto unloading = std::make_shared<bool>(true);
    const engine::RoutineHandle routine =
        engine::StartRoutine(*this, SendingResourcesCoroutine(destination.Get(), carried, [unloading] { *unloading = false; }));
    while (*unloading && destination.Get()) co_await engine::NextFrame();
    routine.Stop();
}

void Mover::Fields(engine::Archive& a) {
    Character::Fields(a);
    a("agent", agent);
}

} // namespace Kestrova
