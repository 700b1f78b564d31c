#pragma once
// The grinder: seconds per output item, and the mined pieces of a type that make one
// cleaned item.
#include <string>
#include <vector>

#include "game/configs/ConfigAsset.h"
#include "game/abstract/ResourceType.h"
#include "game/configs/ConfigChecks.h"
#include "game/tools/containers/SerializableDictionary.h"

namespace Kestrova {

class GrinderConfig : public ConfigAsset {
public:
    float RecyclingTime = 0.0f;
    SerializableDictionary<ResourceType, int> ResourcesRecyclingCoefficientMap;

    void Fields(engine::Archive& a) override {
        a("RecyclingTime", RecyclingTime);
        a("ResourcesRecyclingCoefficientMap", ResourcesRecyclingCoefficientMap);
    }

protected:
    void CheckEntries(std::vector<std::string>& leftOut) override {
        ConfigChecks::NotNegative(leftOut, "RecyclingTime", RecyclingTime);
        // The grinder divides a type's pieces by its batch.
        ConfigChecks::MapEntries(leftOut, "ResourcesRecyclingCoefficientMap", ResourcesRecyclingCoefficientMap,
                                 [](int batch, ConfigChecks::Problems& why) { ConfigChecks::AtLeast(why, "", batch, 1); });
    }
};

} // namespace Kestrova
