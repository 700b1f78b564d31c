#pragma once
// WorkerType: a kind of hired character.
// The numbers are stored in the save file and the configuration files; never renumber.
#include <utility>

#include "game/tools/EnumNames.h"

namespace Kestrova {

enum class WorkerType : int {
    Unknown = 0,
    Cashier = 1,
    Seller = 2,
    Mover = 3,
};

} // namespace Kestrova

template <>
struct engine::EnumNames<Kestrova::WorkerType> {
    using E = Kestrova::WorkerType;
    static constexpr std::pair<E, const char*> table[] = {
        {E::Unknown, "Unknown"},
        {E::Cashier, "Cashier"},
        {E::Seller, "Seller"},
        {E::Mover, "Mover"},
    };
};
