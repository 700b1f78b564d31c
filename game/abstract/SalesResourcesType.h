#pragma once
// SalesResourcesType: what a sales department sells.
// The numbers are stored in the save file and the configuration files; never renumber.
#include <utility>

#include "game/tools/EnumNames.h"

namespace Kestrova {

enum class SalesResourcesType : int {
    Unknown = 0,
    Ore = 1,
    Gem = 2,
    Ingot = 3,
};

} // namespace Kestrova

template <>
struct engine::EnumNames<Kestrova::SalesResourcesType> {
    using E = Kestrova::SalesResourcesType;
    static constexpr std::pair<E, const char*> table[] = {
        {E::Unknown, "Unknown"},
        {E::Ore, "Ore"},
        {E::Gem, "Gem"},
        {E::Ingot, "Ingot"},
    };
};
