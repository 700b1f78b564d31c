#pragma once
// The coin price of one item of a resource type, by the sales kind of the department.
#include <string>
#include <vector>

#include "game/configs/ConfigAsset.h"
#include "game/abstract/ResourceType.h"
#include "game/abstract/SalesResourcesType.h"
#include "game/configs/ConfigChecks.h"
#include "game/tools/containers/SerializableDictionary.h"

namespace Kestrova {

class ResourcesPriceConfig : public ConfigAsset {
public:
    SerializableDictionary<SalesResourcesType, SerializableDictionary<ResourceType, int>> PriceMap;

    void Fields(engine::Archive& a) override { a("PriceMap", PriceMap); }

protected:
    void CheckEntries(std::vector<std::string>& leftOut) override {
        ConfigChecks::MapEntries(leftOut, "PriceMap", PriceMap);
        for (auto& [sales, prices] : PriceMap)
            ConfigChecks::MapEntries(leftOut, "PriceMap[" + EnumToString(sales) + "]", prices,
                                     [](int price, ConfigChecks::Problems& why) { ConfigChecks::AtLeast(why, "", price, 0); });
    }
};

} // namespace Kestrova
