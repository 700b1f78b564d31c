#pragma once
// The customers of the shop floor and the pause between spawns per shop level.
#include <memory>
#include <string>
#include <vector>

#include "game/configs/ConfigAsset.h"
#include "game/configs/ConfigChecks.h"

namespace Kestrova {

class CustomersSpawningConfig : public ConfigAsset {
public:
    std::vector<std::shared_ptr<engine::Template>> CustomerPrefabs; // Customer templates
    std::vector<float> CustomersSpawnCooldownForLevels;             // seconds, one per shop level

    void Fields(engine::Archive& a) override {
        ReadEach(a, "CustomerPrefabs", CustomerPrefabs);
        a("CustomersSpawnCooldownForLevels", CustomersSpawnCooldownForLevels);
    }
    // The spawner takes the entry of its level or the last one: there must be one.
    void Validate(std::vector<std::string>& problems) const override {
        if (CustomersSpawnCooldownForLevels.empty() || !(CustomersSpawnCooldownForLevels.front() >= 0.0f))
            ConfigChecks::Add(problems, "CustomersSpawnCooldownForLevels", "needs a first entry that is not negative");
    }

protected:
    void CheckEntries(std::vector<std::string>& leftOut) override {
        ConfigChecks::ListEntries(leftOut, "CustomerPrefabs", CustomerPrefabs,
                                  [](const auto& prefab, std::size_t, ConfigChecks::Problems& why) { ConfigChecks::TemplateEntry(why, prefab); });
        // Entries are per level: the levels after a bad one take the last good entry.
        ConfigChecks::ListPrefix(leftOut, "CustomersSpawnCooldownForLevels", CustomersSpawnCooldownForLevels,
                                 [](float cooldown, std::size_t, ConfigChecks::Problems& why) {
                                     if (!(cooldown >= 0.0f)) why.push_back(": must not be negative, is " + ConfigChecks::Number(cooldown));
                                 });
    }
};

} // namespace Kestrova
