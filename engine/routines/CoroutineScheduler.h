#pragma once
// Resumes waiting routines and tasks, once per frame, on the main thread.
//
// Timing rules (all waits):
//  - A wait never ends in the frame it began in; the earliest is the next frame's step.
//  - Time waits count game time (scaled) from the frame they began in, to within 10 us so
//    that float frame steps that add up to the wait do not cost an extra frame.
//  - Condition waits test their condition once per frame step (and at once, when awaited).
//  - Waiting coroutines resume in the order they began waiting.
//  - A wait whose token is cancelled, or whose coroutine chain lost an object it lives on,
//    ends its chain as cancelled instead (see Task.h).
#include <coroutine>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Time.h"
#include "engine/routines/CancellationToken.h"
#include "engine/routines/CoroutineBase.h"

namespace engine {

class CoroutineScheduler {
public:
    // Follows a world's clock; Step must run once every frame.
    explicit CoroutineScheduler(const Time& time);
    ~CoroutineScheduler(); // frees every waiting coroutine that nobody owns
    CoroutineScheduler(const CoroutineScheduler&) = delete;
    CoroutineScheduler& operator=(const CoroutineScheduler&) = delete;

    // The routines-and-tasks step of the frame.
    void Step();
    // Resumes signal waits (awaited tweens) whose condition now holds; tweens call it after
    // their step so that an awaiter resumes in the frame its tween ended.
    void ResumeSignalled();

    std::size_t WaitingCount() const { return entries_.size() - holes_; }
    int Frame() const { return time_->frameCount; }
    double Now(); // game time in seconds, accumulated in double precision

    // True while a routine or task runs (inside a resume or a start).
    bool IsRunning() const { return runDepth_ > 0; }
    void BeginRun() { ++runDepth_; }
    void EndRun();
    // Called whenever the last run ends (the routine runner stops routines there that asked
    // to be stopped while they were running).
    void SetIdleHook(std::function<void()> hook) { idleHook_ = std::move(hook); }

    // Used by the awaitables.
    using Test = bool (*)(const void*);
    void WaitNextFrame(detail::PromiseBase& promise, const CancellationToken& token);
    void WaitSeconds(detail::PromiseBase& promise, double seconds, const CancellationToken& token);
    void WaitCondition(detail::PromiseBase& promise, Test test, const void* argument, const CancellationToken& token,
                       bool onSignal = false);
    // Ends the promise's chain as cancelled at the next step.
    void WaitCancelled(detail::PromiseBase& promise);
    void Unregister(detail::PromiseBase& promise);

    // Ends `promise` and, up the chain, every coroutine awaiting it (see Task::Completion for
    // the awaiter that stops the spread).
    void CancelChain(detail::PromiseBase& promise);

private:
    enum class Kind : std::uint8_t { NextFrame, Seconds, Condition, Cancelled };
    enum class Verdict : std::uint8_t { Keep, Resume, Cancel };
    struct Entry {
        detail::PromiseBase* promise = nullptr; // nullptr: removed
        const detail::CancelState* token = nullptr;
        Test test = nullptr;
        const void* argument = nullptr;
        double until = 0.0;
        int frame = 0;
        Kind kind = Kind::NextFrame;
        bool onSignal = false;
    };

    void Add(detail::PromiseBase& promise, Entry entry, const CancellationToken& token);
    Verdict Judge(const Entry& entry, double now) const;
    void TakeAndAct(std::size_t index, Verdict verdict);
    void Resume(detail::PromiseBase& promise);
    void EndRoot(detail::PromiseBase& root);
    void Compact();

    const Time* time_;
    double now_ = 0.0;
    int syncedFrame_;
    std::vector<Entry> entries_;
    std::size_t holes_ = 0;
    int iterating_ = 0;
    int runDepth_ = 0;
    std::function<void()> idleHook_;
};

} // namespace engine
