#pragma once
// One stored entry of a serializable map: "key", then "value".
template <class TKey, class TValue>
struct SerializableDictionaryValue {
    TKey key;
    TValue value;

    bool operator==(const SerializableDictionaryValue&) const = default;
};
