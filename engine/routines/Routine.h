#pragma once
// Timed routines: coroutines started on a component, which owns them.
//
//   engine::Routine Blinker::Blink() {
//       for (;;) {
//           lamp->SetActive(!lamp->ActiveSelf());
//           co_await engine::WaitForSeconds(0.5f);
//       }
//   }
//   handle = engine::StartRoutine(*this, Blink());   // runs to its first wait right now
//   engine::StopRoutine(handle);                     // harmless when it has ended
//
// A routine stops when its component's object is deactivated or the component destroyed
// (StartRoutine on an inactive object starts nothing). A routine may co_await a nested
// routine (co_await Other()), a task or a tween. Stopping a routine frees its frame at once,
// or at its next wait when it is stopped from inside its own run.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/routines/CoroutineBase.h"
#include "engine/routines/CoroutineScheduler.h"
#include "engine/routines/Task.h"

namespace engine {

class Component;
class RoutineRunner;

class [[nodiscard]] Routine {
public:
    struct promise_type : detail::PromiseBase {
        promise_type() = default;
        template <class First, class... Rest>
        explicit promise_type(First& first, Rest&...) {
            BindOwner(first);
        }

        Routine get_return_object() {
            auto handle = std::coroutine_handle<promise_type>::from_promise(*this);
            self = handle;
            return Routine(handle);
        }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        detail::FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() {
            try {
                throw;
            } catch (const std::exception& e) {
                detail::ReportUnhandledException(e.what());
            } catch (...) {
                detail::ReportUnhandledException("unknown exception");
            }
            state = detail::CoroutineState::Cancelled;
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    // co_await Nested(): runs the nested routine to its end inside this one.
    class Awaiter {
    public:
        explicit Awaiter(Handle child) : child_(child) {}
        bool await_ready() const noexcept { return false; }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> handle) {
            detail::LinkAwaiter(child_.promise(), handle.promise(), handle, false);
            return child_;
        }
        void await_resume() const noexcept {}

    private:
        Handle child_;
    };
    Awaiter operator co_await() && noexcept { return Awaiter(handle_); }

private:
    friend class RoutineRunner;
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle TakeHandle() { return std::exchange(handle_, {}); }

    Handle handle_;
};

// Names a started routine; copies name the same routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    bool IsRunning() const;
    void Stop() const; // harmless when the routine has ended or was stopped
    explicit operator bool() const { return IsRunning(); }

private:
    friend class RoutineRunner;
    RoutineHandle(RoutineRunner* runner, std::uint32_t slot, std::uint32_t generation)
        : runner_(runner), slot_(slot), generation_(generation) {}

    RoutineRunner* runner_ = nullptr;
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

// Owns the routines of a world, grouped by their component.
class RoutineRunner final : private detail::RootListener {
public:
    explicit RoutineRunner(CoroutineScheduler& scheduler);
    ~RoutineRunner(); // stops every routine
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(const RoutineHandle& handle);
    void StopAll(const Component& owner);
    void StopAll();

    bool IsRunning(const RoutineHandle& handle) const;
    std::size_t Count() const { return records_.size() - free_.size(); }

    // Frees the routines that were stopped while running; call when no routine runs.
    void FlushPendingStops();

private:
    struct Record {
        std::coroutine_handle<> handle;
        const Component* owner = nullptr;
        std::uint32_t generation = 0;
        bool inUse = false;
        bool stopping = false; // asked to stop while running: freed when the run ends
    };
    struct Owner {
        Component* component = nullptr;
        detail::LifeGuard life;
        SubscriptionId subscription = 0;
        std::vector<std::uint32_t> slots;
    };

    void OnRootEnded(std::uint32_t slot) override;
    std::uint32_t Claim(Component& owner, std::coroutine_handle<> handle);
    void Release(std::uint32_t slot); // forgets the record; the caller deals with the frame
    void Destroy(std::uint32_t slot);

    CoroutineScheduler& scheduler_;
    std::vector<Record> records_;
    std::vector<std::uint32_t> free_;
    std::unordered_map<const Component*, Owner> owners_;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> pendingStops_; // slot, generation
};

} // namespace engine
