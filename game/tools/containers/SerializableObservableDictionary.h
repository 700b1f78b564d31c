#pragma once
// A serializable map that announces its changes:
//   Add        -> OnItemAdded(key), OnChanged()
//   Remove     -> OnItemDeleted(key), OnChanged()   (also for a key that was not there)
//   Clear      -> OnItemDeleted(key), OnChanged() per entry, while the entry is still held
//   Set        -> OnItemChanged(key), OnChanged()   (always, also for a new key or an equal value)
// Add, Remove and Clear are silent while a stored list is being loaded; Set never is.
// The events belong to this object: it cannot be copied.
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "game/tools/containers/SerializableDictionary.h"

template <class TKey, class TValue, class Hash = std::hash<TKey>>
class SerializableObservableDictionary {
public:
    using Map = SerializableDictionary<TKey, TValue, Hash>;

    engine::Event<TKey> OnItemAdded;
    engine::Event<TKey> OnItemDeleted;
    engine::Event<TKey> OnItemChanged;
    engine::Event<> OnChanged;

    SerializableObservableDictionary() = default;
    explicit SerializableObservableDictionary(Map contents) : map(std::move(contents)) {}
    SerializableObservableDictionary(const SerializableObservableDictionary&) = delete;
    SerializableObservableDictionary& operator=(const SerializableObservableDictionary&) = delete;

    void Add(const TKey& key, TValue value) {
        map.Add(key, std::move(value)); // a duplicate throws before anything is raised
        if (canSendEvents) {
            OnItemAdded.Invoke(key);
            OnChanged.Invoke();
        }
    }

    bool Remove(const TKey& key) {
        const bool removed = map.Remove(key);
        if (canSendEvents) {
            OnItemDeleted.Invoke(key);
            OnChanged.Invoke();
        }
        return removed;
    }

    // Handlers may change the map: the keys are taken first, a key that a handler removed
    // meanwhile is not announced again, and the map is empty afterwards in any case.
    void Clear() {
        if (canSendEvents && !map.Empty()) {
            std::vector<TKey> keys;
            keys.reserve(map.Count());
            for (const auto& entry : map) keys.push_back(entry.key);
            for (const TKey& key : keys) {
                if (!map.ContainsKey(key)) continue;
                OnItemDeleted.Invoke(key);
                OnChanged.Invoke();
            }
        }
        map.Clear();
    }

    void Set(const TKey& key, TValue value) {
        map.Set(key, std::move(value));
        OnItemChanged.Invoke(key);
        OnChanged.Invoke();
    }

    bool TryGetValue(const TKey& key, TValue& value) const { return map.TryGetValue(key, value); }
    bool ContainsKey(const TKey& key) const { return map.ContainsKey(key); }
    const TValue* Find(const TKey& key) const { return map.Find(key); }
    const TValue& At(const TKey& key) const { return map.At(key); }
    std::size_t Count() const { return map.Count(); }
    bool Empty() const { return map.Empty(); }

    auto begin() const { return map.begin(); }
    auto end() const { return map.end(); }
    const Map& Entries() const { return map; }

private:
    friend struct JsonCodec<SerializableObservableDictionary>;

    Map map;
    bool canSendEvents = true;
};

template <class TKey, class TValue, class Hash>
struct JsonCodec<SerializableObservableDictionary<TKey, TValue, Hash>> {
    using Dictionary = SerializableObservableDictionary<TKey, TValue, Hash>;
    using Map = typename Dictionary::Map;

    static void Write(JsonWriter& writer, const Dictionary& dictionary) { WriteJson(writer, dictionary.map); }

    // Loading raises none of the events.
    static void Read(JsonReader& reader, Dictionary& dictionary) {
        Map loaded;
        ReadJson(reader, loaded);
        dictionary.canSendEvents = false;
        dictionary.Clear();
        dictionary.map = std::move(loaded);
        dictionary.canSendEvents = true;
    }
};
