#pragma once
// Writing plain records to JSON and reading them back, for the save file and the
// configuration files.
//
// A record lists its stored fields once, in declaration order:
//
//   struct PurchaseData {
//       int price = 0;
//       int remainingPrice = 0;
//       template <class V> void Fields(V& v) { v("price", price); v("remainingPrice", remainingPrice); }
//   };
//
// Writing follows that order. Reading takes the members it finds, keeps the default of
// a member the text lacks and ignores members the record does not know; a value of the
// wrong kind throws JsonReadError, whose message names the path to the value.
// Other types join in by specialising JsonCodec<T> (see ObservableObject, SerializableDictionary).
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <glm/vec3.hpp>

#include "game/tools/EnumNames.h"
#include "game/tools/json/JsonParse.h"
#include "game/tools/json/JsonWriter.h"

class JsonReadError : public std::runtime_error {
public:
    explicit JsonReadError(const std::string& message) : std::runtime_error(message), message_(message) {}

    // Adds the enclosing member or index in front: "values[3].key: ...".
    void Prepend(std::string_view step) {
        const bool index = !step.empty() && step.front() == '[';
        if (path_.empty()) path_ = std::string(step);
        else path_ = std::string(step) + ((index || path_.front() == '[') ? "" : ".") + path_;
    }
    const std::string& Path() const { return path_; }
    const std::string& Message() const { return message_; }
    const char* what() const noexcept override {
        full_ = path_.empty() ? message_ : path_ + ": " + message_;
        return full_.c_str();
    }

private:
    std::string message_;
    std::string path_;
    mutable std::string full_;
};

template <class T>
struct JsonCodec;

template <class T>
void WriteJson(JsonWriter& writer, const T& value) {
    JsonCodec<T>::Write(writer, value);
}

template <class T>
void ReadJson(const JsonDocument& json, T& value) {
    JsonCodec<T>::Read(json, value);
}

// The path step of a list element: "[3]".
inline std::string JsonIndexStep(std::size_t index) {
    std::string step(1, '[');
    step += std::to_string(index);
    step += ']';
    return step;
}

// Runs `read` and, on failure, puts `step` in front of the error's path.
template <class F>
void ReadJsonStep(std::string_view step, F&& read) {
    try {
        read();
    } catch (JsonReadError& error) {
        error.Prepend(step);
        throw;
    }
}

inline std::string JsonKindName(const JsonDocument& json) { return json.type_name(); }

[[noreturn]] inline void ThrowJsonKind(const char* expected, const JsonDocument& json) {
    throw JsonReadError(std::string("expected ") + expected + ", found " + JsonKindName(json));
}

struct JsonFieldWriter {
    JsonWriter& writer;
    template <class T>
    void operator()(std::string_view name, const T& value) {
        writer.Key(name);
        WriteJson(writer, value);
    }
};

struct JsonFieldReader {
    const JsonDocument& object;
    template <class T>
    void operator()(std::string_view name, T& value) {
        const auto it = object.find(name);
        if (it == object.end()) return; // keep the default
        ReadJsonStep(name, [&] { ReadJson(*it, value); });
    }
};

template <class T>
concept JsonRecord = requires(T& record, JsonFieldWriter& writer, JsonFieldReader& reader) {
    record.Fields(writer);
    record.Fields(reader);
};

template <JsonRecord T>
struct JsonCodec<T> {
    static void Write(JsonWriter& writer, const T& record) {
        writer.BeginObject();
        JsonFieldWriter fields{writer};
        const_cast<T&>(record).Fields(fields); // Fields only reads through a writer
        writer.EndObject();
    }
    static void Read(const JsonDocument& json, T& record) {
        if (!json.is_object()) ThrowJsonKind("an object", json);
        JsonFieldReader fields{json};
        record.Fields(fields);
    }
};

template <>
struct JsonCodec<bool> {
    static void Write(JsonWriter& writer, bool value) { writer.Bool(value); }
    static void Read(const JsonDocument& json, bool& value) {
        if (!json.is_boolean()) ThrowJsonKind("true or false", json);
        value = json.get<bool>();
    }
};

// Whole numbers of any width; a number with a fraction, or one that does not fit, is refused.
inline std::int64_t ReadJsonInteger(const JsonDocument& json, std::int64_t min, std::int64_t max) {
    std::int64_t result = 0;
    if (json.is_number_unsigned()) {
        const auto u = json.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) throw JsonReadError("the number is too large");
        result = static_cast<std::int64_t>(u);
    } else if (json.is_number_integer()) {
        result = json.get<std::int64_t>();
    } else if (json.is_number_float()) {
        const double d = json.get<double>();
        if (std::trunc(d) != d || std::abs(d) > 9.0e18) throw JsonReadError("expected a whole number, found " + json.dump());
        result = static_cast<std::int64_t>(d);
    } else {
        ThrowJsonKind("a whole number", json);
    }
    if (result < min || result > max) throw JsonReadError("the number " + std::to_string(result) + " is out of range");
    return result;
}

template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
struct JsonCodec<T> {
    static void Write(JsonWriter& writer, T value) { writer.Int(static_cast<std::int64_t>(value)); }
    static void Read(const JsonDocument& json, T& value) {
        value = static_cast<T>(ReadJsonInteger(json, static_cast<std::int64_t>(std::numeric_limits<T>::min()),
                                                static_cast<std::int64_t>(std::min<std::uint64_t>(
                                                    std::numeric_limits<T>::max(), std::numeric_limits<std::int64_t>::max()))));
    }
};

template <>
struct JsonCodec<float> {
    static void Write(JsonWriter& writer, float value) { writer.Float(value); }
    static void Read(const JsonDocument& json, float& value) {
        if (json.is_null()) value = std::numeric_limits<float>::quiet_NaN(); // what Write makes of NaN
        else if (json.is_number_float()) value = static_cast<float>(json.get<double>()); // exact: parsed as float
        else if (json.is_number_unsigned()) value = static_cast<float>(json.get<std::uint64_t>());
        else if (json.is_number_integer()) value = static_cast<float>(json.get<std::int64_t>());
        else ThrowJsonKind("a number", json);
    }
};

template <>
struct JsonCodec<std::string> {
    static void Write(JsonWriter& writer, const std::string& value) { writer.String(value); }
    static void Read(const JsonDocument& json, std::string& value) {
        if (!json.is_string()) ThrowJsonKind("a text", json);
        value = json.get_ref<const std::string&>();
    }
};

// Enumerations are stored as their numbers; hand-written files may also use the names.
template <class T>
    requires std::is_enum_v<T>
struct JsonCodec<T> {
    using Underlying = std::underlying_type_t<T>;
    static void Write(JsonWriter& writer, T value) { writer.Int(static_cast<std::int64_t>(value)); }
    static void Read(const JsonDocument& json, T& value) {
        if constexpr (NamedEnum<T>) {
            if (json.is_string()) {
                if (!TryParseEnum(std::string_view(json.get_ref<const std::string&>()), value))
                    throw JsonReadError("\"" + json.get<std::string>() + "\" is not a known name");
                return;
            }
        }
        Underlying number{};
        JsonCodec<Underlying>::Read(json, number);
        value = static_cast<T>(number);
    }
};

template <class T>
struct JsonCodec<std::vector<T>> {
    static void Write(JsonWriter& writer, const std::vector<T>& list) {
        writer.BeginArray();
        for (const T& item : list) WriteJson(writer, item);
        writer.EndArray();
    }
    static void Read(const JsonDocument& json, std::vector<T>& list) {
        if (!json.is_array()) ThrowJsonKind("an array", json);
        list.clear();
        list.reserve(json.size());
        std::size_t index = 0;
        for (const auto& item : json) {
            T value{};
            ReadJsonStep(JsonIndexStep(index++), [&] { ReadJson(item, value); });
            list.push_back(std::move(value));
        }
    }
};

template <>
struct JsonCodec<glm::vec3> {
    static void Write(JsonWriter& writer, const glm::vec3& v) {
        writer.BeginObject();
        writer.Key("x");
        writer.Float(v.x);
        writer.Key("y");
        writer.Float(v.y);
        writer.Key("z");
        writer.Float(v.z);
        writer.EndObject();
    }
    static void Read(const JsonDocument& json, glm::vec3& v) {
        if (!json.is_object()) ThrowJsonKind("an object", json);
        JsonFieldReader fields{json};
        fields("x", v.x);
        fields("y", v.y);
        fields("z", v.z);
    }
};

// A held record that may be absent in the text: absent or null leaves it empty. An
// empty one is written as the default record, so the text always has the full shape.
template <class Pointer, class T>
struct JsonPointerCodec {
    static void Write(JsonWriter& writer, const Pointer& value) {
        if (value) WriteJson(writer, *value);
        else WriteJson(writer, T{});
    }
    static void Read(const JsonDocument& json, Pointer& value) {
        if (json.is_null()) {
            value.reset();
            return;
        }
        Pointer fresh(new T());
        ReadJson(json, *fresh);
        value = std::move(fresh);
    }
};

template <class T>
struct JsonCodec<std::unique_ptr<T>> : JsonPointerCodec<std::unique_ptr<T>, T> {};
template <class T>
struct JsonCodec<std::shared_ptr<T>> : JsonPointerCodec<std::shared_ptr<T>, T> {};

// The whole text of one value.
template <class T>
std::string ToJsonText(const T& value) {
    JsonWriter writer;
    WriteJson(writer, value);
    return writer.Take();
}
