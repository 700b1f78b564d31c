/*
 * Walks the text once with a single position that only moves forward, checking the grammar as it
 * goes. Callers pull values in text order: they open a container, ask for the next member or
 * element, and read or skip exactly one value before asking again. A stack with one flag per open
 * container decides whether a comma is due and also measures the nesting depth. Failures leave by
 * exception, so no method returns a half-read value.
 */
#include "game/tools/json/JsonReader.h"

#include "game/tools/Utf8.h"
#include "game/tools/json/JsonCodec.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

void JsonReader::Fail(const std::string& what) const {
    throw JsonReadError(what + " at character " + std::to_string(pos_));
}

void JsonReader::SkipSpace() {
    while (!AtEnd() && (Current() == ' ' || Current() == '\t' || Current() == '\n' || Current() == '\r')) ++pos_;
}

JsonReader::Kind JsonReader::Peek() {
    // White space is passed over, but the value itself stays unread. The kind is judged from the
    // first character alone, so "nul" counts as Null here and fails only in ReadNull.
    SkipSpace();
    if (AtEnd()) Fail(text_.empty() ? "the text is empty" : "the text ends where a value should follow");
    switch (Current()) {
    case 'n': return Kind::Null;
    case 't':
    case 'f': return Kind::Bool;
    case '"': return Kind::String;
    case '[': return Kind::Array;
    case '{': return Kind::Object;
    default:
        if (Current() == '-' || IsDigit(Current())) return Kind::Number;
        Fail(std::string("unexpected character '") + Current() + "'");
    }
}

const char* JsonReader::KindName(Kind kind) {
    switch (kind) {
    case Kind::Null: return "null";
    case Kind::Bool: return "boolean";
    case Kind::Number: return "number";
    case Kind::String: return "string";
    case Kind::Array: return "array";
    case Kind::Object: return "object";
    }
    return "value";
}

void JsonReader::Expect(char c, const char* what) {
    SkipSpace();
    if (AtEnd() || Current() != c) Fail(std::string("expected ") + what);
    ++pos_;
}

void JsonReader::ExpectWord(std::string_view word) {
    // At the end of the text substr gives a shorter or empty view, so a cut-off word fails the
    // comparison without a separate end check. What follows the word is not looked at: in "nullx"
    // the x is rejected by the next container step or by Finish.
    if (text_.substr(pos_, word.size()) != word) Fail("expected " + std::string(word));
    pos_ += word.size();
}

void JsonReader::ReadNull() {
    SkipSpace();
    ExpectWord("null");
}

bool JsonReader::ReadBool() {
    SkipSpace();
    if (!AtEnd() && Current() == 't') {
        ExpectWord("true");
        return true;
    }
    ExpectWord("false");
    return false;
}

std::string_view JsonReader::ReadNumber() {
    SkipSpace();
    const std::size_t start = pos_;
    if (!AtEnd() && Current() == '-') ++pos_;
    if (AtEnd() || !IsDigit(Current())) Fail("expected a digit");
    // A leading zero stands alone. For "01" the number is "0", and the leftover 1 is then refused
    // as a missing comma or as extra text.
    if (Current() == '0') ++pos_;
    else
        while (!AtEnd() && IsDigit(Current())) ++pos_;
    if (!AtEnd() && Current() == '.') {
        ++pos_;
        if (AtEnd() || !IsDigit(Current())) Fail("expected a digit after the decimal point");
        while (!AtEnd() && IsDigit(Current())) ++pos_;
    }
    if (!AtEnd() && (Current() == 'e' || Current() == 'E')) {
        ++pos_;
        if (!AtEnd() && (Current() == '+' || Current() == '-')) ++pos_;
        if (AtEnd() || !IsDigit(Current())) Fail("expected a digit in the exponent");
        while (!AtEnd() && IsDigit(Current())) ++pos_;
    }
    // A view into the reader's text, not a copy, so it is valid only as long as the caller's text
    // is.
    return text_.substr(start, pos_ - start);
}

unsigned JsonReader::ReadHex4() {
    unsigned value = 0;
    for (int i = 0; i < 4; ++i, ++pos_) {
        if (AtEnd()) Fail("the text ends inside a \\u escape");
        const char c = Current();
        // Each digit shifts the earlier ones up by four bits: "00e9" gives 0xE9.
        value <<= 4;
        if (IsDigit(c)) value |= static_cast<unsigned>(c - '0');
        else if (c >= 'a' && c <= 'f') value |= static_cast<unsigned>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F') value |= static_cast<unsigned>(c - 'A' + 10);
        else Fail("expected four hexadecimal digits after \\u");
    }
    return value;
}

std::string JsonReader::ReadString() {
    Expect('"', "a text");
    std::string out;
    for (;;) {
        // Plain characters are copied in whole runs. The cast to unsigned matters where char is
        // signed: bytes of multi-byte UTF-8 characters would be negative there and be taken for
        // control characters.
        const std::size_t runStart = pos_;
        while (!AtEnd() && Current() != '"' && Current() != '\\' && static_cast<unsigned char>(Current()) >= 0x20) ++pos_;
        out.append(text_.substr(runStart, pos_ - runStart));
        if (AtEnd()) Fail("the text ends inside a string");
        const char c = Current();
        if (c == '"') {
            ++pos_;
            return out;
        }
        if (c != '\\') Fail("a control character inside a string");
        ++pos_;
        if (AtEnd()) Fail("the text ends inside a string");
        const char escaped = Current();
        ++pos_;
        switch (escaped) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case '/': out += '/'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u': {
            unsigned cp = ReadHex4();
            // A low half is legal only directly after a high half, where the branch below consumes
            // it, so one met here has no partner.
            if (cp >= 0xDC00 && cp <= 0xDFFF) Fail("a lone low surrogate in a \\u escape");
            if (cp >= 0xD800 && cp <= 0xDBFF) {
                if (text_.substr(pos_, 2) != "\\u") Fail("a high surrogate without its low half");
                pos_ += 2;
                const unsigned low = ReadHex4();
                if (low < 0xDC00 || low > 0xDFFF) Fail("a high surrogate without its low half");
                cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
            }
            AppendUtf8(out, static_cast<char32_t>(cp));
            break;
        }
        default: Fail(std::string("an unknown escape \\") + escaped);
        }
    }
}

void JsonReader::BeginObject() {
    Expect('{', "an object");
    Open();
}

void JsonReader::BeginArray() {
    Expect('[', "an array");
    Open();
}

void JsonReader::Open() {
    // Reading nests as deep as the text; a damaged file must not exhaust the stack.
    if (atFirst_.size() >= kMaxDepth) Fail("objects and arrays nest deeper than " + std::to_string(kMaxDepth));
    // The size before this push is the number of containers already open, so 256 may be open
    // together and the 257th fails.
    atFirst_.push_back(true);
}

// Moves to the next entry of the open object or array; false (and the container is closed)
// at its end.
bool JsonReader::NextInContainer(char close) {
    // For "[1,2]" the first call finds no bracket and, being first, wants no comma; the second
    // consumes the comma; the third consumes the bracket, drops the flag and returns false. After
    // that false the enclosing container is current again, so a caller must not ask this one for
    // more.
    SkipSpace();
    if (AtEnd()) Fail("the text ends inside an object or array");
    if (Current() == close) {
        ++pos_;
        atFirst_.pop_back();
        return false;
    }
    if (!atFirst_.back()) {
        if (Current() != ',') Fail(std::string("expected ',' or '") + close + "'");
        ++pos_;
        SkipSpace();
        // Caught here because the comma is already consumed: without this check "[1,]" would be
        // reported as a bad value instead of a stray comma.
        if (!AtEnd() && Current() == close) Fail(std::string("a comma before '") + close + "'");
    }
    atFirst_.back() = false;
    return true;
}

bool JsonReader::NextMember(std::string& name) {
    if (!NextInContainer('}')) return false;
    name = ReadString();
    Expect(':', "':' after a member name");
    return true;
}

bool JsonReader::NextElement() { return NextInContainer(']'); }

// Skipped values go through the same readers as wanted ones, so malformed text is an error even in
// a member nobody uses. The recursion is bounded by the depth limit in Open.
void JsonReader::SkipValue() {
    switch (Peek()) {
    case Kind::Null: ReadNull(); break;
    case Kind::Bool: ReadBool(); break;
    case Kind::Number: ReadNumber(); break;
    case Kind::String: ReadString(); break;
    case Kind::Array:
        BeginArray();
        while (NextElement()) SkipValue();
        break;
    case Kind::Object: {
        BeginObject();
        std::string name;
        while (NextMember(name)) SkipValue();
        break;
    }
    }
}

void JsonReader::Finish() {
    SkipSpace();
    if (!AtEnd()) Fail("more text after the value");
}

void PrependJsonPath(std::string& path, std::string_view step) {
    // Paths grow from the inside out: "key" with step "[3]" becomes "[3].key", and then with
    // "values" becomes "values[3].key". An index attaches without a dot.
    if (path.empty()) path = std::string(step);
    else path = std::string(step) + (path.front() == '[' ? "" : ".") + path;
}

void JsonReader::Note(JsonMemberNote::Kind kind, std::string_view member) {
    if (notes_.listed.size() < kMaxNotes) notes_.listed.push_back({kind, std::string(member)});
    // Counted even when the list is full, so the total stays exact.
    ++notes_.count;
}

void JsonReader::PrependToNotes(std::size_t first, std::string_view step) {
    // Notes before `first` belong to values read earlier and must keep their paths. With a full
    // list, `first` can equal its size, and then nothing is changed.
    for (std::size_t i = first; i < notes_.listed.size(); ++i) PrependJsonPath(notes_.listed[i].path, step);
}
