/*
 * Brings a mine level's blocks and loose mined pieces into play and tracks how much of the level
 * is destroyed. Setup first settles the saved health, then creates the parent object, resets the
 * counters, sets up the blocks and finally restores saved pieces. Each block's destruction event
 * raises the counter and the progress share. Without a player database the blocks are still set
 * up, but no pieces are restored.
 */
#include "game/mining/mines/MineGrid.h"

#include <set>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "game/core/Mediator.h"
#include "game/localdb/PlayerDB.h"
#include "game/managers/ResourcesManager.h"
#include "game/mining/MiningResource.h"
#include "game/mining/blocks/Block.h"
#include "game/tools/EnumNames.h"

namespace Kestrova {

void MineGrid::Setup() {
    Mediator* mediator = Mediator::Instance();
    PlayerDB* playerDB = mediator ? mediator->Get<PlayerDB>() : nullptr;
    // Saved health of another size belongs to another level.
    if (playerDB && playerDB->blockHealthData.Count() != blocks.size()) playerDB->blockHealthData.Clear();
    ReportRepeatedBlockIds();

    // Created before the blocks and pieces, because SetupBlocks dereferences it and restored
    // pieces are attached to it.
    resourcesParent = &GetScene().CreateObject("ResourcesParent", &GetTransform()).GetTransform();
    // Reset ahead of SetupBlocks, since destructions signalled during that call already count;
    // resetting afterwards would lose them.
    destructedBlocksAmount = 0;
    destructedProgress = 0.f;
    SetupBlocks();
    if (playerDB) RestoreMinedResources(*playerDB);
}

// Only logs, leaving the list as it is. With ids 4, 7, 4 the third insert fails and is reported
// once.
void MineGrid::ReportRepeatedBlockIds() const {
    std::set<int> seen;
    for (const engine::Ref<Block>& block : blocks)
        if (block && !seen.insert(block->Id()).second)
            engine::Log::Error("Level '{}': block id {} is used twice; both blocks share one saved health", GetGameObject().Name(),
                               block->Id());
}

void MineGrid::SetupBlocks() {
    // A copy: blocks saved as destroyed remove themselves while they set up.
    const std::vector<engine::Ref<Block>> levelBlocks = blocks;
    for (const engine::Ref<Block>& ref : levelBlocks) {
        Block* block = ref.Get();
        if (!block) {
            engine::Log::Error("Level '{}' lists a block that is missing", GetGameObject().Name());
            continue;
        }
        // Subscribed before Setup so that a block which reports its destruction while setting up
        // is counted.
        block->OnDestructed.Subscribe(this, &MineGrid::OnBlockDestructed);
        block->Setup(*resourcesParent);
    }
}

void MineGrid::RestoreMinedResources(PlayerDB& playerDB) {
    Mediator* mediator = Mediator::Instance();
    ResourcesManager* resources = mediator ? mediator->Get<ResourcesManager>() : nullptr;
    if (!resources) return;
    engine::Random& random = GetWorld().GetRandom();
    for (const auto& [key, data] : playerDB.minedResourcesData) {
        auto* piece = dynamic_cast<MiningResource*>(resources->GetResource(data.resourceType, ResourceGradeType::Ore));
        // The cast gives null both when no resource comes back and when it is not a
        // MiningResource; either way the record is skipped and the loop goes on.
        if (!piece) {
            engine::Log::Error("Level '{}': the saved piece {} of type {} has no mined-piece template; it stays in the record",
                               GetGameObject().Name(), key, EnumToString(data.resourceType));
            continue;
        }
        piece->GetTransform().SetParent(resourcesParent.Get(), true);
        // Only the position comes from the record; the rotation is drawn anew at each restore.
        piece->GetTransform().SetPositionAndRotation(data.position, random.Rotation());
        piece->RestoreMining(key);
    }
}

void MineGrid::OnBlockDestructed() {
    ++destructedBlocksAmount;
    // The divisor is the full list size, so 5 destroyed blocks out of 20 give 0.25.
    destructedProgress = static_cast<float>(destructedBlocksAmount) / static_cast<float>(blocks.size());
}

void MineGrid::OnDestroy() {
    // The handler is a member of this grid, so blocks that outlive it must not keep the
    // subscription.
    for (const engine::Ref<Block>& block : blocks)
        if (block) block->OnDestructed.UnsubscribeAll(this);
}

void MineGrid::Fields(engine::Archive& a) {
    a("blocks", blocks);
    a("resourcesParent", resourcesParent);
    a("destructedBlocksAmount", destructedBlocksAmount);
    a("destructedProgress", destructedProgress);
}

} // namespace Kestrova
