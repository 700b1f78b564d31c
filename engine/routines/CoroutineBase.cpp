/*
 * Handles the end of a coroutine's life: control passes to the awaiter, or the root tells its
 * listener and may free itself. It also finds a promise's scheduler and checks the guards along
 * its chain of awaiters.
 */
#include "engine/routines/CoroutineBase.h"

#include "engine/core/Log.h"
#include "engine/routines/CoroutineScheduler.h"

namespace engine::detail {

PromiseBase::~PromiseBase() {
    if (waitIndex >= 0 && scheduler) scheduler->Unregister(*this);
}

CoroutineScheduler& PromiseBase::Scheduler() {
    // Resolved once through the awaiters and then cached.
    if (!scheduler) scheduler = parent ? &parent->Scheduler() : &AmbientScheduler();
    return *scheduler;
}

bool PromiseBase::ChainAlive() const {
    for (const PromiseBase* p = this; p; p = p->parent)
        if (!p->owner.Alive() || !p->link.Alive()) return false;
    return true;
}

std::coroutine_handle<> FinalAwaiter::Finish(PromiseBase& promise) noexcept {
    // A state already set to Cancelled must survive, as the test below depends on it.
    if (promise.state == CoroutineState::Running) promise.state = CoroutineState::Completed;
    if (promise.parentHandle) {
        // A body that ended by an exception spreads like a cancellation.
        if (promise.state == CoroutineState::Cancelled && !promise.parentObservesCancel) {
            // The parent is queued to end as cancelled at a later step instead of being resumed
            // here.
            promise.parent->Scheduler().WaitCancelled(*promise.parent);
            return std::noop_coroutine();
        }
        return promise.parentHandle;
    }
    // Copied first, so nothing is read from the promise after the listener has run.
    const std::coroutine_handle<> self = promise.self;
    RootListener* const listener = promise.rootListener;
    const std::uint32_t slot = promise.rootSlot;
    const bool detached = promise.detached;
    if (listener) listener->OnRootEnded(slot);
    if (detached) self.destroy();
    return std::noop_coroutine();
}

void ReportUnhandledException(const char* what) { Log::Error("A routine or task ended by an exception: {}", what); }

} // namespace engine::detail
