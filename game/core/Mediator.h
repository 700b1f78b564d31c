#pragma once
// The service registry: one object per type. Services add themselves at creation under
// their own class; everyone else looks them up here.
//
//   Mediator::Instance()->Add<LocalDB>(this);
//   if (auto* db = Mediator::Instance()->Get<PlayerDB>()) ...
//
// An entry is found only under the exact type it was added with (not a base class or an
// interface). Adding again under a type replaces the entry; entries are never removed. A
// scene object whose object was destroyed reads as nothing.
#include <memory>
#include <typeindex>
#include <type_traits>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Kestrova {

class Mediator : public engine::Component {
public:
    // The registry of the current scene: the cached one while it lives, else the first
    // active Mediator found in the scene (nothing when there is none).
    static Mediator* Instance();

    // A scene object (or anything an engine object implements): held weakly.
    template <class T>
    void Add(T* value) {
        Entry entry;
        entry.value = const_cast<void*>(static_cast<const void*>(value));
        if (value) {
            if constexpr (std::is_base_of_v<engine::Object, T> || std::is_polymorphic_v<T>) {
                if (const engine::Object* object = engine::detail::ObjectOf(value)) entry.alive = object->LifeToken();
            }
        }
        mediatorMap[std::type_index(typeid(T))] = std::move(entry);
    }

    // A plain object shared with the registry (such as the player record): kept alive.
    template <class T>
    void Add(std::shared_ptr<T> value) {
        Entry entry;
        entry.value = value.get();
        entry.owner = std::move(value);
        mediatorMap[std::type_index(typeid(T))] = std::move(entry);
    }

    template <class T>
    T* Get() const {
        const auto it = mediatorMap.find(std::type_index(typeid(T)));
        if (it == mediatorMap.end()) return nullptr;
        const Entry& entry = it->second;
        if (entry.alive && !*entry.alive) return nullptr;
        return static_cast<T*>(entry.value);
    }

private:
    struct Entry {
        void* value = nullptr;
        std::shared_ptr<bool> alive;  // scene objects: reads false once destroyed
        std::shared_ptr<void> owner;  // plain shared objects
    };

    std::unordered_map<std::type_index, Entry> mediatorMap;
    static engine::Ref<Mediator> instance;
};

} // namespace Kestrova
