#pragma once
// The root of one level's template: its blocks, the parent of the pieces dropped in it, and
// the share of its blocks destroyed so far (counted again at each set-up, since blocks saved
// as destroyed report themselves while they set up).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
}

namespace Kestrova {

class Block;
class PlayerDB;

class MineGrid : public engine::Component {
public:
    // Called by the mines controller right after building the level: sets up the blocks
    // from the saved health and lays the saved pieces back where they rested.
    void Setup();

    float DestructedProgress() const { return destructedProgress; }
    int DestructedBlocksAmount() const { return destructedBlocksAmount; }
    const std::vector<engine::Ref<Block>>& Blocks() const { return blocks; }
    engine::Transform* ResourcesParent() const { return resourcesParent.Get(); }

    void OnDestroy() override;
    void Fields(engine::Archive& a) override;

private:
    void ReportRepeatedBlockIds() const;
    void SetupBlocks();
    void RestoreMinedResources(PlayerDB& playerDB);
    void OnBlockDestructed();

    std::vector<engine::Ref<Block>> blocks;
    engine::Ref<engine::Transform> resourcesParent;
    int destructedBlocksAmount = 0;
    float destructedProgress = 0.f;
};

} // namespace Kestrova
