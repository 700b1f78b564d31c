#pragma once
// Plugs routines and tasks into a World: waits are resumed in the frame's "routines and
// tasks" step (after the components' Update and the delayed calls).
//
//   auto handle = engine::StartRoutine(*this, Patrol());
//   engine::StopRoutine(handle);
#include "engine/core/System.h"
#include "engine/routines/CoroutineScheduler.h"
#include "engine/routines/Routine.h"

namespace engine {

class Component;
class World;

class RoutineSystem final : public System {
public:
    explicit RoutineSystem(World& world);

    void Update() override { scheduler_.Step(); }

    CoroutineScheduler& Scheduler() { return scheduler_; }
    RoutineRunner& Routines() { return routines_; }

private:
    CoroutineScheduler scheduler_;
    RoutineRunner routines_; // after the scheduler: stops its routines while the scheduler exists
};

// The world's routine system (added on first use).
RoutineSystem& RoutinesOf(World& world);

RoutineHandle StartRoutine(Component& owner, Routine routine);
inline void StopRoutine(const RoutineHandle& handle) { handle.Stop(); }
void StopAllRoutines(const Component& owner);

} // namespace engine
