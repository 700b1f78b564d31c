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
// a member the text lacks and skips members the record does not know, noting both in the
// reader (JsonReader::Notes) so that the caller can tell the player's file was not read
// whole. A member marked JsonPresence::Required (v("price", price, JsonPresence::Required))
// must be there. A value of the wrong kind or out of range, and a missing required member,
// throw JsonReadError, whose message names the path to the value.
// Other types join in by specialising JsonCodec<T> (see ObservableObject, SerializableDictionary).
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "game/tools/EnumNames.h"
#include "game/tools/json/JsonPresence.h"
#include "game/tools/json/JsonReader.h"
#include "game/tools/json/JsonWriter.h"

class JsonReadError : public std::runtime_error {
public:
    explicit JsonReadError(const std::string& message) : std::runtime_error(message), message_(message) {}

    // Adds the enclosing member or index in front: "values[3].key: ...".
    void Prepend(std::string_view step) { PrependJsonPath(path_, step); }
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
void ReadJson(JsonReader& reader, T& value) {
    JsonCodec<T>::Read(reader, value);
}

// The path step of a list element: "[3]".
inline std::string JsonIndexStep(std::size_t index) {
    std::string step(1, '[');
    step += std::to_string(index);
    step += ']';
    return step;
}

// Runs `read` and puts the step that `makeStep()` names in front of the path of an error,
// and of the notes it made; the step's text is made only when there is something to name.
template <class MakeStep, class F>
void ReadJsonStepMadeBy(JsonReader& reader, MakeStep&& makeStep, F&& read) {
    const std::size_t notesBefore = reader.Notes().size();
    try {
        read();
    } catch (JsonReadError& error) {
        error.Prepend(makeStep());
        throw;
    }
    if (reader.Notes().size() != notesBefore) reader.PrependToNotes(notesBefore, makeStep());
}

// A member's step: "price".
template <class F>
void ReadJsonStep(JsonReader& reader, std::string_view step, F&& read) {
    ReadJsonStepMadeBy(reader, [step] { return step; }, std::forward<F>(read));
}

// A list element's step: "[3]".
template <class F>
void ReadJsonIndexStep(JsonReader& reader, std::size_t index, F&& read) {
    ReadJsonStepMadeBy(reader, [index] { return JsonIndexStep(index); }, std::forward<F>(read));
}

[[noreturn]] inline void ThrowJsonKind(const char* expected, JsonReader& reader) {
    throw JsonReadError(std::string("expected ") + expected + ", found " + JsonReader::KindName(reader.Peek()));
}

// The names of the members read so far in one object; a name that comes again is an error.
class JsonMemberNames {
public:
    void Add(const std::string& name) {
        if (Contains(name)) throw JsonReadError("the member \"" + name + "\" appears twice in one object");
        if (count_ < inline_.size()) inline_[count_] = name;
        else more_.push_back(name);
        ++count_;
    }
    bool Contains(std::string_view name) const {
        for (std::size_t i = 0; i < count_; ++i)
            if (At(i) == name) return true;
        return false;
    }
    // Throws for the first of `names` that the object lacks.
    void Require(std::initializer_list<std::string_view> names) const {
        for (const std::string_view name : names)
            if (!Contains(name)) throw JsonReadError("the member \"" + std::string(name) + "\" is missing");
    }

private:
    const std::string& At(std::size_t i) const { return i < inline_.size() ? inline_[i] : more_[i - inline_.size()]; }
    std::array<std::string, 4> inline_; // records and entries have few members: no allocation
    std::vector<std::string> more_;
    std::size_t count_ = 0;
};

// Reads an object member by member: `member(name)` reads the value of a member it knows
// and returns true; the values of other members are skipped and noted as unknown.
// Returns the names of the members the object held.
template <class F>
JsonMemberNames ReadJsonObject(JsonReader& reader, F&& member) {
    if (reader.Peek() != JsonReader::Kind::Object) ThrowJsonKind("an object", reader);
    reader.BeginObject();
    JsonMemberNames seen;
    std::string name;
    while (reader.NextMember(name)) {
        seen.Add(name);
        if (member(name)) continue;
        reader.Note(JsonMemberNote::Kind::Unknown, name);
        reader.SkipValue();
    }
    return seen;
}

struct JsonFieldWriter {
    JsonWriter& writer;
    template <class T>
    void operator()(std::string_view name, const T& value, JsonPresence = JsonPresence::Optional) {
        writer.Key(name);
        WriteJson(writer, value);
    }
};

// Offered the fields one by one, reads the one named like the member at hand.
struct JsonFieldReader {
    JsonReader& reader;
    std::string_view member;
    bool found = false;
    template <class T>
    void operator()(std::string_view name, T& value, JsonPresence = JsonPresence::Optional) {
        if (found || name != member) return;
        found = true;
        ReadJsonStep(reader, name, [&] { ReadJson(reader, value); });
    }
};

// Offered the fields once the object is read: a required one the text lacked is an error,
// an optional one is noted as missing.
struct JsonAbsentFieldCheck {
    JsonReader& reader;
    const JsonMemberNames& seen;
    template <class T>
    void operator()(std::string_view name, T& /*value*/, JsonPresence presence = JsonPresence::Optional) {
        if (seen.Contains(name)) return;
        if (presence == JsonPresence::Required) throw JsonReadError("the member \"" + std::string(name) + "\" is missing");
        reader.Note(JsonMemberNote::Kind::Missing, name);
    }
};

template <class T>
concept JsonRecord = requires(T& record, JsonFieldWriter& writer, JsonFieldReader& reader, JsonAbsentFieldCheck& check) {
    record.Fields(writer);
    record.Fields(reader);
    record.Fields(check);
};

template <JsonRecord T>
struct JsonCodec<T> {
    static void Write(JsonWriter& writer, const T& record) {
        writer.BeginObject();
        JsonFieldWriter fields{writer};
        const_cast<T&>(record).Fields(fields); // Fields only reads through a writer
        writer.EndObject();
    }
    // Members the text lacks keep their defaults.
    static void Read(JsonReader& reader, T& record) {
        const JsonMemberNames seen = ReadJsonObject(reader, [&](std::string_view name) {
            JsonFieldReader field{reader, name};
            record.Fields(field);
            return field.found;
        });
        JsonAbsentFieldCheck check{reader, seen};
        record.Fields(check);
    }
};

template <>
struct JsonCodec<bool> {
    static void Write(JsonWriter& writer, bool value) { writer.Bool(value); }
    static void Read(JsonReader& reader, bool& value) {
        if (reader.Peek() != JsonReader::Kind::Bool) ThrowJsonKind("true or false", reader);
        value = reader.ReadBool();
    }
};

// A number whose text is out of a binary type's range: a tiny fraction (1e-400) rather than
// a huge one (1e400)? Only a negative exponent makes it small.
inline bool JsonNumberIsTiny(std::string_view text) {
    return text.find("e-") != std::string_view::npos || text.find("E-") != std::string_view::npos;
}

// Whole numbers of any width; a number with a fraction, or one that does not fit, is refused.
inline std::int64_t ReadJsonInteger(JsonReader& reader, std::int64_t min, std::int64_t max) {
    if (reader.Peek() != JsonReader::Kind::Number) ThrowJsonKind("a whole number", reader);
    const std::string_view text = reader.ReadNumber();
    std::int64_t result = 0;
    if (text.find_first_of(".eE") == std::string_view::npos) {
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), result);
        if (error != std::errc{} || end != text.data() + text.size()) throw JsonReadError("the number " + std::string(text) + " is too large");
    } else {
        double d = 0.0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), d);
        const bool tooLarge = (error == std::errc::result_out_of_range && !JsonNumberIsTiny(text)) || std::abs(d) > 9.0e18;
        if (tooLarge) throw JsonReadError("the number " + std::string(text) + " is too large");
        if (error != std::errc{} || std::trunc(d) != d) throw JsonReadError("expected a whole number, found " + std::string(text));
        result = static_cast<std::int64_t>(d);
    }
    if (result < min || result > max) throw JsonReadError("the number " + std::to_string(result) + " is out of range");
    return result;
}

template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
struct JsonCodec<T> {
    static void Write(JsonWriter& writer, T value) { writer.Int(static_cast<std::int64_t>(value)); }
    static void Read(JsonReader& reader, T& value) {
        value = static_cast<T>(ReadJsonInteger(reader, static_cast<std::int64_t>(std::numeric_limits<T>::min()),
                                                static_cast<std::int64_t>(std::min<std::uint64_t>(
                                                    std::numeric_limits<T>::max(), std::numeric_limits<std::int64_t>::max()))));
    }
};

template <>
struct JsonCodec<float> {
    static void Write(JsonWriter& writer, float value) { writer.Float(value); }
    // Straight from the digits to the nearest 32-bit value (through a double it could round twice).
    static void Read(JsonReader& reader, float& value) {
        const JsonReader::Kind kind = reader.Peek();
        if (kind == JsonReader::Kind::Null) { // what Write makes of NaN
            reader.ReadNull();
            value = std::numeric_limits<float>::quiet_NaN();
            return;
        }
        if (kind != JsonReader::Kind::Number) ThrowJsonKind("a number", reader);
        const std::string_view text = reader.ReadNumber();
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error == std::errc::result_out_of_range) { // too small keeps the sign; too large does not fit
            if (!JsonNumberIsTiny(text)) throw JsonReadError("the number " + std::string(text) + " does not fit in 32 bits");
            value = std::copysign(0.0f, text.front() == '-' ? -1.0f : 1.0f);
        }
    }
};

template <>
struct JsonCodec<std::string> {
    static void Write(JsonWriter& writer, const std::string& value) { writer.String(value); }
    static void Read(JsonReader& reader, std::string& value) {
        if (reader.Peek() != JsonReader::Kind::String) ThrowJsonKind("a text", reader);
        value = reader.ReadString();
    }
};

template <NamedEnum E>
bool IsNamedEnumValue(E value) {
    for (const auto& entry : engine::EnumNames<E>::table)
        if (entry.first == value) return true;
    return false;
}

// Enumerations are stored as their numbers; hand-written files may also use the names.
// A number that names no value of a named enumeration is refused.
template <class T>
    requires std::is_enum_v<T>
struct JsonCodec<T> {
    using Underlying = std::underlying_type_t<T>;
    static void Write(JsonWriter& writer, T value) { writer.Int(static_cast<std::int64_t>(value)); }
    static void Read(JsonReader& reader, T& value) {
        if constexpr (NamedEnum<T>) {
            if (reader.Peek() == JsonReader::Kind::String) {
                const std::string name = reader.ReadString();
                if (!TryParseEnum(std::string_view(name), value)) throw JsonReadError("\"" + name + "\" is not a known name");
                return;
            }
        }
        Underlying number{};
        JsonCodec<Underlying>::Read(reader, number);
        value = static_cast<T>(number);
        if constexpr (NamedEnum<T>) {
            if (!IsNamedEnumValue(value)) throw JsonReadError(std::to_string(static_cast<long long>(number)) + " is not a known value");
        }
    }
};

template <class T>
struct JsonCodec<std::vector<T>> {
    static void Write(JsonWriter& writer, const std::vector<T>& list) {
        writer.BeginArray();
        for (const T& item : list) WriteJson(writer, item);
        writer.EndArray();
    }
    static void Read(JsonReader& reader, std::vector<T>& list) {
        if (reader.Peek() != JsonReader::Kind::Array) ThrowJsonKind("an array", reader);
        reader.BeginArray();
        list.clear();
        std::size_t index = 0;
        while (reader.NextElement()) {
            T value{};
            ReadJsonIndexStep(reader, index++, [&] { ReadJson(reader, value); });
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
    static void Read(JsonReader& reader, glm::vec3& v) {
        ReadJsonObject(reader, [&](std::string_view name) {
            JsonFieldReader field{reader, name};
            field("x", v.x);
            field("y", v.y);
            field("z", v.z);
            return field.found;
        }).Require({"x", "y", "z"});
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
    static void Read(JsonReader& reader, Pointer& value) {
        if (reader.Peek() == JsonReader::Kind::Null) {
            reader.ReadNull();
            value.reset();
            return;
        }
        Pointer fresh(new T());
        ReadJson(reader, *fresh);
        value = std::move(fresh);
    }
};

template <class T>
struct JsonCodec<std::unique_ptr<T>> : JsonPointerCodec<std::unique_ptr<T>, T> {};
template <class T>
struct JsonCodec<std::shared_ptr<T>> : JsonPointerCodec<std::shared_ptr<T>, T> {};

// Reads `text`, which must hold exactly one value, into `value`; throws JsonReadError.
// Returns the notes of unknown and missing record members.
template <class T>
JsonReadNotes ReadJsonText(std::string_view text, T& value) {
    JsonReader reader(text);
    ReadJson(reader, value);
    reader.Finish();
    return reader.TakeNotes();
}

// The whole text of one value.
template <class T>
std::string ToJsonText(const T& value) {
    JsonWriter writer;
    WriteJson(writer, value);
    return writer.Take();
}
