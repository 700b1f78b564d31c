/*
 * Builds a document tree from JSON text by giving nlohmann's SAX parser a handler that assembles
 * the tree itself. The parser reports values, member names and brackets in text order; scalars and
 * new containers pass through one placing step, and a stack of open containers tells it where they
 * belong. A handler call that returns false stops the parse, and its message ends up in the
 * caller's error string.
 */
#include "game/tools/json/JsonParse.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

namespace {

class DocumentBuilder {
public:
    using json = JsonDocument;

    explicit DocumentBuilder(json& root) : root_(root) {}

    std::string error;

    bool null() { return Add(nullptr); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(json::number_integer_t value) { return Add(value); }
    bool number_unsigned(json::number_unsigned_t value) { return Add(value); }

    bool number_float(json::number_float_t value, const json::string_t& text) {
        float f = 0.0f;
        const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), f);
        // The text fits a double but not a float: 1e40 becomes infinity, 1e-50 becomes zero, and
        // -1e-50 becomes negative zero.
        if (ec == std::errc::result_out_of_range) {
            // Beyond float range: keep the sign and magnitude class the double had.
            f = std::abs(value) > 1.0 ? std::copysign(std::numeric_limits<float>::infinity(), static_cast<float>(value))
                                       : std::copysign(0.0f, static_cast<float>(value));
        } else if (ec != std::errc{} || ptr != text.data() + text.size()) {
            f = static_cast<float>(value);
        }
        return Add(static_cast<double>(f));
    }

    bool string(json::string_t& value) { return Add(std::move(value)); }
    bool binary(json::binary_t&) { return Fail("binary values are not JSON text"); }

    bool start_object(std::size_t) { return Open(json::object()); }
    bool start_array(std::size_t) { return Open(json::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool key(json::string_t& name) {
        // Checked before anything is stored, because Place assigns through operator[] and a second
        // value would silently replace the first.
        if (stack_.back()->contains(name)) return Fail("the member \"" + name + "\" appears twice in one object");
        pendingKey_ = std::move(name);
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) { return Fail(ex.what()); }

private:
    bool Fail(std::string message) {
        error = std::move(message);
        return false;
    }

    // Places a value at the current position and returns where it now lives.
    json* Place(json value) {
        if (stack_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        json& parent = *stack_.back();
        if (parent.is_array()) {
            parent.push_back(std::move(value));
            return &parent.back();
        }
        // The name comes from the key() call just before this value. A nested object may overwrite
        // pendingKey_ afterwards, which is harmless since the slot already exists.
        json& slot = parent[pendingKey_];
        slot = std::move(value);
        return &slot;
    }

    template <class V>
    bool Add(V&& value) {
        Place(json(std::forward<V>(value)));
        return true;
    }

    bool Open(json container) {
        stack_.push_back(Place(std::move(container)));
        return true;
    }

    bool Close() {
        stack_.pop_back();
        return true;
    }

    json& root_;
    // Innermost open container last. The pointers stay valid although parents keep their children
    // in vectors: a parent gains no entry while one of its children is open, so nothing moves
    // until that child is popped.
    std::vector<json*> stack_;
    std::string pendingKey_;
};

} // namespace

bool ParseJson(std::string_view text, JsonDocument& out, std::string& error) {
    out = JsonDocument();
    if (text.empty()) {
        error = "the text is empty";
        return false;
    }
    DocumentBuilder builder(out);
    bool ok = false;
    try {
        // The final true makes any text after the value an error.
        ok = JsonDocument::sax_parse(text, &builder, nlohmann::detail::input_format_t::json, true);
    } catch (const std::exception& ex) {
        builder.error = ex.what();
        ok = false;
    }
    if (!ok) error = builder.error.empty() ? "the text is not well-formed JSON" : builder.error;
    return ok;
}
