#pragma once
// The particle effect template of each effect type; VfxsManager makes one pool per entry.
#include <memory>
#include <string>
#include <vector>

#include "game/configs/ConfigAsset.h"
#include "game/abstract/VfxType.h"
#include "game/configs/ConfigChecks.h"
#include "game/tools/containers/SerializableDictionary.h"

namespace Kestrova {

class VfxsConfig : public ConfigAsset {
public:
    SerializableDictionary<VfxType, std::shared_ptr<engine::Template>> VfxsPrefabs; // Vfx templates

    void Fields(engine::Archive& a) override { a("VfxsPrefabs", VfxsPrefabs); }

protected:
    void CheckEntries(std::vector<std::string>& leftOut) override {
        ConfigChecks::MapEntries(leftOut, "VfxsPrefabs", VfxsPrefabs, [](const std::shared_ptr<engine::Template>& prefab, ConfigChecks::Problems& why) {
            ConfigChecks::TemplateEntry(why, prefab, {"Vfx"});
        });
    }
};

} // namespace Kestrova
