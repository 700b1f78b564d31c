/*
 * Holds the sprites in a vector and maps each name to its position there. Sprites are appended or
 * overwritten in place and never removed, so an index stays valid once handed out. The constructor
 * fills the table from BuiltIn through the same Add that later additions use, and that Add raises
 * the version against which cached indices are checked.
 */
#include "engine/ui/SpriteTable.h"

namespace engine {
namespace {

// The defaults are an opaque black accent, no roundness and no glyph, so a plain shape needs only
// a name, a shape and a colour.
UiSprite Make(std::string name, UiShape shape, Vec4 color, Vec4 accent = {0.f, 0.f, 0.f, 1.f}, float roundness = 0.f,
              std::string glyph = {}) {
    UiSprite s;
    s.name = std::move(name);
    s.shape = shape;
    s.color = color;
    s.accent = accent;
    s.roundness = roundness;
    s.glyph = std::move(glyph);
    return s;
}

} // namespace

void UiSpriteSheet::Validate(std::vector<std::string>& problems) const {
    // Appends to problems without clearing it, one entry for each unnamed sprite; an unnamed
    // second sprite is reported as 'sprites[1].name'.
    for (std::size_t i = 0; i < sprites.size(); ++i)
        if (sprites[i].name.empty()) problems.push_back("field 'sprites[" + std::to_string(i) + "].name': must not be empty");
}

std::vector<UiSprite> SpriteTable::BuiltIn() {
    const Vec4 white{1.f};
    const Vec4 dark{0.12f, 0.12f, 0.14f, 1.f};
    return {
        Make("white", UiShape::Rect, white),
        Make("box", UiShape::Rect, white),
        Make("rounded_box", UiShape::RoundedRect, white, dark, 0.25f),
        Make("panel", UiShape::RoundedRect, white, dark, 0.08f),
        Make("button", UiShape::RoundedRect, white, dark, 0.35f),
        Make("circle", UiShape::Circle, white),
        Make("ring", UiShape::Ring, white, dark, 0.15f),
        Make("triangle", UiShape::Triangle, white),
        Make("arrow", UiShape::Arrow, white),
        Make("chevron", UiShape::Chevron, white),
        Make("hand", UiShape::Hand, {1.f, 0.86f, 0.72f, 1.f}, {0.45f, 0.3f, 0.2f, 1.f}),
        Make("coin", UiShape::Coin, {1.f, 0.8f, 0.15f, 1.f}, {0.78f, 0.52f, 0.05f, 1.f}, 0.12f, "$"),
        Make("gem", UiShape::Diamond, {0.35f, 0.85f, 1.f, 1.f}, {0.1f, 0.45f, 0.7f, 1.f}),
        Make("star", UiShape::Star, {1.f, 0.85f, 0.2f, 1.f}),
        Make("check", UiShape::Check, {0.3f, 0.8f, 0.35f, 1.f}),
        Make("cross", UiShape::Cross, {0.9f, 0.25f, 0.2f, 1.f}),
        Make("gear", UiShape::Gear, white),
        Make("sound_on", UiShape::Speaker, white, white),
        Make("sound_off", UiShape::SpeakerOff, {0.6f, 0.6f, 0.64f, 1.f}, {0.9f, 0.25f, 0.2f, 1.f}),
        Make("vibration_on", UiShape::Phone, white, {0.3f, 0.8f, 0.35f, 1.f}),
        Make("vibration_off", UiShape::PhoneOff, {0.6f, 0.6f, 0.64f, 1.f}, {0.9f, 0.25f, 0.2f, 1.f}),
    };
}

SpriteTable::SpriteTable() {
    // The list returned by BuiltIn lives until the loop ends, so its sprites can be moved out
    // instead of copied.
    for (UiSprite& s : BuiltIn()) Add(std::move(s));
}

int SpriteTable::Add(UiSprite sprite) {
    ++version_;
    if (auto it = byName_.find(sprite.name); it != byName_.end()) {
        sprites_[static_cast<std::size_t>(it->second)] = std::move(sprite);
        return it->second;
    }
    const int index = static_cast<int>(sprites_.size());
    // The name must be copied into the map before the sprite is moved into the vector, or the key
    // would come from a moved-from string.
    byName_.emplace(sprite.name, index);
    // Growing the vector may reallocate it, so pointers from Get and references from At must not
    // be kept across an Add; indices may be.
    sprites_.push_back(std::move(sprite));
    return index;
}

void SpriteTable::Add(const UiSpriteSheet& sheet) {
    // When two sprites in a sheet share a name, the later one wins and takes the index of the
    // earlier.
    for (const UiSprite& s : sheet.sprites) Add(s);
}

int SpriteTable::Find(std::string_view name) const {
    // An empty name means no sprite, even if a sprite with an empty name has been added.
    if (name.empty()) return -1;
    // Each lookup builds a std::string for the key, a cost that Image::SpriteIndex avoids on
    // repeated calls.
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? -1 : it->second;
}

const UiSprite* SpriteTable::Get(std::string_view name) const {
    const int i = Find(name);
    return i < 0 ? nullptr : &sprites_[static_cast<std::size_t>(i)];
}

} // namespace engine
