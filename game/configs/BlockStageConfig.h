/*
 * Maps gem types to materials and, after loading, has the entries without a material reported and
 * left out, so one gap does not cost the other gems theirs.
 */
#pragma once
// The material that shows a block's embedded gem of each type.
#include <memory>
#include <string>
#include <vector>

#include "game/configs/ConfigAsset.h"
#include "engine/visual/Material.h"
#include "game/abstract/ResourceType.h"
#include "game/configs/ConfigChecks.h"
#include "game/tools/containers/SerializableDictionary.h"

namespace Kestrova {

class BlockStageConfig : public ConfigAsset {
public:
    SerializableDictionary<ResourceType, std::shared_ptr<engine::Material>> GemMaterialsByTypes;

    void Fields(engine::Archive& a) override { a("GemMaterialsByTypes", GemMaterialsByTypes); }

protected:
    // Runs from ConfigAsset::OnLoaded once the fields are read. There is no Validate here, so this
    // class itself never refuses the whole asset.
    void CheckEntries(std::vector<std::string>& leftOut) override {
        ConfigChecks::MapEntries(leftOut, "GemMaterialsByTypes", GemMaterialsByTypes,
                                 [](const std::shared_ptr<engine::Material>& material, ConfigChecks::Problems& why) {
                                     if (!material) why.push_back(": no material is set");
                                 });
    }
};

} // namespace Kestrova
