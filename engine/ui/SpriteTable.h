#pragma once
// The sprites the interface can show, by name. Starts with the built-in set (circle,
// rounded_box, arrow, hand, coin, ...); the game adds its own icons, by code or from a
// UiSpriteSheet. Adding a name that exists replaces that sprite and keeps its index.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/ui/UiSprite.h"

namespace engine {

class SpriteTable {
public:
    SpriteTable(); // with the built-in sprites

    int Add(UiSprite sprite);
    void Add(const UiSpriteSheet& sheet);
    // -1 when there is no sprite of that name.
    int Find(std::string_view name) const;
    const UiSprite& At(int index) const { return sprites_.at(static_cast<std::size_t>(index)); }
    const UiSprite* Get(std::string_view name) const;
    std::size_t Count() const { return sprites_.size(); }
    const std::vector<UiSprite>& All() const { return sprites_; }
    // Grows whenever a sprite is added or replaced (for caches of looked-up indices).
    int Version() const { return version_; }

    static std::vector<UiSprite> BuiltIn();

private:
    std::vector<UiSprite> sprites_;
    std::unordered_map<std::string, int> byName_;
    int version_ = 0;
};

} // namespace engine
