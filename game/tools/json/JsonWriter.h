#pragma once
// A compact JSON writer that keeps members in the order they are written (the save file
// and its tests depend on that order). No spaces, no line breaks.
//
//   JsonWriter w;
//   w.BeginObject(); w.Key("value"); w.Int(250); w.EndObject();   // {"value":250}
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class JsonWriter {
public:
    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    void Key(std::string_view name);

    void Null();
    void Bool(bool value);
    void Int(std::int64_t value);
    // The shortest text that reads back to the same 32-bit value; -0 keeps its sign,
    // NaN and infinities (which JSON cannot hold) are written as null.
    void Float(float value);
    void String(std::string_view value);

    const std::string& Text() const { return out_; }
    std::string Take() { return std::move(out_); }

private:
    void BeforeValue();
    void AppendQuoted(std::string_view value);

    std::string out_;
    // One flag per open object or array: does the next element need a comma?
    std::vector<bool> needsComma_;
    bool afterKey_ = false;
};
