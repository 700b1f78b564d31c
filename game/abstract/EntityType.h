#pragma once
// EntityType: whose upgrades an upgrade configuration holds.
// The numbers are stored in the save file and the configuration files; never renumber.
#include <utility>

#include "game/tools/EnumNames.h"

namespace Kestrova {

enum class EntityType : int {
    Unknown = 0,
    Player = 1,
    Staff = 2,
};

} // namespace Kestrova

template <>
struct engine::EnumNames<Kestrova::EntityType> {
    using E = Kestrova::EntityType;
    static constexpr std::pair<E, const char*> table[] = {
        {E::Unknown, "Unknown"},
        {E::Player, "Player"},
        {E::Staff, "Staff"},
    };
};
