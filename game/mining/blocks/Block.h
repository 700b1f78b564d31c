#pragma once
// One block of a mine level. Mining hits wear its health down; the health is written to
// PlayerDB::blockHealthData under the block's id on every hit, so a level resumes with its
// blocks as they were. Each damage stage it leaves drops a batch of ore pieces; its
// destruction drops a further batch and, when it holds one, a gem. Pieces appear at the
// miner's tool tip and are thrown towards the miner.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/routines/Tween.h"
#include "engine/visual/MeshRenderer.h"
#include "game/abstract/ActionType.h"
#include "game/abstract/IMineable.h"
#include "game/abstract/ResourceType.h"
#include "game/mining/blocks/BlockDamageStageData.h"
#include "game/mining/blocks/ResourcesSpawnData.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace Kestrova {

class FeedbackManager;
class PlayerDB;
class ResourcesManager;
class VfxsManager;

class Block : public engine::Component, public IMineable {
public:
    // Raised when the block is destroyed, and at set-up when its saved health is 0 or less.
    engine::Event<> OnDestructed;
    // Raised when mining destroys the block.
    engine::Event<IMineable&> OnMined;

    // Called once by the level's grid (after it subscribed to OnDestructed): reads or writes
    // the saved health, shows its stage, and removes a block saved as destroyed.
    void Setup(engine::Transform& resourcesParent);
    // One mining hit.
    void Mine(float minePower, IMiner& miner) override;
    void SetId(int newId) { id = newId; }

    engine::Event<IMineable&>& MinedEvent() override { return OnMined; }
    engine::Transform& GetMineableTransform() override { return GetTransform(); }
    std::shared_ptr<engine::Material> Material() override;
    float DefaultHealth() const override { return defaultHealth; }
    float CurrentHealth() const { return currentHealth; }
    // Health share after the last hit, unclamped; 0 until the first hit.
    float HealthProgress() const override { return healthProgress; }
    int Id() const { return id; }
    int CurrentStageIndex() const { return currentStageIndex; }

    void Fields(engine::Archive& a) override;

private:
    void ShowStageOfHealth();
    void Damage(float minePower, IMiner& miner);
    void LeavePassedStages(IMiner& miner);
    void DamageAnimation();
    void DestroyByMining(IMiner& miner);
    void TryGenerateMetal(const ResourcesSpawnData& spawnData, IMiner& miner);
    void SpawnResource(ResourceType type, IMiner& miner);
    void SetStageVisible(int stageIndex, bool visible);
    void Feedback(ActionType action);

    int id = 0;
    engine::Ref<engine::MeshRenderer> meshRenderer;
    engine::Ref<engine::GameObject> view;
    std::vector<BlockDamageStageData> blockDamageStagesData;
    float defaultHealth = 1.f;
    ResourceType gemResourceType = ResourceType::Unknown;
    ResourcesSpawnData resourcesSpawnData;
    ResourcesSpawnData destroyResourcesSpawnData;

    float currentHealth = 0.f;
    int currentStageIndex = 0;
    engine::Sequence damageAnimationSequence;
    engine::Ref<engine::Transform> resourcesParent;
    float healthProgress = 0.f;
    bool isDestroyed = false; // its object goes at the end of the frame

    ResourcesManager* resourcesManager = nullptr;
    FeedbackManager* feedbackManager = nullptr;
    PlayerDB* playerDB = nullptr;
};

} // namespace Kestrova
