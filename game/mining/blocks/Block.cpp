/*
 * Turns mining hits into lost health, stage changes, thrown ore pieces and finally the removal of
 * the block. Setup must run first: it fetches the services, takes the health from the record and
 * picks the stage from which later hits count on. Mine then leads a hit through Damage, the bounce
 * and the stage drops, and ends in DestroyByMining once the health reaches 0. Both kinds of drop
 * go through TryGenerateMetal and SpawnResource.
 */
#include "game/mining/blocks/Block.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/routines/TweenSystem.h"
#include "engine/routines/Tweens.h"
#include "game/abstract/IMiner.h"
#include "game/core/Mediator.h"
#include "game/localdb/PlayerDB.h"
#include "game/managers/FeedbackManager.h"
#include "game/managers/ResourcesManager.h"
#include "game/managers/Vfx.h"
#include "game/managers/VfxsManager.h"
#include "game/mining/MiningResource.h"
#include "game/mining/MiningTool.h"
#include "game/mining/blocks/BlockStage.h"
#include "game/tools/EnumNames.h"

namespace Kestrova {

namespace {

constexpr float kRestScaleAtNoHealth = 0.75f;
constexpr float kMinBounceDip = 0.04f;
constexpr float kMaxBounceDip = 0.1f;
constexpr float kBounceDownSeconds = 0.05f;
constexpr float kBounceUpSeconds = 0.075f;
constexpr float kTipScatterRadius = 0.25f;

} // namespace

void Block::Setup(engine::Transform& parent) {
    if (Mediator* mediator = Mediator::Instance()) {
        resourcesManager = mediator->Get<ResourcesManager>();
        feedbackManager = mediator->Get<FeedbackManager>();
        playerDB = mediator->Get<PlayerDB>();
    }
    resourcesParent = &parent;
    currentHealth = defaultHealth;
    if (playerDB) {
        // Only a block without an entry gets full health written; an existing entry, even one of 0
        // or less, is kept and read back below.
        if (!playerDB->blockHealthData.ContainsKey(id)) playerDB->blockHealthData.Add(id, defaultHealth);
        currentHealth = playerDB->blockHealthData.At(id);
    }
    ShowStageOfHealth();
    // A block mined out earlier goes again without drops: OnDestructed tells its listeners, while
    // OnMined stays silent.
    if (currentHealth <= 0.f) {
        isDestroyed = true;
        OnDestructed.Invoke();
        GetScene().Destroy(GetGameObject());
    }
}

// Every stage whose share range holds the health is shown; the index is the last of them.
void Block::ShowStageOfHealth() {
    // With stages (0.5, 1] and (0, 0.5], 5 of 10 health gives a share of 0.5 and shows the second
    // stage. A share of 0 fits neither, so both are hidden and the index stays 0.
    const float share = currentHealth / defaultHealth;
    currentStageIndex = 0;
    for (int i = 0; i < static_cast<int>(blockDamageStagesData.size()); ++i) {
        const BlockDamageStageData& stage = blockDamageStagesData[i];
        const bool inStage = stage.minHealthPercentForStage < share && share <= stage.maxHealthPercentForStage;
        SetStageVisible(i, inStage);
        if (inStage) currentStageIndex = i;
    }
}

void Block::SetStageVisible(int stageIndex, bool visible) {
    if (stageIndex < 0 || stageIndex >= static_cast<int>(blockDamageStagesData.size())) return;
    if (BlockStage* stage = blockDamageStagesData[stageIndex].viewStage.Get()) stage->GetGameObject().SetActive(visible);
}

void Block::Mine(float minePower, IMiner& miner) {
    // The object stays until the end of the frame, so without this test another hit in that frame
    // would drop everything again.
    if (isDestroyed) return;
    Feedback(ActionType::BlockHit);
    Damage(minePower, miner);
    if (currentHealth <= 0.f) DestroyByMining(miner);
}

void Block::Damage(float minePower, IMiner& miner) {
    // Health may fall below 0 and is recorded that way; Setup treats such a value like 0.
    currentHealth -= minePower;
    if (playerDB) playerDB->blockHealthData[id] = currentHealth;
    healthProgress = currentHealth / defaultHealth;
    DamageAnimation();
    LeavePassedStages(miner);
}

// A share exactly on a stage's lower bound stays in the stage; one hit may pass several
// stages, and each drops its batch.
void Block::LeavePassedStages(IMiner& miner) {
    // The clamp turns a negative share into 0, which does not pass a last lower bound of 0. With
    // lower bounds 0.66, 0.33 and 0, a hit from stage 0 down to a share of 0.2 passes the first
    // two: the index becomes 2 and two batches drop.
    const float share = std::clamp(currentHealth / defaultHealth, 0.f, 1.f);
    const int lastStage = static_cast<int>(blockDamageStagesData.size()) - 1;
    for (int i = currentStageIndex; i <= lastStage; ++i) {
        if (!(share < blockDamageStagesData[i].minHealthPercentForStage)) continue;
        // Authored bounds whose last lower bound lies above 0 keep the last stage shown.
        if (currentStageIndex >= lastStage) break;
        SetStageVisible(currentStageIndex, false);
        ++currentStageIndex;
        SetStageVisible(currentStageIndex, true);
        TryGenerateMetal(resourcesSpawnData, miner);
        Feedback(ActionType::BlockDamage);
    }
}

// A new hit first completes the running bounce, so the view never stays at a dipped scale.
void Block::DamageAnimation() {
    if (damageAnimationSequence.IsActive()) damageAnimationSequence.Kill(true);
    engine::GameObject* viewObject = view.Get();
    if (!viewObject) return;
    engine::Transform& viewTransform = viewObject->GetTransform();
    // The rest scale falls from 1 at full health to 0.75 at none. At half health it is 0.875, and
    // a dip of 0.1 takes the view to 0.7875 before it comes back.
    const float restScale = kRestScaleAtNoHealth + (1.f - kRestScaleAtNoHealth) * std::clamp(healthProgress, 0.f, 1.f);
    const float dip = GetWorld().GetRandom().Range(kMinBounceDip, kMaxBounceDip);
    engine::Tweens& tweens = engine::TweensOf(viewTransform);
    damageAnimationSequence = tweens.NewSequence();
    damageAnimationSequence.Append(tweens.Scale(viewTransform, restScale - dip * restScale, kBounceDownSeconds))
        .Append(tweens.Scale(viewTransform, restScale, kBounceUpSeconds))
        .SetLink(GetGameObject())
        .OnComplete([&viewTransform, restScale] { viewTransform.SetLocalScale(engine::Vec3(restScale)); });
}

void Block::DestroyByMining(IMiner& miner) {
    // These pieces come on top of the batches LeavePassedStages has just dropped for the same hit.
    TryGenerateMetal(destroyResourcesSpawnData, miner);
    if (gemResourceType != ResourceType::Unknown) {
        Feedback(ActionType::GemSpawn);
        SpawnResource(gemResourceType, miner);
    }
    Feedback(ActionType::BlockDestroy);
    if (Mediator* mediator = Mediator::Instance())
        if (auto* vfxs = mediator->Get<VfxsManager>())
            if (Vfx* effect = vfxs->GetShowVfx(VfxType::BlockDestroy, GetTransform().Position()))
                if (engine::ParticleEffect* particles = effect->ParticleSystemRenderer()) particles->SetSharedMaterial(Material());
    // Set before the events, so a listener that calls Mine again cannot start a second
    // destruction. The object itself goes last, after both events have used it.
    isDestroyed = true;
    OnMined.Invoke(*this);
    OnDestructed.Invoke();
    GetScene().Destroy(GetGameObject());
}

// No probabilities: every stage left and every destruction drops.
void Block::TryGenerateMetal(const ResourcesSpawnData& spawnData, IMiner& miner) {
    // The integer upper bound is exclusive, hence the + 1: amounts 2 to 4 become Range(2, 5).
    const int amount = GetWorld().GetRandom().Range(spawnData.minMetalSpawnAmount, spawnData.maxMetalSpawnAmount + 1);
    for (int i = 0; i < amount; ++i) SpawnResource(spawnData.metalResourceType, miner);
}

// The piece appears near the tool tip and is thrown towards the miner, upwards and sideways
// along the world x axis. A type with no mined-piece template drops nothing (the resources
// manager has logged it).
void Block::SpawnResource(ResourceType type, IMiner& miner) {
    if (!resourcesManager) return;
    Resource* item = resourcesManager->GetResource(type, ResourceGradeType::Ore);
    if (!item) return;
    auto* piece = dynamic_cast<MiningResource*>(item);
    if (!piece) {
        engine::Log::Error("{} of grade Ore is not a mined piece (no MiningResource on its template); block {} drops none",
                           EnumToString(type), id);
        // The item has already been taken from the manager, so it is handed back before leaving.
        resourcesManager->ReturnResource(*item);
        return;
    }
    engine::Random& random = GetWorld().GetRandom();
    const engine::Vec3 scatter = random.InsideUnitSphere();
    const engine::Quat rotation = random.Rotation();

    engine::Transform& pieceTransform = piece->GetTransform();
    pieceTransform.SetParent(resourcesParent.Get(), true);
    // Without a tool or a tip point the piece starts around the block's own position.
    const engine::Transform* tip = miner.MiningTool() ? miner.MiningTool()->TipPoint() : nullptr;
    const engine::Vec3 origin = tip ? tip->Position() : GetTransform().Position();
    pieceTransform.SetPositionAndRotation(origin + kTipScatterRadius * scatter, rotation);

    const engine::Vec3 toMiner = miner.GetMinerTransform().Position() - GetTransform().Position();
    const float distance = glm::length(toMiner);
    // A miner exactly at the block's position would mean dividing by zero; the piece then gets
    // just the upward and sideways push.
    const engine::Vec3 direction = distance > 0.00001f ? toMiner / distance : engine::Vec3(0.f);
    const float up = random.Range(1.f, 1.5f);
    const float side = random.Range(-0.5f, 0.5f);
    const float strength = random.Range(1.5f, 2.5f);
    // The direction has length 1, so the miner's distance does not change the force. With strength
    // 2, up 1.2, side 0 and a miner level with the block, the impulse is 2 towards the miner and
    // 2.4 upwards.
    piece->Throw(strength * (direction + engine::math::kUp * up + engine::math::kRight * side));
}

void Block::Feedback(ActionType action) {
    if (feedbackManager) feedbackManager->Action(action, -1.f);
}

std::shared_ptr<engine::Material> Block::Material() {
    engine::MeshRenderer* renderer = meshRenderer.Get();
    return renderer ? renderer->GetMaterialPtr() : nullptr;
}

void Block::Fields(engine::Archive& a) {
    a("id", id);
    a("meshRenderer", meshRenderer);
    a("view", view);
    a("blockDamageStagesData", blockDamageStagesData);
    a("defaultHealth", defaultHealth);
    a("gemResourceType", gemResourceType);
    a("resourcesSpawnData", resourcesSpawnData);
    a("destroyResourcesSpawnData", destroyResourcesSpawnData);
    // Passed like the rest, but Setup overwrites the health and the stage index from the record
    // and the stage bounds.
    a("currentHealth", currentHealth);
    a("currentStageIndex", currentStageIndex);
}

} // namespace Kestrova
