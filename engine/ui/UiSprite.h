#pragma once
// The interface's sprites are simple shapes the renderer draws itself, each with its own
// colours; an image's colour tints them. They are looked up by name.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Fields.h"

namespace engine {

// Shapes fill their rectangle; the pointing ones (Triangle, Arrow, Chevron, Hand's finger)
// point to the right at rotation 0 (Hand points up).
// Gear, Speaker, Phone and their Off forms are the usual settings icons (the Off forms are
// struck through in the accent colour).
enum class UiShape {
    Rect, RoundedRect, Circle, Ring, Triangle, Arrow, Chevron, Hand, Coin, Diamond, Star, Check, Cross, Glyph,
    Gear, Speaker, SpeakerOff, Phone, PhoneOff
};

template <>
struct EnumNames<UiShape> {
    static constexpr std::pair<UiShape, const char*> table[] = {
        {UiShape::Rect, "Rect"},         {UiShape::RoundedRect, "RoundedRect"}, {UiShape::Circle, "Circle"},
        {UiShape::Ring, "Ring"},         {UiShape::Triangle, "Triangle"},       {UiShape::Arrow, "Arrow"},
        {UiShape::Chevron, "Chevron"},   {UiShape::Hand, "Hand"},               {UiShape::Coin, "Coin"},
        {UiShape::Diamond, "Diamond"},   {UiShape::Star, "Star"},               {UiShape::Check, "Check"},
        {UiShape::Cross, "Cross"},       {UiShape::Glyph, "Glyph"},             {UiShape::Gear, "Gear"},
        {UiShape::Speaker, "Speaker"},   {UiShape::SpeakerOff, "SpeakerOff"},   {UiShape::Phone, "Phone"},
        {UiShape::PhoneOff, "PhoneOff"},
    };
};

struct UiSprite {
    std::string name;
    UiShape shape = UiShape::Rect;
    Vec4 color{1.f};           // main fill
    Vec4 accent{0.f, 0.f, 0.f, 1.f}; // outlines, inner rings, glyph ink
    float roundness = 0.f;     // RoundedRect corner radius and Ring thickness, as a share of the shorter side
    float aspect = 1.f;        // width / height the shape looks right at (preserveAspect keeps it)
    std::string glyph;         // a few characters drawn centred on top (Glyph, Coin)

    void Fields(Archive& a) {
        a("name", name);
        a("shape", shape);
        a("color", color);
        a("accent", accent);
        a("roundness", roundness);
        a("aspect", aspect);
        a("glyph", glyph);
    }
};

// Sprites authored as content: {"type": "UiSpriteSheet", "fields": {"sprites": [...]}}.
class UiSpriteSheet final : public Asset {
public:
    std::vector<UiSprite> sprites;
    void Fields(Archive& a) override { a("sprites", sprites); }
    void Validate(std::vector<std::string>& problems) const override;
};

} // namespace engine
