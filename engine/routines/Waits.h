#pragma once
// The waits of routines and tasks (co_await any of them in either):
//
//   co_await engine::NextFrame();                    // resume in the next frame
//   co_await engine::WaitForSeconds(0.5f);           // game time, in seconds (routines)
//   co_await engine::Delay(500);                     // whole milliseconds (tasks)
//   co_await engine::WaitUntil([&] { return done; }); // tested each frame
//   co_await engine::WaitWhile([&] { return busy; });
//
//   engine::WaitForSeconds cooldown{0.2f};           // made once, awaited many times
//   co_await cooldown;
//
// Each takes an optional CancellationToken. A wait never ends in the frame it began in,
// except WaitUntil / WaitWhile whose condition already holds (they do not wait at all).
#include <coroutine>
#include <utility>

#include "engine/routines/CancellationToken.h"
#include "engine/routines/CoroutineBase.h"
#include "engine/routines/CoroutineScheduler.h"

namespace engine {

// Configured seconds as a task delay: × 1000, truncated (in float, like the configuration).
inline int ToMilliseconds(float seconds) { return static_cast<int>(seconds * 1000.f); }

class NextFrame {
public:
    NextFrame() = default;
    explicit NextFrame(CancellationToken token) : token_(std::move(token)) {}

    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> handle) const {
        detail::PromiseBase& p = handle.promise();
        p.Scheduler().WaitNextFrame(p, token_);
    }
    void await_resume() const noexcept {}

private:
    CancellationToken token_;
};

class WaitForSeconds {
public:
    explicit WaitForSeconds(float seconds, CancellationToken token = {}) : seconds_(seconds), token_(std::move(token)) {}

    float Seconds() const { return seconds_; }

    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> handle) const {
        detail::PromiseBase& p = handle.promise();
        p.Scheduler().WaitSeconds(p, seconds_, token_);
    }
    void await_resume() const noexcept {}

private:
    float seconds_;
    CancellationToken token_;
};

class Delay {
public:
    explicit Delay(int milliseconds, CancellationToken token = {}) : milliseconds_(milliseconds), token_(std::move(token)) {}

    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> handle) const {
        detail::PromiseBase& p = handle.promise();
        p.Scheduler().WaitSeconds(p, milliseconds_ / 1000.0, token_);
    }
    void await_resume() const noexcept {}

private:
    int milliseconds_;
    CancellationToken token_;
};

namespace detail {
template <class Pred, bool Until>
class ConditionWait {
public:
    explicit ConditionWait(Pred predicate, CancellationToken token = {})
        : predicate_(std::move(predicate)), token_(std::move(token)) {}

    bool await_ready() { return Holds(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> handle) {
        PromiseBase& p = handle.promise();
        p.Scheduler().WaitCondition(p, &Test, this, token_);
    }
    void await_resume() const noexcept {}

private:
    bool Holds() { return static_cast<bool>(predicate_()) == Until; }
    static bool Test(const void* self) { return static_cast<ConditionWait*>(const_cast<void*>(self))->Holds(); }

    Pred predicate_;
    CancellationToken token_;
};
} // namespace detail

template <class Pred>
class WaitUntil : public detail::ConditionWait<Pred, true> {
public:
    using detail::ConditionWait<Pred, true>::ConditionWait;
};
template <class Pred>
WaitUntil(Pred) -> WaitUntil<Pred>;
template <class Pred>
WaitUntil(Pred, CancellationToken) -> WaitUntil<Pred>;

template <class Pred>
class WaitWhile : public detail::ConditionWait<Pred, false> {
public:
    using detail::ConditionWait<Pred, false>::ConditionWait;
};
template <class Pred>
WaitWhile(Pred) -> WaitWhile<Pred>;
template <class Pred>
WaitWhile(Pred, CancellationToken) -> WaitWhile<Pred>;

} // namespace engine
