#pragma once
// UpgradeZoneType: which upgrade screen a stand opens. The numbers are stored in the content
// files; never renumber.
#include <utility>

#include "game/tools/EnumNames.h"

namespace Kestrova {

enum class UpgradeZoneType : int {
    Unknown = 0,
    StaffUpgrade = 1,
    DevicesUpgrade = 2,
    ProductsUpgrade = 3,
    PlayerUpgrade = 4,
};

} // namespace Kestrova

template <>
struct engine::EnumNames<Kestrova::UpgradeZoneType> {
    using E = Kestrova::UpgradeZoneType;
    static constexpr std::pair<E, const char*> table[] = {
        {E::Unknown, "Unknown"},
        {E::StaffUpgrade, "StaffUpgrade"},
        {E::DevicesUpgrade, "DevicesUpgrade"},
        {E::ProductsUpgrade, "ProductsUpgrade"},
        {E::PlayerUpgrade, "PlayerUpgrade"},
    };
};
