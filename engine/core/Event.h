#pragma once
// A multicast event for game code.
//
//   engine::Event<int> OnValueChanged;
//   auto id = OnValueChanged.Subscribe([](int v) { ... });      // by handle
//   OnValueChanged.Subscribe(this, &Owner::Listener);             // by identity (owner + method)
//   OnValueChanged.Unsubscribe(id);  OnValueChanged.Unsubscribe(this, &Owner::Listener);
//   OnValueChanged.Invoke(42);
//
//   engine::Subscription drag = input->OnDrag.SubscribeScoped(this, &Player::Move);
//   drag.Reset();   // or let it go out of scope: unsubscribes if the event still exists
//
// Invoke takes a snapshot of the handlers first, so a handler may unsubscribe or
// resubscribe itself (or others) during the raise: the current raise neither loops nor
// skips; a handler removed during the raise is not called afterwards in that raise.
//
// Tear-down in any order is safe: a member handler whose owner is a scene Object is never
// called once that owner is destroyed, and a Subscription outliving its event does nothing.
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

using SubscriptionId = std::uint64_t;

// Owns one subscription: Reset() or destruction unsubscribes, and reaches the event only
// while it still exists. Move-only.
class Subscription {
public:
    using Unsubscriber = void (*)(void* eventState, SubscriptionId id);

    Subscription() = default;
    Subscription(std::weak_ptr<void> eventState, Unsubscriber unsubscribe, SubscriptionId id)
        : eventState_(std::move(eventState)), unsubscribe_(unsubscribe), id_(id) {}
    Subscription(Subscription&& other) noexcept { *this = std::move(other); }
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            eventState_ = std::move(other.eventState_);
            unsubscribe_ = other.unsubscribe_;
            id_ = other.id_;
            other.eventState_.reset();
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    void Reset() {
        if (const std::shared_ptr<void> state = eventState_.lock()) unsubscribe_(state.get(), id_);
        eventState_.reset();
    }
    // True while the event exists and this handle has not been reset.
    bool Connected() const { return !eventState_.expired(); }

private:
    std::weak_ptr<void> eventState_;
    Unsubscriber unsubscribe_ = nullptr;
    SubscriptionId id_ = 0;
};

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : state_(std::make_shared<State>()) {}
    // A copy gets its own list with the same subscribers; moving takes the list along.
    Event(const Event& other) : state_(std::make_shared<State>(*other.state_)) {}
    Event(Event&& other) noexcept : state_(std::exchange(other.state_, std::make_shared<State>())) {}
    Event& operator=(const Event& other) {
        if (this != &other) state_ = std::make_shared<State>(*other.state_);
        return *this;
    }
    Event& operator=(Event&& other) noexcept {
        if (this != &other) state_ = std::exchange(other.state_, std::make_shared<State>());
        return *this;
    }

    SubscriptionId Subscribe(Handler handler) { return Add(nullptr, 0, nullptr, std::move(handler)); }

    // Subscribes a member function; the pair (owner, method) is the identity used by Unsubscribe.
    template <class Owner>
    SubscriptionId Subscribe(Owner* owner, void (Owner::*method)(Args...)) {
        return Add(owner, MethodKey(method), LifeTokenOf(owner), [owner, method](Args... args) { (owner->*method)(args...); });
    }

    // The same, owned by the returned handle.
    [[nodiscard]] Subscription SubscribeScoped(Handler handler) { return Scoped(Subscribe(std::move(handler))); }
    template <class Owner>
    [[nodiscard]] Subscription SubscribeScoped(Owner* owner, void (Owner::*method)(Args...)) {
        return Scoped(Subscribe(owner, method));
    }

    void Unsubscribe(SubscriptionId id) { state_->RemoveFirst([id](const Entry& e) { return e.id == id; }); }

    // Removes the first subscription of this owner and method, like a delegate's "-=".
    template <class Owner>
    void Unsubscribe(Owner* owner, void (Owner::*method)(Args...)) {
        const auto key = MethodKey(method);
        const void* identity = owner;
        state_->RemoveFirst([identity, key](const Entry& e) { return e.owner == identity && e.method == key; });
    }

    // Removes every subscription of an owner (handy in OnDestroy).
    void UnsubscribeAll(const void* owner) {
        state_->RemoveAll([owner](const Entry& e) { return e.owner == owner; });
    }

    void Clear() { state_->RemoveAll([](const Entry&) { return true; }); }

    void Invoke(Args... args) const {
        if (state_->entries.empty()) return;
        // Snapshot: handlers added during the raise wait for the next one.
        auto snapshot = state_->entries;
        for (auto& e : snapshot)
            if (!e->removed && e->OwnerAlive()) e->handler(args...);
    }

    void operator()(Args... args) const { Invoke(args...); }

    std::size_t Count() const { return state_->entries.size(); }
    bool Empty() const { return state_->entries.empty(); }

private:
    struct Entry {
        SubscriptionId id;
        const void* owner;
        std::uintptr_t method;
        std::shared_ptr<bool> ownerAlive; // set for scene Objects: false once destroyed
        Handler handler;
        bool removed = false;

        bool OwnerAlive() const { return !ownerAlive || *ownerAlive; }
    };

    struct State {
        std::vector<std::shared_ptr<Entry>> entries;
        SubscriptionId nextId = 0;

        State() = default;
        State(const State& other) : nextId(other.nextId) {
            for (const auto& e : other.entries) entries.push_back(std::make_shared<Entry>(*e));
        }
        State& operator=(const State&) = delete;
        // A raise in progress stops calling handlers of an event that is gone.
        ~State() {
            for (auto& e : entries) e->removed = true;
        }

        template <class Match>
        void RemoveFirst(Match match) {
            for (auto it = entries.begin(); it != entries.end(); ++it)
                if (match(**it)) {
                    (*it)->removed = true;
                    entries.erase(it);
                    return;
                }
        }
        template <class Match>
        void RemoveAll(Match match) {
            for (auto it = entries.begin(); it != entries.end();) {
                if (match(**it)) {
                    (*it)->removed = true;
                    it = entries.erase(it);
                } else {
                    ++it;
                }
            }
        }
    };

    template <class Owner>
    static std::shared_ptr<bool> LifeTokenOf(const Owner* owner) {
        if constexpr (std::is_base_of_v<Object, Owner>) return owner ? owner->LifeToken() : nullptr;
        else return nullptr;
    }

    template <class M>
    static std::uintptr_t MethodKey(M method) {
        // Member pointers cannot be compared across types; hash their bytes instead.
        std::uintptr_t key = 1469598103934665603ull;
        const auto* bytes = reinterpret_cast<const unsigned char*>(&method);
        for (std::size_t i = 0; i < sizeof(M); ++i) key = (key ^ bytes[i]) * 1099511628211ull;
        return key;
    }

    SubscriptionId Add(const void* owner, std::uintptr_t method, std::shared_ptr<bool> ownerAlive, Handler handler) {
        // Entries of destroyed owners can never run again; drop them so the list stays short.
        state_->RemoveAll([](const Entry& e) { return !e.OwnerAlive(); });
        const SubscriptionId id = ++state_->nextId;
        state_->entries.push_back(std::make_shared<Entry>(Entry{id, owner, method, std::move(ownerAlive), std::move(handler)}));
        return id;
    }

    Subscription Scoped(SubscriptionId id) {
        return Subscription(std::weak_ptr<void>(state_), [](void* state, SubscriptionId subscription) {
            static_cast<State*>(state)->RemoveFirst([subscription](const Entry& e) { return e.id == subscription; });
        }, id);
    }

    std::shared_ptr<State> state_;
};

} // namespace engine
