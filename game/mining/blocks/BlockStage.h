#pragma once
// The look of one damage stage of a block, with the gems that show in it.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/visual/MeshRenderer.h"
#include "game/abstract/ResourceType.h"

namespace engine {
class GameObject;
}

namespace Kestrova {

class BlockStageConfig;

class BlockStage : public engine::Component {
public:
    // Shows the stage's gems in the material of that type; Unknown hides them. The stages'
    // gem looks come with the templates, so the game itself never calls it.
    void ChangeGemView(ResourceType targetGemType);

    void Fields(engine::Archive& a) override;

private:
    std::shared_ptr<BlockStageConfig> config;
    engine::Ref<engine::GameObject> gemsObject;
    std::vector<engine::Ref<engine::MeshRenderer>> gemsMeshRenderers;
};

} // namespace Kestrova
