#pragma once
// Lays out an interface text item: its runs (plain text and inline sprites one line high)
// broken into lines at spaces when wrapping, each line placed inside the item's rectangle
// by the alignment. Explicit line breaks ("\n") always break.
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/ui/UiDrawList.h"

namespace render {

struct UiTextPiece {
    int run = 0;               // index into the item's runs
    std::string_view text;     // the characters of a text piece (a word); empty for a sprite
    engine::Vec2 position{0.f}; // top left, pixels
    float width = 0.f;
};

// Pixel width of `text` at the item's font size.
using MeasureText = std::function<float(std::string_view text)>;

// Pieces to draw (spaces are left out). The views point into `runs`.
std::vector<UiTextPiece> LayoutUiText(const engine::UiDrawItem& item, std::span<const engine::UiDrawRun> runs,
                                      const MeasureText& measure);

} // namespace render
