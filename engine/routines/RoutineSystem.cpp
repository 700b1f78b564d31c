/*
 * Gives a world its scheduler and routine runner, and routes the free functions to the system of
 * the owner's world or the current one.
 */
#include "engine/routines/RoutineSystem.h"

#include <exception>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

RoutineSystem::RoutineSystem(World& world) : scheduler_(world.GetTime()), routines_(scheduler_) {
    // Stops deferred during a run are carried out from this hook.
    scheduler_.SetIdleHook([this] { routines_.FlushPendingStops(); });
}

RoutineSystem& RoutinesOf(World& world) { return world.GetOrAddSystem<RoutineSystem>(world); }

RoutineHandle StartRoutine(Component& owner, Routine routine) {
    return RoutinesOf(owner.GetWorld()).Routines().Start(owner, std::move(routine));
}

void StopAllRoutines(const Component& owner) {
    if (!owner.IsAlive()) return;
    RoutinesOf(owner.GetWorld()).Routines().StopAll(owner);
}

namespace detail {
CoroutineScheduler& AmbientScheduler() {
    World* world = World::Current();
    // Without a current world there is no scheduler to wait on, so the program ends.
    if (!world) {
        Log::Error("A routine or task waits outside of any world");
        std::terminate();
    }
    return RoutinesOf(*world).Scheduler();
}
} // namespace detail

} // namespace engine
