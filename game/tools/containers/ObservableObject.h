#pragma once
// One stored value whose every assignment raises OnValueChanged with the new value, also
// an assignment of the value already held. Stored as {"value": ...}.
// Copies take the value only; subscribers stay with the object they subscribed to.
#include <utility>

#include "engine/core/Event.h"
#include "game/tools/json/JsonCodec.h"

template <class T>
class ObservableObject {
public:
    ObservableObject() = default;
    explicit ObservableObject(T value) : value_(std::move(value)) {}
    ObservableObject(const ObservableObject& other) : value_(other.value_) {}
    ObservableObject& operator=(const ObservableObject& other) {
        value_ = other.value_;
        return *this;
    }

    const T& Value() const { return value_; }
    void SetValue(T value) {
        value_ = std::move(value);
        OnValueChanged.Invoke(value_);
    }

    bool operator==(const ObservableObject& other) const { return value_ == other.value_; }

    engine::Event<T> OnValueChanged;

private:
    friend struct JsonCodec<ObservableObject<T>>;
    T value_{};
};

template <class T>
struct JsonCodec<ObservableObject<T>> {
    static void Write(JsonWriter& writer, const ObservableObject<T>& object) {
        writer.BeginObject();
        writer.Key("value");
        WriteJson(writer, object.value_);
        writer.EndObject();
    }
    // Loading sets the value without raising the event: nobody listens to a record being read.
    static void Read(JsonReader& reader, ObservableObject<T>& object) {
        ReadJsonObject(reader, [&](std::string_view name) {
            JsonFieldReader field{reader, name};
            field("value", object.value_);
            return field.found;
        }).Require({"value"});
    }
};
