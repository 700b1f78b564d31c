/*
 * Appends compact JSON text to one output string as values are written. Each value and each key
 * first passes BeforeValue, which places the commas from one flag per open container. Callers must
 * pair every begin with its end and follow each key with exactly one value.
 */
#include "game/tools/json/JsonWriter.h"

#include <charconv>
#include <cmath>

// In {"a":1,"b":2} the key b adds the comma, and the value 2 adds none because it follows a key.
// At top level no container is open, so nothing is added.
void JsonWriter::BeforeValue() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!needsComma_.empty()) {
        if (needsComma_.back()) out_ += ',';
        needsComma_.back() = true;
    }
}

void JsonWriter::BeginObject() {
    BeforeValue();
    out_ += '{';
    needsComma_.push_back(false);
}

void JsonWriter::EndObject() {
    out_ += '}';
    needsComma_.pop_back();
}

void JsonWriter::BeginArray() {
    BeforeValue();
    out_ += '[';
    needsComma_.push_back(false);
}

void JsonWriter::EndArray() {
    out_ += ']';
    needsComma_.pop_back();
}

void JsonWriter::Key(std::string_view name) {
    BeforeValue();
    AppendQuoted(name);
    out_ += ':';
    afterKey_ = true;
}

void JsonWriter::Null() {
    BeforeValue();
    out_ += "null";
}

void JsonWriter::Bool(bool value) {
    BeforeValue();
    out_ += value ? "true" : "false";
}

void JsonWriter::Int(std::int64_t value) {
    BeforeValue();
    // Room for the longest value, -9223372036854775808, at 20 characters. to_chars writes no
    // terminating zero, hence the append by range.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out_.append(buffer, result.ptr);
}

void JsonWriter::Float(float value) {
    // JSON has no NaN or infinity. This test comes before BeforeValue because Null() calls it too,
    // and a second call would add a stray comma in an array.
    if (!std::isfinite(value)) {
        Null();
        return;
    }
    BeforeValue();
    if (value == 0.0f && std::signbit(value)) {
        out_ += "-0.0"; // "-0" would read back as the integer 0
        return;
    }
    char buffer[32];
    // Without a precision, to_chars writes the shortest digits that read back to the same float:
    // 0.1f gives "0.1", not its longer double expansion.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out_.append(buffer, result.ptr);
}

void JsonWriter::String(std::string_view value) {
    BeforeValue();
    AppendQuoted(value);
}

void JsonWriter::AppendQuoted(std::string_view value) {
    static constexpr char hex[] = "0123456789abcdef";
    out_ += '"';
    for (const char c : value) {
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
        case '"': out_ += "\\\""; break;
        case '\\': out_ += "\\\\"; break;
        case '\b': out_ += "\\b"; break;
        case '\f': out_ += "\\f"; break;
        case '\n': out_ += "\\n"; break;
        case '\r': out_ += "\\r"; break;
        case '\t': out_ += "\\t"; break;
        default:
            if (u < 0x20) {
                out_ += "\\u00";
                out_ += hex[u >> 4];
                out_ += hex[u & 0xF];
            } else {
                out_ += c;
            }
        }
    }
    out_ += '"';
}
