#pragma once
// What routines and tasks share: the promise base that links a coroutine to the one awaiting
// it, to the objects it lives on, and to the scheduler that resumes it.
//
// Lifetime rules (so that nothing resumes on freed memory):
//  - A coroutine whose first parameter is an engine::Object or a Transform (a member
//    coroutine's `this` counts) is guarded by that object: once the object is destroyed the
//    coroutine is never resumed again; it ends as cancelled at the next frame step.
//  - A coroutine may also be linked to another object (Task::Forget(object), StartRoutine).
//  - A wait checks the guards of its coroutine and of every coroutine awaiting it.
#include <coroutine>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Object.h"

namespace engine {

class CoroutineScheduler;
class Transform;

namespace detail {

// Reads an object's life token; an empty guard is always alive.
class LifeGuard {
public:
    LifeGuard() = default;
    explicit LifeGuard(std::shared_ptr<bool> token) : token_(std::move(token)) {}
    explicit LifeGuard(const Object& object) : token_(object.LifeToken()) {}

    bool Alive() const { return !token_ || *token_; }
    bool Empty() const { return token_ == nullptr; }

private:
    std::shared_ptr<bool> token_;
};

// Told when a root coroutine (one that nothing awaits) ends, by finishing or by cancellation.
class RootListener {
public:
    virtual void OnRootEnded(std::uint32_t slot) = 0;

protected:
    ~RootListener() = default;
};

enum class CoroutineState : std::uint8_t { Running, Completed, Cancelled };

class PromiseBase {
public:
    PromiseBase() = default;
    PromiseBase(const PromiseBase&) = delete;
    PromiseBase& operator=(const PromiseBase&) = delete;
    ~PromiseBase(); // leaves the scheduler's wait list when destroyed while waiting

    // The scheduler of the awaiting coroutine, or of the current world.
    CoroutineScheduler& Scheduler();

    // Every object this coroutine and its awaiters live on is still there.
    bool ChainAlive() const;

    template <class T>
    void BindOwner(T& first) {
        using Plain = std::remove_cv_t<T>;
        if constexpr (std::is_base_of_v<Object, Plain>) owner = LifeGuard(static_cast<const Object&>(first));
        else if constexpr (std::is_same_v<Plain, Transform>) owner = LifeGuard(*OwnerOf(&first));
    }

    std::coroutine_handle<> self;
    PromiseBase* parent = nullptr;        // the coroutine awaiting this one
    std::coroutine_handle<> parentHandle; // resumed when this one completes
    bool parentObservesCancel = false;    // the awaiter asked to be resumed on cancellation too
    bool detached = false;                // nobody owns the frame: it frees itself when it ends
    CoroutineState state = CoroutineState::Running;
    LifeGuard owner;
    LifeGuard link;
    RootListener* rootListener = nullptr;
    std::uint32_t rootSlot = 0;
    CoroutineScheduler* scheduler = nullptr;
    std::int32_t waitIndex = -1; // slot in the scheduler's wait list, -1 when not waiting
};

// The scheduler of World::Current(); defined with the routine system.
CoroutineScheduler& AmbientScheduler();

// Runs when a routine or task body ends: hand control to the awaiter, or end the root.
struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> handle) noexcept {
        return Finish(handle.promise());
    }
    void await_resume() const noexcept {}

    static std::coroutine_handle<> Finish(PromiseBase& promise) noexcept;
};

// A body that throws is logged and ends as cancelled.
void ReportUnhandledException(const char* what);

} // namespace detail
} // namespace engine
