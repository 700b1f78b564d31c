#pragma once
// UpgradeType: an upgradable parameter.
// The numbers are stored in the save file and the configuration files; never renumber.
#include <utility>

#include "game/tools/EnumNames.h"

namespace Kestrova {

enum class UpgradeType : int {
    Unknown = 0,
    Price = 1,
    Capacity = 2,
    Speed = 3,
    Power = 4,
    MiningCapacity = 5,
    HandCapacity = 6,
};

} // namespace Kestrova

template <>
struct engine::EnumNames<Kestrova::UpgradeType> {
    using E = Kestrova::UpgradeType;
    static constexpr std::pair<E, const char*> table[] = {
        {E::Unknown, "Unknown"},
        {E::Price, "Price"},
        {E::Capacity, "Capacity"},
        {E::Speed, "Speed"},
        {E::Power, "Power"},
        {E::MiningCapacity, "MiningCapacity"},
        {E::HandCapacity, "HandCapacity"},
    };
};
