#pragma once
// A multicast event for game code.
//
//   engine::Event<int> OnValueChanged;
//   auto id = OnValueChanged.Subscribe([](int v) { ... });      // by handle
//   OnValueChanged.Subscribe(this, &Owner::Listener);             // by identity (owner + method)
//   OnValueChanged.Unsubscribe(id);  OnValueChanged.Unsubscribe(this, &Owner::Listener);
//   OnValueChanged.Invoke(42);
//
// Invoke takes a snapshot of the handlers first, so a handler may unsubscribe or
// resubscribe itself (or others) during the raise: the current raise neither loops nor
// skips; a handler removed during the raise is not called afterwards in that raise.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

using SubscriptionId = std::uint64_t;

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    SubscriptionId Subscribe(Handler handler) { return Add(nullptr, 0, std::move(handler)); }

    // Subscribes a member function; the pair (owner, method) is the identity used by Unsubscribe.
    template <class Owner>
    SubscriptionId Subscribe(Owner* owner, void (Owner::*method)(Args...)) {
        return Add(owner, MethodKey(method), [owner, method](Args... args) { (owner->*method)(args...); });
    }

    void Unsubscribe(SubscriptionId id) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if ((*it)->id == id) {
                (*it)->removed = true;
                entries_.erase(it);
                return;
            }
        }
    }

    // Removes the first subscription of this owner and method, like a delegate's "-=".
    template <class Owner>
    void Unsubscribe(Owner* owner, void (Owner::*method)(Args...)) {
        const auto key = MethodKey(method);
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if ((*it)->owner == owner && (*it)->method == key) {
                (*it)->removed = true;
                entries_.erase(it);
                return;
            }
        }
    }

    // Removes every subscription of an owner (handy in OnDestroy).
    void UnsubscribeAll(const void* owner) {
        for (auto it = entries_.begin(); it != entries_.end();) {
            if ((*it)->owner == owner) {
                (*it)->removed = true;
                it = entries_.erase(it);
            } else {
                ++it;
            }
        }
    }

    void Clear() {
        for (auto& e : entries_) e->removed = true;
        entries_.clear();
    }

    void Invoke(Args... args) const {
        if (entries_.empty()) return;
        // Snapshot: handlers added during the raise wait for the next one.
        auto snapshot = entries_;
        for (auto& e : snapshot)
            if (!e->removed) e->handler(args...);
    }

    void operator()(Args... args) const { Invoke(args...); }

    std::size_t Count() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }

private:
    struct Entry {
        SubscriptionId id;
        const void* owner;
        std::uintptr_t method;
        Handler handler;
        bool removed = false;
    };

    template <class M>
    static std::uintptr_t MethodKey(M method) {
        // Member pointers cannot be compared across types; hash their bytes instead.
        std::uintptr_t key = 1469598103934665603ull;
        const auto* bytes = reinterpret_cast<const unsigned char*>(&method);
        for (std::size_t i = 0; i < sizeof(M); ++i) key = (key ^ bytes[i]) * 1099511628211ull;
        return key;
    }

    SubscriptionId Add(const void* owner, std::uintptr_t method, Handler handler) {
        const SubscriptionId id = ++nextId_;
        entries_.push_back(std::make_shared<Entry>(Entry{id, owner, method, std::move(handler)}));
        return id;
    }

    std::vector<std::shared_ptr<Entry>> entries_;
    SubscriptionId nextId_ = 0;
};

} // namespace engine
