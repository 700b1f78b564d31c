#pragma once
// The coin price of one item of a resource type, by the sales kind of the department.
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "game/abstract/ResourceType.h"
#include "game/abstract/SalesResourcesType.h"
#include "game/configs/ConfigChecks.h"
#include "game/tools/containers/SerializableDictionary.h"

namespace Kestrova {

class ResourcesPriceConfig : public engine::Asset {
public:
    SerializableDictionary<SalesResourcesType, SerializableDictionary<ResourceType, int>> PriceMap;

    void Fields(engine::Archive& a) override { a("PriceMap", PriceMap); }
    void Validate(std::vector<std::string>& problems) const override {
        for (const auto& [sales, prices] : PriceMap)
            for (const auto& [type, price] : prices)
                ConfigChecks::AtLeast(problems, "PriceMap[" + EnumToString(sales) + "][" + EnumToString(type) + "]", price, 0);
    }
};

} // namespace Kestrova
