#pragma once
// The customers of the shop floor and the pause between spawns per shop level.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "game/configs/ConfigChecks.h"

namespace Kestrova {

class CustomersSpawningConfig : public engine::Asset {
public:
    std::vector<std::shared_ptr<engine::Template>> CustomerPrefabs; // Customer templates
    std::vector<float> CustomersSpawnCooldownForLevels;             // seconds, one per shop level

    void Fields(engine::Archive& a) override {
        a("CustomerPrefabs", CustomerPrefabs);
        a("CustomersSpawnCooldownForLevels", CustomersSpawnCooldownForLevels);
    }
    void Validate(std::vector<std::string>& problems) const override {
        for (std::size_t i = 0; i < CustomerPrefabs.size(); ++i)
            ConfigChecks::Template(problems, "CustomerPrefabs[" + std::to_string(i) + "]", CustomerPrefabs[i]);
        // The spawner takes the entry of its level or the last one: there must be one.
        if (CustomersSpawnCooldownForLevels.empty()) ConfigChecks::Add(problems, "CustomersSpawnCooldownForLevels", "needs at least one entry");
        for (std::size_t i = 0; i < CustomersSpawnCooldownForLevels.size(); ++i)
            ConfigChecks::NotNegative(problems, "CustomersSpawnCooldownForLevels[" + std::to_string(i) + "]", CustomersSpawnCooldownForLevels[i]);
    }
};

} // namespace Kestrova
