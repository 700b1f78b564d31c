#pragma once
// ResourceGradeType: how far an item has been processed.
// The numbers are stored in the save file and the configuration files; never renumber.
#include <utility>

#include "game/tools/EnumNames.h"

namespace Kestrova {

enum class ResourceGradeType : int {
    Unknown = 0,
    Default = 1,
    Ore = 2,
    OreClean = 3,
    Production = 4,
};

} // namespace Kestrova

template <>
struct engine::EnumNames<Kestrova::ResourceGradeType> {
    using E = Kestrova::ResourceGradeType;
    static constexpr std::pair<E, const char*> table[] = {
        {E::Unknown, "Unknown"},
        {E::Default, "Default"},
        {E::Ore, "Ore"},
        {E::OreClean, "OreClean"},
        {E::Production, "Production"},
    };
};
