/*
 * Switches a stage's gems on or off by gem type and gives their renderers the material the config
 * holds for that type.
 */
#include "game/mining/blocks/BlockStage.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "game/configs/BlockStageConfig.h"

namespace Kestrova {

void BlockStage::ChangeGemView(ResourceType targetGemType) {
    engine::GameObject* gems = gemsObject.Get();
    if (targetGemType == ResourceType::Unknown) {
        if (gems) gems->SetActive(false);
        return;
    }
    if (gems) gems->SetActive(true);
    // Without a config, or without an entry for the type, the gems are shown but keep the material
    // they had.
    const std::shared_ptr<engine::Material>* material = config ? config->GemMaterialsByTypes.Find(targetGemType) : nullptr;
    if (!material) return;
    for (const engine::Ref<engine::MeshRenderer>& renderer : gemsMeshRenderers)
        if (engine::MeshRenderer* gem = renderer.Get()) gem->SetMaterial(*material);
}

void BlockStage::Fields(engine::Archive& a) {
    a("config", config);
    a("gemsObject", gemsObject);
    a("gemsMeshRenderers", gemsMeshRenderers);
}

} // namespace Kestrova
