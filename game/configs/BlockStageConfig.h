#pragma once
// The material that shows a block's embedded gem of each type.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/visual/Material.h"
#include "game/abstract/ResourceType.h"
#include "game/configs/ConfigChecks.h"
#include "game/tools/containers/SerializableDictionary.h"

namespace Kestrova {

class BlockStageConfig : public engine::Asset {
public:
    SerializableDictionary<ResourceType, std::shared_ptr<engine::Material>> GemMaterialsByTypes;

    void Fields(engine::Archive& a) override { a("GemMaterialsByTypes", GemMaterialsByTypes); }
    void Validate(std::vector<std::string>& problems) const override {
        for (const auto& [type, material] : GemMaterialsByTypes)
            if (!material) ConfigChecks::Add(problems, "GemMaterialsByTypes[" + EnumToString(type) + "]", "no material is set");
    }
};

} // namespace Kestrova
