#pragma once
// Cooperative cancellation for awaitable tasks.
//
//   engine::CancellationTokenSource walk;
//   auto token = walk.CancelAndReplace();           // stops the previous walk, guards this one
//   co_await engine::NextFrame(token);              // a cancelled token ends the task here
//   if (token.IsCancellationRequested()) co_return; // or test it yourself and end quietly
//
// A wait that sees its token cancelled ends its task (and every task awaiting it, see
// Task.h) at the next frame step without resuming it. A default token is never cancelled.
// A token made with OnDestroy(object) reads as cancelled once the object is destroyed.
#include <memory>

#include "engine/core/Object.h"

namespace engine {

namespace detail {
struct CancelState {
    bool cancelled = false;
    std::shared_ptr<bool> alive; // the guarded object's life token, if any

    bool IsCancelled() const { return cancelled || (alive && !*alive); }
};
} // namespace detail

class CancellationToken {
public:
    CancellationToken() = default;

    // Cancelled once `object` is destroyed.
    static CancellationToken OnDestroy(const Object& object);
    static CancellationToken Cancelled();

    bool IsCancellationRequested() const { return state_ && state_->IsCancelled(); }
    bool CanBeCancelled() const { return state_ != nullptr; }
    const detail::CancelState* State() const { return state_.get(); }

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<const detail::CancelState> state) : state_(std::move(state)) {}
    std::shared_ptr<const detail::CancelState> state_;
};

class CancellationTokenSource {
public:
    CancellationTokenSource();

    CancellationToken Token() const { return CancellationToken(state_); }
    void Cancel() { state_->cancelled = true; }
    bool IsCancellationRequested() const { return state_->IsCancelled(); }

    // Cancels every token handed out so far and starts afresh; returns the new token.
    CancellationToken CancelAndReplace();

private:
    std::shared_ptr<detail::CancelState> state_;
};

} // namespace engine
