#pragma once
// ResourceType: the kind of a carried item; the race of each type comes from the resources configuration.
// The numbers are stored in the save file and the configuration files; never renumber.
#include <utility>

#include "game/tools/EnumNames.h"

namespace Kestrova {

enum class ResourceType : int {
    Unknown = 0,
    Money = 1,
    Copper = 10,
    Silver = 11,
    Gold = 12,
    Adamantite = 13,
    Mithril = 14,
    Obsidian = 15,
    Cobalt = 16,
    Dragonite = 17,
    Void = 18,
    Ruby = 21,
    Amethyst = 22,
    Topaz = 23,
    Emerald = 24,
    Sapphire = 25,
    Diamond = 26,
    Tanzanite = 27,
    Opal = 28,
};

} // namespace Kestrova

template <>
struct engine::EnumNames<Kestrova::ResourceType> {
    using E = Kestrova::ResourceType;
    static constexpr std::pair<E, const char*> table[] = {
        {E::Unknown, "Unknown"},
        {E::Money, "Money"},
        {E::Copper, "Copper"},
        {E::Silver, "Silver"},
        {E::Gold, "Gold"},
        {E::Adamantite, "Adamantite"},
        {E::Mithril, "Mithril"},
        {E::Obsidian, "Obsidian"},
        {E::Cobalt, "Cobalt"},
        {E::Dragonite, "Dragonite"},
        {E::Void, "Void"},
        {E::Ruby, "Ruby"},
        {E::Amethyst, "Amethyst"},
        {E::Topaz, "Topaz"},
        {E::Emerald, "Emerald"},
        {E::Sapphire, "Sapphire"},
        {E::Diamond, "Diamond"},
        {E::Tanzanite, "Tanzanite"},
        {E::Opal, "Opal"},
    };
};
