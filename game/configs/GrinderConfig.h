#pragma once
// The grinder: seconds per output item, and the mined pieces of a type that make one
// cleaned item.
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "game/abstract/ResourceType.h"
#include "game/configs/ConfigChecks.h"
#include "game/tools/containers/SerializableDictionary.h"

namespace Kestrova {

class GrinderConfig : public engine::Asset {
public:
    float RecyclingTime = 0.0f;
    SerializableDictionary<ResourceType, int> ResourcesRecyclingCoefficientMap;

    void Fields(engine::Archive& a) override {
        a("RecyclingTime", RecyclingTime);
        a("ResourcesRecyclingCoefficientMap", ResourcesRecyclingCoefficientMap);
    }
    void Validate(std::vector<std::string>& problems) const override {
        ConfigChecks::NotNegative(problems, "RecyclingTime", RecyclingTime);
        for (const auto& [type, batch] : ResourcesRecyclingCoefficientMap)
            ConfigChecks::AtLeast(problems, "ResourcesRecyclingCoefficientMap[" + EnumToString(type) + "]", batch, 1);
    }
};

} // namespace Kestrova
