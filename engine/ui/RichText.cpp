/*
 * Splits label text into plain and sprite runs in one pass from left to right. ParseRichText
 * offers each '<' that has a later '>' to ParseSpriteTag, which reads the attributes through
 * ForEachAttribute; if that fails, the bracket is ordinary text. Plain characters gather in a
 * pending string that is flushed before each sprite run, so the runs keep the order of the text.
 */
#include "engine/ui/RichText.h"

#include <cctype>
#include <charconv>
#include <optional>

namespace engine {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t'; }

// Only s is lowered, so prefix must be given in lower case. The cast is needed because tolower is
// undefined for negative char values.
bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

std::optional<int> ParseIndex(std::string_view value) {
    int index = 0;
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), index);
    // The whole value must be a number of zero or more: "3x", "-1" and an empty value all give
    // nullopt.
    if (ec != std::errc() || end != value.data() + value.size() || index < 0) return std::nullopt;
    return index;
}

// Reads `key=value` pairs (values optionally quoted); a bare "=value" right after the tag
// name has an empty key. Returns false on a malformed list.
template <class F>
bool ForEachAttribute(std::string_view s, F&& onAttribute) {
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && IsSpace(s[i])) ++i;
        if (i == s.size()) break;
        const std::size_t keyStart = i;
        while (i < s.size() && std::isalpha(static_cast<unsigned char>(s[i]))) ++i;
        const std::string_view key = s.substr(keyStart, i - keyStart);
        // A word without '=' fails the whole list, and so does a stray character where a key
        // should start, such as the '/' in "sprite /".
        if (i == s.size() || s[i] != '=') return false;
        ++i;
        std::string_view value;
        if (i < s.size() && (s[i] == '"' || s[i] == '\'')) {
            const char quote = s[i++];
            const std::size_t close = s.find(quote, i);
            if (close == std::string_view::npos) return false;
            value = s.substr(i, close - i);
            i = close + 1;
        } else {
            const std::size_t valueStart = i;
            while (i < s.size() && !IsSpace(s[i])) ++i;
            value = s.substr(valueStart, i - valueStart);
        }
        onAttribute(key, value);
    }
    return true;
}

// The inside of "<...>" when it is a sprite tag.
std::optional<TextRun> ParseSpriteTag(std::string_view body, const std::vector<std::string>& inlineSprites) {
    if (!StartsWithNoCase(body, "sprite")) return std::nullopt;
    body.remove_prefix(6);
    if (!body.empty() && !IsSpace(body.front()) && body.front() != '=') return std::nullopt; // "<spritex>"

    std::optional<int> index;
    std::optional<std::string> name;
    const bool wellFormed = ForEachAttribute(body, [&](std::string_view key, std::string_view value) {
        if (key.empty() || key == "index") {
            // An unreadable index is passed over without failing the list; the tag is still
            // refused below if no other attribute gave an index or a name.
            if (auto i = ParseIndex(value)) index = i;
        } else if (key == "name") {
            name = std::string(value);
        }
    });
    if (!wellFormed || (!index && !name)) return std::nullopt;

    TextRun run;
    run.kind = TextRun::Kind::Sprite;
    // A name wins over an index when the tag has both, and inlineIndex then stays -1.
    if (name) {
        run.text = *name;
    } else {
        run.inlineIndex = *index;
        if (static_cast<std::size_t>(*index) < inlineSprites.size()) run.text = inlineSprites[static_cast<std::size_t>(*index)];
    }
    return run;
}

} // namespace

std::vector<TextRun> ParseRichText(std::string_view text, const std::vector<std::string>& inlineSprites) {
    std::vector<TextRun> runs;
    std::string pending;
    auto flush = [&] {
        if (pending.empty()) return;
        // With inline sprites {"coin"}, "a<sprite=0>b" becomes the text "a", the sprite "coin"
        // with index 0, and the text "b".
        runs.push_back({TextRun::Kind::Text, std::move(pending), -1});
        // A moved-from string has an unspecified value, so it is emptied before more characters
        // are added.
        pending.clear();
    };
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            const std::size_t close = text.find('>', i + 1);
            if (close != std::string_view::npos) {
                if (auto run = ParseSpriteTag(text.substr(i + 1, close - i - 1), inlineSprites)) {
                    flush();
                    runs.push_back(std::move(*run));
                    i = close + 1;
                    continue;
                }
            }
        }
        // Only one character is taken, so in "<<sprite=0>" the second bracket still gets its own
        // try as a tag.
        pending += text[i++];
    }
    flush();
    return runs;
}

} // namespace engine
