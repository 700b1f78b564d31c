#pragma once
// The particle effect template of each effect type; VfxsManager makes one pool per entry.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "game/abstract/VfxType.h"
#include "game/configs/ConfigChecks.h"
#include "game/tools/containers/SerializableDictionary.h"

namespace Kestrova {

class VfxsConfig : public engine::Asset {
public:
    SerializableDictionary<VfxType, std::shared_ptr<engine::Template>> VfxsPrefabs; // Vfx templates

    void Fields(engine::Archive& a) override { a("VfxsPrefabs", VfxsPrefabs); }
    void Validate(std::vector<std::string>& problems) const override {
        for (const auto& [type, prefab] : VfxsPrefabs)
            ConfigChecks::Template(problems, "VfxsPrefabs[" + EnumToString(type) + "]", prefab, {"Vfx"});
    }
};

} // namespace Kestrova
