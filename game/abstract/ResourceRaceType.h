#pragma once
// ResourceRaceType: the family of a resource type.
// The numbers are stored in the save file and the configuration files; never renumber.
#include <utility>

#include "game/tools/EnumNames.h"

namespace Kestrova {

enum class ResourceRaceType : int {
    Unknown = 0,
    Ore = 1,
    Gem = 2,
};

} // namespace Kestrova

template <>
struct engine::EnumNames<Kestrova::ResourceRaceType> {
    using E = Kestrova::ResourceRaceType;
    static constexpr std::pair<E, const char*> table[] = {
        {E::Unknown, "Unknown"},
        {E::Ore, "Ore"},
        {E::Gem, "Gem"},
    };
};
