#pragma once
// Inline sprite tags in interface text: "<sprite index=0>" (the text's inline sprite at
// that index), "<sprite=0>" and "<sprite name=\"coin\">". Other attributes inside a
// sprite tag (tint, color) are ignored; anything else in angle brackets stays text.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TextRun {
    enum class Kind { Text, Sprite };
    Kind kind = Kind::Text;
    std::string text;     // Text: the characters; Sprite: the sprite's name ("" when the index has none)
    int inlineIndex = -1; // Sprite: the index given in the tag, -1 when given by name

    bool operator==(const TextRun&) const = default;
};

// `inlineSprites` maps tag indices to sprite names.
std::vector<TextRun> ParseRichText(std::string_view text, const std::vector<std::string>& inlineSprites);

} // namespace engine
