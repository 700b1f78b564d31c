#pragma once
// A hash map that keeps its entries in the order they were added and stores itself as
// that list: {"values":[{"key":k,"value":v},...]}. A loaded map iterates in the order of
// its stored list, so saving and loading keeps every map's order.
//
// The entry list is the map's storage (there is no separate copy to bake before a save);
// the hash index is rebuilt when a list is loaded. Entries have stable addresses: a
// reference to a value stays valid until that entry is removed.
#include <cstddef>
#include <functional>
#include <list>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "game/tools/containers/DuplicateKeyError.h"
#include "game/tools/containers/ReadFieldAlone.h"
#include "game/tools/containers/SerializableDictionaryValue.h"
#include "game/tools/json/JsonCodec.h"

template <class TKey, class TValue, class Hash = std::hash<TKey>>
class SerializableDictionary {
public:
    // Keys are read-only through iteration, as in any map.
    using Entry = SerializableDictionaryValue<const TKey, TValue>;
    using iterator = typename std::list<Entry>::iterator;
    using const_iterator = typename std::list<Entry>::const_iterator;

    SerializableDictionary() = default;
    SerializableDictionary(const SerializableDictionary& other) {
        for (const Entry& e : other.values) Add(e.key, e.value);
    }
    SerializableDictionary(SerializableDictionary&&) noexcept = default;
    SerializableDictionary& operator=(SerializableDictionary other) noexcept {
        values.swap(other.values);
        index.swap(other.index);
        return *this;
    }

    // Adds a new entry; a key already present throws DuplicateKeyError and changes nothing.
    void Add(const TKey& key, TValue value) {
        if (index.contains(key)) throw DuplicateKeyError(KeyToText(key));
        Append(key, std::move(value));
    }

    bool Remove(const TKey& key) {
        const auto it = index.find(key);
        if (it == index.end()) return false;
        values.erase(it->second);
        index.erase(it);
        return true;
    }

    void Clear() {
        values.clear();
        index.clear();
    }

    bool ContainsKey(const TKey& key) const { return index.contains(key); }

    bool TryGetValue(const TKey& key, TValue& value) const {
        const TValue* found = Find(key);
        if (found) value = *found;
        return found != nullptr;
    }

    TValue* Find(const TKey& key) {
        const auto it = index.find(key);
        return it == index.end() ? nullptr : &it->second->value;
    }
    const TValue* Find(const TKey& key) const {
        const auto it = index.find(key);
        return it == index.end() ? nullptr : &it->second->value;
    }

    // The value of a key that must be present (std::out_of_range otherwise).
    TValue& At(const TKey& key) {
        if (TValue* v = Find(key)) return *v;
        throw std::out_of_range("the key " + KeyToText(key) + " is not in the map");
    }
    const TValue& At(const TKey& key) const { return const_cast<SerializableDictionary*>(this)->At(key); }

    // Stores a value, adding the key at the end when it is new.
    void Set(const TKey& key, TValue value) {
        if (TValue* v = Find(key)) *v = std::move(value);
        else Append(key, std::move(value));
    }

    // The value of a key, added with a default value at the end when it is new.
    TValue& operator[](const TKey& key) {
        if (TValue* v = Find(key)) return *v;
        return Append(key, TValue{});
    }

    std::size_t Count() const { return values.size(); }
    bool Empty() const { return values.empty(); }

    iterator begin() { return values.begin(); }
    iterator end() { return values.end(); }
    const_iterator begin() const { return values.begin(); }
    const_iterator end() const { return values.end(); }

    // What the last read from a configuration file left out of this map, one line per
    // entry ("values[3]: ..."); empty after a clean read. Not stored and not compared.
    const std::vector<std::string>& LoadProblems() const { return loadProblems; }

    // Equal when both hold the same entries in the same order.
    bool operator==(const SerializableDictionary& other) const { return values == other.values; }

private:
    friend struct engine::FieldCodec<SerializableDictionary>;

    TValue& Append(const TKey& key, TValue value) {
        values.push_back(Entry{key, std::move(value)});
        const auto last = std::prev(values.end());
        index.emplace(key, last);
        return last->value;
    }

    std::list<Entry> values;
    std::unordered_map<TKey, iterator, Hash> index;
    std::vector<std::string> loadProblems;
};

// Writes the entry list; reading adds the entries in list order. A key that appears a second
// time, and an entry without its key or value, are errors at that entry.
template <class TKey, class TValue, class Hash>
struct JsonCodec<SerializableDictionary<TKey, TValue, Hash>> {
    using Map = SerializableDictionary<TKey, TValue, Hash>;

    static void Write(JsonWriter& writer, const Map& map) {
        writer.BeginObject();
        writer.Key("values");
        writer.BeginArray();
        for (const auto& entry : map) {
            writer.BeginObject();
            writer.Key("key");
            WriteJson(writer, static_cast<const TKey&>(entry.key));
            writer.Key("value");
            WriteJson(writer, entry.value);
            writer.EndObject();
        }
        writer.EndArray();
        writer.EndObject();
    }

    static void Read(JsonReader& reader, Map& map) {
        Map loaded;
        ReadJsonObject(reader, [&](std::string_view name) {
            if (name != "values") return false;
            ReadJsonStep(reader, "values", [&] {
                if (reader.Peek() != JsonReader::Kind::Array) ThrowJsonKind("an array", reader);
                reader.BeginArray();
                std::size_t i = 0;
                while (reader.NextElement()) ReadJsonIndexStep(reader, i++, [&] { ReadEntry(reader, loaded); });
            });
            return true;
        }).Require({"values"});
        map = std::move(loaded);
    }

private:
    static void ReadEntry(JsonReader& reader, Map& map) {
        SerializableDictionaryValue<TKey, TValue> entry{};
        ReadJsonObject(reader, [&](std::string_view name) {
            JsonFieldReader field{reader, name};
            field("key", entry.key);
            field("value", entry.value);
            return field.found;
        }).Require({"key", "value"}); // an entry without its value must not read as a default one
        if (map.ContainsKey(entry.key)) throw JsonReadError("the key " + KeyToText(entry.key) + " appears twice");
        map.Add(entry.key, std::move(entry.value));
    }
};

// In configuration files (the engine's field lists) the same entry-list form is authored by
// hand; enumeration keys may be written by name. One bad entry does not cost the others:
// an entry that cannot be read is left out, and a key that appears a second time ends the
// map there, keeping the entries before it. Each is noted in LoadProblems() for the holder
// of the map to report (it knows the asset's name).
template <class TKey, class TValue, class Hash>
struct engine::FieldCodec<SerializableDictionary<TKey, TValue, Hash>> {
    using Map = SerializableDictionary<TKey, TValue, Hash>;

    static void Read(const Json& json, Map& map, Archive& archive) {
        if (!json.is_object()) throw FieldError("expected an object with \"values\"");
        Map loaded;
        std::vector<std::string> problems;
        const auto list = json.find("values");
        if (list != json.end()) {
            if (!list->is_array()) throw FieldError("\"values\" must be an array of {\"key\", \"value\"} entries");
            for (std::size_t i = 0; i < list->size(); ++i) {
                const std::string where = std::string("values").append(JsonIndexStep(i));
                TKey key{};
                TValue value{};
                if (const std::string problem = ReadEntry(const_cast<Json&>((*list)[i]), where, key, value, archive); !problem.empty()) {
                    problems.push_back(problem + "; the entry is left out");
                    continue;
                }
                if (loaded.ContainsKey(key)) {
                    problems.push_back(where + ": the key " + KeyToText(key) + " appears twice; the map ends before it (" +
                                       std::to_string(list->size() - i) + " entries left out)");
                    break;
                }
                loaded.Add(key, std::move(value));
            }
        }
        map = std::move(loaded);
        map.loadProblems = std::move(problems);
    }

    static void Write(Json& json, const Map& map, Archive& archive) {
        json = Json::object();
        Json& list = json["values"] = Json::array();
        std::size_t i = 0;
        for (const auto& entry : map) {
            Json item = Json::object();
            const std::string where = std::string("values").append(JsonIndexStep(i++));
            TKey key = entry.key;
            Archive keyArchive = archive.Nested(item["key"], where + ".key");
            FieldCodec<TKey>::Write(item["key"], key, keyArchive);
            Archive valueArchive = archive.Nested(item["value"], where + ".value");
            FieldCodec<TValue>::Write(item["value"], entry.value, valueArchive);
            list.push_back(std::move(item));
        }
    }

private:
    // Reads one entry; returns what is wrong with it, naming the field, or "".
    static std::string ReadEntry(Json& item, const std::string& where, TKey& key, TValue& value, const Archive& archive) {
        if (!item.is_object() || !item.contains("key")) return where + ": expected an entry with \"key\" and \"value\"";
        if (std::string problem = ReadFieldAlone(archive, item["key"], where + ".key", key); !problem.empty()) return problem;
        if (!item.contains("value")) return {};
        return ReadFieldAlone(archive, item["value"], where + ".value", value);
    }
};
