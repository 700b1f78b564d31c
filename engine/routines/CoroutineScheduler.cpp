/*
 * Keeps a list of waiting coroutines and, on each pass, judges every entry as keep, resume or
 * cancel. The Wait functions add entries; Step goes through those from earlier frames, and
 * ResumeSignalled through the signal waits only. Resumed code may add or remove waits during a
 * pass, so removal only empties an entry, and Compact closes the holes once no pass is running.
 * Each promise stores its entry's index in waitIndex, and the two must always agree.
 */
#include "engine/routines/CoroutineScheduler.h"

#include <algorithm>
#include <unordered_set>

namespace engine {
namespace {
// Frame steps are floats; a wait that is this close to its end counts as ended.
constexpr double kTimeTolerance = 1e-5;

detail::PromiseBase& RootOf(detail::PromiseBase& promise) {
    detail::PromiseBase* p = &promise;
    while (p->parent) p = p->parent;
    return *p;
}
} // namespace

// Starting at the current frame keeps the delta of the frame under way out of now_.
CoroutineScheduler::CoroutineScheduler(const Time& time) : time_(&time), syncedFrame_(time.frameCount) {}

CoroutineScheduler::~CoroutineScheduler() {
    // Runs that end during the teardown below must not call the hook any more.
    idleHook_ = nullptr;
    // Free the coroutines nobody owns. Freeing one can drop the last handle of another
    // running task, which then owns itself: repeat until none is left.
    for (;;) {
        // Collected before destroying, because a destroyed frame empties its own entry; the set
        // keeps a root from being freed twice.
        std::vector<detail::PromiseBase*> roots;
        std::unordered_set<detail::PromiseBase*> seen;
        for (const Entry& e : entries_) {
            if (!e.promise) continue;
            detail::PromiseBase& root = RootOf(*e.promise);
            if (root.detached && !root.rootListener && seen.insert(&root).second) roots.push_back(&root);
        }
        if (roots.empty()) break;
        for (detail::PromiseBase* root : roots) root->self.destroy();
    }
    // The rest belongs to task handles that outlive the scheduler; they will never resume.
    for (Entry& e : entries_)
        if (e.promise) {
            // Keeps the promise's destructor from calling Unregister on a scheduler that is gone.
            e.promise->waitIndex = -1;
            e.promise->scheduler = nullptr;
        }
}

double CoroutineScheduler::Now() {
    // The first call in a frame adds its delta and later calls add nothing, so Now() may be asked
    // any number of times.
    if (syncedFrame_ != time_->frameCount) {
        now_ += time_->deltaTime;
        syncedFrame_ = time_->frameCount;
    }
    return now_;
}

void CoroutineScheduler::EndRun() {
    // Runs nest when one coroutine starts or cancels another; only the outermost end calls the
    // hook.
    if (--runDepth_ == 0 && idleHook_) idleHook_();
}

void CoroutineScheduler::Add(detail::PromiseBase& promise, Entry entry, const CancellationToken& token) {
    // A promise has one entry at most, so a new wait replaces the old one.
    Unregister(promise);
    promise.scheduler = this;
    entry.promise = &promise;
    entry.token = token.State();
    entry.frame = Frame();
    promise.waitIndex = static_cast<std::int32_t>(entries_.size());
    entries_.push_back(entry);
}

void CoroutineScheduler::WaitNextFrame(detail::PromiseBase& promise, const CancellationToken& token) {
    Add(promise, Entry{.kind = Kind::NextFrame}, token);
}

void CoroutineScheduler::WaitSeconds(detail::PromiseBase& promise, double seconds, const CancellationToken& token) {
    Add(promise, Entry{.until = Now() + seconds, .kind = Kind::Seconds}, token);
}

void CoroutineScheduler::WaitCondition(detail::PromiseBase& promise, Test test, const void* argument,
                                       const CancellationToken& token, bool onSignal) {
    Add(promise, Entry{.test = test, .argument = argument, .kind = Kind::Condition, .onSignal = onSignal}, token);
}

void CoroutineScheduler::WaitCancelled(detail::PromiseBase& promise) {
    Add(promise, Entry{.kind = Kind::Cancelled}, CancellationToken());
}

void CoroutineScheduler::Unregister(detail::PromiseBase& promise) {
    if (promise.waitIndex < 0) return;
    // Erasing would shift later entries, breaking their waitIndex and the loop index of a running
    // pass.
    entries_[static_cast<std::size_t>(promise.waitIndex)].promise = nullptr;
    ++holes_;
    promise.waitIndex = -1;
}

CoroutineScheduler::Verdict CoroutineScheduler::Judge(const Entry& entry, double now) const {
    if (entry.kind == Kind::Cancelled) return Verdict::Cancel;
    if (entry.token && entry.token->IsCancelled()) return Verdict::Cancel;
    // Before any test: a condition may read the very objects that are gone.
    if (!entry.promise->ChainAlive()) return Verdict::Cancel;
    switch (entry.kind) {
    case Kind::NextFrame: return Verdict::Resume;
    // With until at 1.0, a clock of 0.999995 resumes, while 0.99998 waits for another step.
    case Kind::Seconds: return now + kTimeTolerance >= entry.until ? Verdict::Resume : Verdict::Keep;
    case Kind::Condition: return entry.test(entry.argument) ? Verdict::Resume : Verdict::Keep;
    case Kind::Cancelled: break;
    }
    return Verdict::Cancel;
}

void CoroutineScheduler::TakeAndAct(std::size_t index, Verdict verdict) {
    detail::PromiseBase* promise = entries_[index].promise;
    // The entry is released before acting, since the resumed coroutine may register a new wait or
    // end at once.
    entries_[index].promise = nullptr;
    ++holes_;
    promise->waitIndex = -1;
    if (verdict == Verdict::Resume) Resume(*promise);
    else CancelChain(*promise);
}

void CoroutineScheduler::Step() {
    const double now = Now();
    const int frame = Frame();
    ++iterating_;
    // Waits added while stepping sit past `count` (and are stamped with this frame anyway).
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Entry& e = entries_[i];
        // A wait begun in frame 7 is skipped by a step in frame 7 and first judged in frame 8.
        if (!e.promise || e.frame >= frame) continue;
        const Verdict verdict = Judge(e, now);
        // The reference `e` must not be used after this call: resumed code may grow entries_ and
        // move its storage.
        if (verdict != Verdict::Keep) TakeAndAct(i, verdict);
    }
    --iterating_;
    Compact();
}

void CoroutineScheduler::ResumeSignalled() {
    const double now = Now();
    ++iterating_;
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Entry& e = entries_[i];
        // There is no frame check here, so a signal wait can end in the same frame it began.
        if (!e.promise || !e.onSignal) continue;
        const Verdict verdict = Judge(e, now);
        if (verdict != Verdict::Keep) TakeAndAct(i, verdict);
    }
    --iterating_;
    Compact();
}

void CoroutineScheduler::Resume(detail::PromiseBase& promise) {
    BeginRun();
    promise.self.resume();
    EndRun();
}

void CoroutineScheduler::CancelChain(detail::PromiseBase& promise) {
    detail::PromiseBase* current = &promise;
    for (;;) {
        current->state = detail::CoroutineState::Cancelled;
        Unregister(*current);
        detail::PromiseBase* const parent = current->parent;
        if (!parent) {
            EndRoot(*current);
            return;
        }
        // An awaiter that observes cancellation is resumed to handle it, and the climb stops
        // there; otherwise the parent is cancelled next.
        if (current->parentObservesCancel) {
            Unregister(*parent);
            Resume(*parent);
            return;
        }
        current = parent;
    }
}

void CoroutineScheduler::EndRoot(detail::PromiseBase& root) {
    // Copied first, because the frame must not be read once the listener has run.
    const std::coroutine_handle<> self = root.self;
    detail::RootListener* const listener = root.rootListener;
    const std::uint32_t slot = root.rootSlot;
    const bool detached = root.detached;
    BeginRun(); // destructors of the frame's locals may stop routines: defer those
    if (listener) listener->OnRootEnded(slot);
    if (detached) self.destroy();
    EndRun();
}

void CoroutineScheduler::Compact() {
    // Moving entries during a pass would make its index skip or repeat some.
    if (iterating_ > 0 || holes_ == 0) return;
    std::size_t out = 0;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (!entries_[i].promise) continue;
        if (out != i) {
            entries_[out] = entries_[i];
            // With entries A, hole, B, B moves from index 2 to 1, its waitIndex follows, and the
            // list shrinks to 2 in unchanged order.
            entries_[out].promise->waitIndex = static_cast<std::int32_t>(out);
        }
        ++out;
    }
    entries_.resize(out);
    holes_ = 0;
}

} // namespace engine
