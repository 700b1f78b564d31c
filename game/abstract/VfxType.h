#pragma once
// VfxType: a pooled particle effect; the names are the pool ids.
// The numbers are stored in the save file and the configuration files; never renumber.
#include <utility>

#include "game/tools/EnumNames.h"

namespace Kestrova {

enum class VfxType : int {
    Unknown = 0,
    Mining = 1,
    Grinder = 2,
    BlockDestroy = 3,
    Payment = 4,
    MiningHard = 5,
    StaffPurchase = 6,
};

} // namespace Kestrova

template <>
struct engine::EnumNames<Kestrova::VfxType> {
    using E = Kestrova::VfxType;
    static constexpr std::pair<E, const char*> table[] = {
        {E::Unknown, "Unknown"},
        {E::Mining, "Mining"},
        {E::Grinder, "Grinder"},
        {E::BlockDestroy, "BlockDestroy"},
        {E::Payment, "Payment"},
        {E::MiningHard, "MiningHard"},
        {E::StaffPurchase, "StaffPurchase"},
    };
};
