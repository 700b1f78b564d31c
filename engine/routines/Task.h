#pragma once
// Awaitable tasks on the frame loop.
//
//   engine::Task<int> CountDown(int from) {
//       while (from > 0) { co_await engine::Delay(1000); --from; }
//       co_return 42;
//   }
//   engine::Task<> Truck::Leave() {                 // guarded by `this` (see CoroutineBase.h)
//       co_await engine::Delay(engine::ToMilliseconds(config.waitSeconds));
//       int n = co_await CountDown(3);
//       bool finished = co_await Drive().Completion(); // false if Drive was cancelled
//   }
//   Leave().Forget();            // fire and forget
//   Leave().Forget(*component);  // ... and end it when `component` is destroyed
//
// A task starts at once and runs until its first wait, inside the call that made it.
// Dropping a Task handle of a running task lets it run on (it frees itself when it ends).
//
// Cancellation: a task whose wait is cancelled (token cancelled, or an object it lives on
// destroyed) ends without resuming, and so does every task awaiting it with plain
// `co_await task`, up to the first one that awaits with `co_await task.Completion()`, which
// resumes with false. Locals are destroyed normally.
#include <cassert>
#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

#include "engine/routines/CoroutineBase.h"
#include "engine/routines/CoroutineScheduler.h"

namespace engine {

template <class T = void>
class Task;

namespace detail {

template <class T>
struct TaskResult {
    std::optional<T> value;
    template <class U>
    void return_value(U&& v) {
        value.emplace(std::forward<U>(v));
    }
};
template <>
struct TaskResult<void> {
    void return_void() {}
};

template <class T>
struct TaskPromise : PromiseBase, TaskResult<T> {
    TaskPromise() = default;
    template <class First, class... Rest>
    explicit TaskPromise(First& first, Rest&...) {
        BindOwner(first);
    }

    Task<T> get_return_object();
    std::suspend_never initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void unhandled_exception() {
        try {
            throw;
        } catch (const std::exception& e) {
            ReportUnhandledException(e.what());
        } catch (...) {
            ReportUnhandledException("unknown exception");
        }
        state = CoroutineState::Cancelled;
    }
};

// Shared by co_await on tasks and nested routines: link the awaiter into the chain.
inline void LinkAwaiter(PromiseBase& child, PromiseBase& parent, std::coroutine_handle<> parentHandle,
                        bool observesCancel) {
    assert(!child.parentHandle && "a task can be awaited only once");
    child.parent = &parent;
    child.parentHandle = parentHandle;
    child.parentObservesCancel = observesCancel;
    if (!child.scheduler) child.scheduler = &parent.Scheduler();
}

} // namespace detail

template <class T>
class [[nodiscard]] Task {
public:
    using promise_type = detail::TaskPromise<T>;
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Release();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Task() { Release(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    bool IsRunning() const { return handle_ && State() == detail::CoroutineState::Running; }
    bool IsCompleted() const { return handle_ && State() == detail::CoroutineState::Completed; }
    bool IsCancelled() const { return handle_ && State() == detail::CoroutineState::Cancelled; }

    // The value of a completed Task<T>.
    template <class U = T>
        requires(!std::is_void_v<U>)
    U& Result() {
        assert(IsCompleted());
        return *handle_.promise().value;
    }

    // Lets the task run on its own; with an owner it also ends when the owner is destroyed.
    void Forget() { Detach(); }
    void Forget(const Object& owner) {
        if (IsRunning()) handle_.promise().link = detail::LifeGuard(owner);
        Detach();
    }

    // co_await task: the task's value; a cancelled task cancels the awaiter too.
    class ValueAwaiter {
    public:
        explicit ValueAwaiter(promise_type* child) : child_(child) {}
        bool await_ready() const noexcept { return child_->state == detail::CoroutineState::Completed; }
        template <class P>
        void await_suspend(std::coroutine_handle<P> handle) {
            detail::LinkAwaiter(*child_, handle.promise(), handle, false);
            if (child_->state == detail::CoroutineState::Cancelled) handle.promise().Scheduler().WaitCancelled(handle.promise());
        }
        T await_resume() {
            if constexpr (!std::is_void_v<T>) return std::move(*child_->value);
        }

    private:
        promise_type* child_;
    };
    ValueAwaiter operator co_await() const noexcept {
        assert(handle_ && "awaiting an empty task");
        return ValueAwaiter(&handle_.promise());
    }

    // co_await task.Completion(): true when the task completed, false when it was cancelled;
    // never cancels the awaiter.
    class CompletionAwaiter {
    public:
        explicit CompletionAwaiter(promise_type* child) : child_(child) {}
        bool await_ready() const noexcept { return child_->state != detail::CoroutineState::Running; }
        template <class P>
        void await_suspend(std::coroutine_handle<P> handle) {
            detail::LinkAwaiter(*child_, handle.promise(), handle, true);
        }
        bool await_resume() const noexcept { return child_->state == detail::CoroutineState::Completed; }

    private:
        promise_type* child_;
    };
    CompletionAwaiter Completion() const noexcept {
        assert(handle_ && "awaiting an empty task");
        return CompletionAwaiter(&handle_.promise());
    }

private:
    friend struct detail::TaskPromise<T>;
    explicit Task(Handle handle) : handle_(handle) {}

    detail::CoroutineState State() const { return handle_.promise().state; }

    void Detach() {
        if (!handle_) return;
        if (State() == detail::CoroutineState::Running) handle_.promise().detached = true;
        else handle_.destroy();
        handle_ = {};
    }

    void Release() {
        if (!handle_) return;
        promise_type& p = handle_.promise();
        // A running task that is awaited goes with its awaiter; one that nobody awaits runs on.
        if (p.state == detail::CoroutineState::Running && !p.parentHandle) p.detached = true;
        else handle_.destroy();
        handle_ = {};
    }

    Handle handle_;
};

template <class T>
Task<T> detail::TaskPromise<T>::get_return_object() {
    auto handle = std::coroutine_handle<TaskPromise<T>>::from_promise(*this);
    self = handle;
    return Task<T>(handle);
}

} // namespace engine
