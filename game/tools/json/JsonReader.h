#pragma once
// Reads JSON text value by value, straight into the records (JsonCodec), without building a
// document first: a save file of a late game holds tens of thousands of small values.
//
// Strict: the text must be exactly one well-formed JSON value. Numbers are handed over as
// their text, so a float is read from its digits straight into 32 bits and reads back to
// exactly the value JsonWriter wrote. Every failure throws JsonReadError naming what is wrong
// and where (the character offset).
//
//   JsonReader reader(text);
//   reader.BeginObject();
//   std::string name;
//   while (reader.NextMember(name)) { if (name == "value") n = reader.ReadNumber(); else reader.SkipValue(); }
//   reader.Finish();
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Puts the enclosing member or index in front of a path: "values[3].key".
void PrependJsonPath(std::string& path, std::string_view step);

// A member that a record reader met but does not know (skipped), or a member the record has
// that the text lacks (left at its default), with the path to it.
struct JsonMemberNote {
    enum class Kind { Unknown, Missing };
    Kind kind;
    std::string path;
    bool operator==(const JsonMemberNote&) const = default;
};

struct JsonReadNotes {
    std::vector<JsonMemberNote> listed; // the first JsonReader::kMaxNotes
    std::size_t count = 0;              // all of them
    bool Empty() const { return count == 0; }
};

class JsonReader {
public:
    static constexpr std::size_t kMaxDepth = 256;
    // Notes beyond this many are only counted (a damaged name repeated in every entry of a
    // long list must not cost a string per entry).
    static constexpr std::size_t kMaxNotes = 100;

    enum class Kind { Null, Bool, Number, String, Array, Object };

    explicit JsonReader(std::string_view text) : text_(text) {}

    // The kind of the next value (nothing is consumed).
    Kind Peek();
    static const char* KindName(Kind kind);

    void ReadNull();
    bool ReadBool();
    // The number's text, checked against the JSON number grammar.
    std::string_view ReadNumber();
    std::string ReadString();

    void BeginObject();
    // Reads the next member's name and its colon; false at the end of the object.
    bool NextMember(std::string& name);
    void BeginArray();
    // True when another element follows; false at the end of the array.
    bool NextElement();

    void SkipValue();
    // Only white space may follow the value.
    void Finish();

    void Note(JsonMemberNote::Kind kind, std::string_view member);
    const std::vector<JsonMemberNote>& Notes() const { return notes_.listed; }
    JsonReadNotes TakeNotes() { return std::move(notes_); }
    // Puts `step` in front of the path of every note from index `first` on.
    void PrependToNotes(std::size_t first, std::string_view step);

private:
    void SkipSpace();
    bool AtEnd() const { return pos_ >= text_.size(); }
    char Current() const { return text_[pos_]; }
    void Expect(char c, const char* what);
    void ExpectWord(std::string_view word);
    void Open();
    bool NextInContainer(char close);
    unsigned ReadHex4();
    [[noreturn]] void Fail(const std::string& what) const;

    std::string_view text_;
    std::size_t pos_ = 0;
    std::vector<bool> atFirst_; // one per open object or array: nothing read in it yet
    JsonReadNotes notes_;
};
