#pragma once
// A label. Inline sprite tags ("<sprite index=0>") become sprite runs: the index picks a
// name from inlineSprites (by default the coin). fontSize is in canvas units.
// Labels do not catch taps unless raycastTarget is set (a tap on a button's label still
// reaches the button through the image behind it).
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

namespace engine {

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

template <>
struct EnumNames<TextAlignment> {
    static constexpr std::pair<TextAlignment, const char*> table[] = {
        {TextAlignment::TopLeft, "TopLeft"},       {TextAlignment::Top, "Top"},       {TextAlignment::TopRight, "TopRight"},
        {TextAlignment::Left, "Left"},             {TextAlignment::Center, "Center"}, {TextAlignment::Right, "Right"},
        {TextAlignment::BottomLeft, "BottomLeft"}, {TextAlignment::Bottom, "Bottom"}, {TextAlignment::BottomRight, "BottomRight"},
    };
};

class Text : public Graphic {
public:
    Text() { raycastTarget = false; }

    std::string text;
    float fontSize = 36.f;
    TextAlignment alignment = TextAlignment::Center;
    bool wordWrap = true;
    std::vector<std::string> inlineSprites{"coin"};

    void SetText(std::string value) { text = std::move(value); }
    // The text split into plain and sprite runs (parsed again only when text changed).
    const std::vector<TextRun>& Runs() const;

    void Fields(Archive& a) override;

private:
    mutable std::string parsedText_;
    mutable std::vector<std::string> parsedSprites_;
    mutable std::vector<TextRun> runs_;
    mutable bool parsed_ = false;
};

} // namespace engine
