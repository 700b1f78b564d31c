#pragma once
// Turns mined pieces into cleaned items for the surface. Its mine part (with the receiver
// the miner unloads into) moves into each new mine; its shop part, one output zone per
// family (ore, gems), stands at the newest open mine entrance. Received pieces are counted
// per type and go back to their pool at once; a recycling loop then takes one batch at a
// time and, after the recycling time, makes one cleaned item that rides up a conveyor slot
// for three recycling times and jumps into its family's output zone. Nothing is saved.
#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
#include "game/abstract/ResourceType.h"
#include "game/mining/grinder/GrinderOutputGroup.h"
#include "game/mining/grinder/GrinderRecyclingCounts.h"

namespace engine {
class AudioSource;
class GameObject;
class ParticleEffect;
class Transform;
} // namespace engine

namespace Kestrova {

class Conveyor;
class GrinderConfig;
class GrinderConveyorSlot;
class MiningResource;
class MiningResourceReceiver;
class Resource;
class ResourcesManager;
class VfxsManager;

class Grinder : public engine::Component {
public:
    static constexpr int IsRecycling = engine::Animator::StringToHash("IsRecycling");

    engine::Event<ResourceType> OnAddedResource;

    void Awake() override;
    // Once, by the start-up sequence before the mines controller.
    void Setup();
    // One piece in: at the end of its jump (isImmediate false) or handed over at once.
    void AddResource(MiningResource& resource, bool isImmediate);
    // An unloading brackets itself with these: the look is on meanwhile.
    void StartReceivingResources();
    void StopReceivingResources();
    void SetMinePartPosition(engine::Transform& mineObjectPoint);
    // Back under the grinder, hidden: the mine it stood in is going away.
    void ReleaseMinePart();
    void SetShopPartPositions(engine::Transform* oreOutputGroupPoint, engine::Transform* gemOutputGroupPoint);
    // Stops the loop and books the item it was making into its output zone's saved contents.
    void PrepareSave();

    engine::Transform* ResourceReceivePoint() const { return resourceReceivePoint.Get(); }
    Kestrova::MiningResourceReceiver* MiningResourceReceiver() const { return miningResourceReceiver.Get(); }
    const std::vector<GrinderOutputGroup>& OutputGroups() const { return outputGroups; }
    const GrinderRecyclingCounts& RecyclingCounts() const { return recyclingResourcesData; }
    bool IsRecyclingLoopRunning() const { return recyclingCoroutine.IsRunning(); }
    bool IsLookOn() const { return isLookOn; }
    float RecyclingTime() const;

    // What the editor sets, for a grinder made in code (before Setup).
    struct Parts {
        Kestrova::MiningResourceReceiver* receiver = nullptr;
        engine::Transform* receivePoint = nullptr;
        engine::Transform* slotsParent = nullptr;
        engine::Transform* downShelf = nullptr;
        engine::Transform* topShelf = nullptr;
        engine::GameObject* mineObject = nullptr;
        engine::GameObject* shopObject = nullptr;
        engine::GameObject* oreGroupObject = nullptr;
        engine::GameObject* gemGroupObject = nullptr;
    };
    void Configure(std::shared_ptr<GrinderConfig> grinderConfig, std::vector<GrinderOutputGroup> groups, const Parts& parts);

    void Fields(engine::Archive& a) override;

private:
    void SetupOutputGroups();
    engine::Routine Recycling();
    void StartRecycling();
    void StopRecycling();
    bool TryRecycling(ResourceType& type);
    GrinderConveyorSlot* PickConveyorSlot() const;
    const GrinderOutputGroup* PickOutputGroup(ResourceType type) const;
    engine::Routine ResourceAnimation(engine::Ref<GrinderConveyorSlot> slot, engine::Ref<Resource> outputResource, GrinderOutputGroup group);

    std::shared_ptr<GrinderConfig> config;
    engine::Ref<engine::ParticleEffect> recyclingVfx;
    engine::Ref<engine::Animator> animator;
    engine::Ref<Conveyor> conveyor; // the shop part's belt, running while the look is on
    engine::Ref<Kestrova::MiningResourceReceiver> miningResourceReceiver;
    engine::Ref<engine::Transform> resourceReceivePoint;
    engine::Ref<engine::Transform> conveyorSlotsParent;
    engine::Ref<engine::Transform> downShelfPoint;
    engine::Ref<engine::Transform> topShelfPoint;
    std::vector<GrinderOutputGroup> outputGroups;
    engine::Ref<engine::GameObject> grinderMineObject;
    engine::Ref<engine::GameObject> grinderShopObject;
    engine::Ref<engine::GameObject> oreGroupObject;
    engine::Ref<engine::GameObject> gemGroupObject;

    engine::Ref<engine::AudioSource> recyclingAudioSource;
    std::vector<engine::Ref<GrinderConveyorSlot>> conveyorSlots;
    GrinderRecyclingCounts recyclingResourcesData;
    engine::RoutineHandle recyclingCoroutine;
    ResourcesManager* resourcesManager = nullptr;
    VfxsManager* vfxsManager = nullptr;
    bool isLookOn = false;
};

} // namespace Kestrova
