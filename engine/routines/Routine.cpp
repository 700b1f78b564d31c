/*
 * Keeps started coroutines in reusable slots and ties each to the component that started it. Start
 * claims a slot and runs the routine to its first wait; the slot is released when the routine ends
 * by itself or is stopped. Stops requested while the scheduler runs are queued for
 * FlushPendingStops, since a running frame cannot be freed. Handles carry a slot and a generation,
 * so they go stale once the slot is released.
 */
#include "engine/routines/Routine.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

bool RoutineHandle::IsRunning() const { return runner_ && runner_->IsRunning(*this); }

void RoutineHandle::Stop() const {
    if (runner_) runner_->Stop(*this);
}

RoutineRunner::RoutineRunner(CoroutineScheduler& scheduler) : scheduler_(scheduler) {}

RoutineRunner::~RoutineRunner() {
    for (std::uint32_t slot = 0; slot < records_.size(); ++slot)
        if (records_[slot].inUse) Destroy(slot);
}

RoutineHandle RoutineRunner::Start(Component& owner, Routine routine) {
    if (!owner.IsAlive() || !owner.GetGameObject().ActiveInHierarchy()) {
        Log::Warning("Routine not started: '{}' is inactive", owner.GetGameObject().Name());
        return {};
    }
    // Empties routine, whose destructor would otherwise destroy the frame, as it does on the early
    // return above.
    const Routine::Handle handle = routine.TakeHandle();
    if (!handle) return {};
    Routine::promise_type& promise = handle.promise();
    promise.scheduler = &scheduler_;
    promise.link = detail::LifeGuard(owner);
    promise.detached = true; // the frame frees itself when the routine ends
    promise.rootListener = this;
    const std::uint32_t slot = Claim(owner, handle);
    promise.rootSlot = slot;
    // Built before the resume: if the routine ends during it, Release raises the generation and
    // this handle reports not running.
    const RoutineHandle result(this, slot, records_[slot].generation);

    scheduler_.BeginRun();
    handle.resume();
    scheduler_.EndRun();
    return result;
}

bool RoutineRunner::IsRunning(const RoutineHandle& handle) const {
    if (handle.runner_ != this || handle.slot_ >= records_.size()) return false;
    const Record& r = records_[handle.slot_];
    // A slot released at generation 0 is reused at generation 1, so a handle from the first
    // routine no longer matches.
    return r.inUse && !r.stopping && r.generation == handle.generation_;
}

void RoutineRunner::Stop(const RoutineHandle& handle) {
    if (!IsRunning(handle)) return;
    if (scheduler_.IsRunning()) {
        // Possibly this very routine: a running frame cannot be freed, so wait for the run to end.
        records_[handle.slot_].stopping = true;
        pendingStops_.emplace_back(handle.slot_, handle.generation_);
        return;
    }
    Destroy(handle.slot_);
}

void RoutineRunner::StopAll(const Component& owner) {
    const auto it = owners_.find(&owner);
    if (it == owners_.end()) return;
    // A copy, because Stop can lead to Release, which edits this list and may erase the owner's
    // whole entry.
    const std::vector<std::uint32_t> slots = it->second.slots;
    for (const std::uint32_t slot : slots) Stop(RoutineHandle(this, slot, records_[slot].generation));
}

void RoutineRunner::StopAll() {
    for (std::uint32_t slot = 0; slot < records_.size(); ++slot)
        if (records_[slot].inUse) Stop(RoutineHandle(this, slot, records_[slot].generation));
}

std::uint32_t RoutineRunner::Claim(Component& owner, std::coroutine_handle<> handle) {
    std::uint32_t slot;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(records_.size());
        records_.emplace_back();
    }
    Record& r = records_[slot];
    r.handle = handle;
    r.owner = &owner;
    r.inUse = true;
    r.stopping = false;

    Owner& o = owners_[&owner];
    // One subscription serves all of a component's routines; Release drops it with the last one.
    if (!o.component) {
        o.component = &owner;
        o.life = detail::LifeGuard(owner);
        o.subscription = owner.OnDeactivatedOrDestroyed.Subscribe([this, component = &owner] { StopAll(*component); });
    }
    o.slots.push_back(slot);
    return slot;
}

void RoutineRunner::Release(std::uint32_t slot) {
    Record& r = records_[slot];
    const Component* owner = r.owner;
    r.handle = {};
    r.owner = nullptr;
    r.inUse = false;
    r.stopping = false;
    ++r.generation;
    free_.push_back(slot);

    const auto it = owners_.find(owner);
    if (it == owners_.end()) return;
    auto& slots = it->second.slots;
    slots.erase(std::remove(slots.begin(), slots.end(), slot), slots.end());
    if (!slots.empty()) return;
    // The owner's memory is valid while its life token says alive.
    if (it->second.life.Alive()) it->second.component->OnDeactivatedOrDestroyed.Unsubscribe(it->second.subscription);
    owners_.erase(it);
}

void RoutineRunner::Destroy(std::uint32_t slot) {
    const std::coroutine_handle<> handle = records_[slot].handle;
    // Released first, so a local's destructor that stops this same routine finds nothing to do.
    // The handle is copied beforehand because Release clears it.
    Release(slot);
    scheduler_.BeginRun(); // locals' destructors may stop other routines: defer those
    handle.destroy();
    scheduler_.EndRun();
}

// Only the record is given up here: Start marked the frame detached, so it frees itself.
void RoutineRunner::OnRootEnded(std::uint32_t slot) { Release(slot); }

void RoutineRunner::FlushPendingStops() {
    while (!pendingStops_.empty()) {
        // Taken out of the member first: destructors run by Destroy may queue further stops, which
        // the outer loop then picks up.
        const auto pending = std::move(pendingStops_);
        pendingStops_.clear();
        for (const auto& [slot, generation] : pending) {
            const Record& r = records_[slot];
            if (r.inUse && r.stopping && r.generation == generation) Destroy(slot);
        }
    }
}

} // namespace engine
