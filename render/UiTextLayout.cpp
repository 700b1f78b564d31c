/*
 * Breaks the runs into tokens, fills lines from left to right with x counted from the line's
 * start, then moves each line to its place in the rectangle. Alignment has to wait for this second
 * pass, because line widths and the line count are known only after wrapping.
 */
#include "render/UiTextLayout.h"

namespace render {
namespace {

enum class TokenKind { Word, Space, Break, Sprite };

struct Token {
    TokenKind kind;
    int run;
    std::string_view text;
};

// Tokens never span two runs, so a line may also wrap where one run meets the next, without a
// space. "ab  c" gives a word, one space token of two characters and a word.
std::vector<Token> Tokenize(std::span<const engine::UiDrawRun> runs) {
    std::vector<Token> tokens;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const int run = static_cast<int>(r);
        if (runs[r].isSprite) {
            tokens.push_back({TokenKind::Sprite, run, {}});
            continue;
        }
        const std::string_view text = runs[r].text;
        std::size_t i = 0;
        while (i < text.size()) {
            if (text[i] == '\n') {
                tokens.push_back({TokenKind::Break, run, {}});
                ++i;
                continue;
            }
            const bool space = text[i] == ' ';
            std::size_t end = i;
            while (end < text.size() && text[end] != '\n' && (text[end] == ' ') == space) ++end;
            tokens.push_back({space ? TokenKind::Space : TokenKind::Word, run, text.substr(i, end - i)});
            i = end;
        }
    }
    return tokens;
}

struct Line {
    std::vector<UiTextPiece> pieces;
    float width = 0.f; // up to the end of the last word or sprite
};

} // namespace

std::vector<UiTextPiece> LayoutUiText(const engine::UiDrawItem& item, std::span<const engine::UiDrawRun> runs,
                                      const MeasureText& measure) {
    const float lineHeight = item.fontSize;
    const float maxWidth = item.rect.size.x;
    // Starting with one line keeps lines.back() valid from the first token on.
    std::vector<Line> lines(1);
    float x = 0.f;
    bool wrapped = false; // spaces at the start of a wrapped line are dropped
    for (const Token& token : Tokenize(runs)) {
        if (token.kind == TokenKind::Break) {
            lines.emplace_back();
            x = 0.f;
            wrapped = false;
            continue;
        }
        const float width = token.kind == TokenKind::Sprite ? lineHeight : measure(token.text);
        if (token.kind == TokenKind::Space) {
            // Spaces just move x on. Line width is set after a word or sprite, so trailing spaces
            // do not shift the alignment.
            if (!(wrapped && lines.back().pieces.empty())) x += width;
            continue;
        }
        // An empty line takes its first piece however wide it is; otherwise an overlong word would
        // leave a blank line before it.
        if (item.wordWrap && !lines.back().pieces.empty() && x + width > maxWidth) {
            lines.emplace_back();
            x = 0.f;
            wrapped = true;
        }
        lines.back().pieces.push_back({token.run, token.text, {x, 0.f}, width});
        x += width;
        lines.back().width = x;
    }

    // Counts row by row: 5 gives 5 % 3 = 2, right, and 5 / 3 = 1, middle.
    const int alignment = static_cast<int>(item.alignment);
    const float horizontal = static_cast<float>(alignment % 3) * 0.5f; // left, centre, right
    const float vertical = static_cast<float>(alignment / 3) * 0.5f;   // top, middle, bottom
    const float top = item.rect.min.y + (item.rect.size.y - lineHeight * static_cast<float>(lines.size())) * vertical;
    std::vector<UiTextPiece> out;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const float left = item.rect.min.x + (maxWidth - lines[l].width) * horizontal;
        for (UiTextPiece piece : lines[l].pieces) {
            piece.position = {left + piece.position.x, top + lineHeight * static_cast<float>(l)};
            out.push_back(piece);
        }
    }
    return out;
}

} // namespace render
