#pragma once
// The machine of a sales department: takes the items of its input zone one at a time, works
// each for a time that shortens as the input zone fills up, and puts a product of the same
// type (grade Production) into its output zone. While it works, the product is already booked
// in the output zone's saved contents, so a save meanwhile keeps it.
//
// Per item: waiting -> intake (jump onto the machine, slide to the working point) -> working
// (the machine's own Working) -> output (slide off, jump into the output zone) -> waiting.
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routines/Task.h"
#include "game/abstract/IUpgradable.h"
#include "game/abstract/ResourceType.h"

namespace Kestrova {

class Conveyor;
class FabricatorAnimatorEventsListener;
class Resource;
class ResourcesManager;
class ResourcesZone;

class Fabricator : public engine::Component, public IUpgradable {
public:
    static constexpr int SpeedMultiplier = engine::Animator::StringToHash("SpeedMultiplier");

    // Called by the owning department in its own set-up.
    virtual void Setup();
    void UpdateUpgradeValues() override {}

    // Starts the processing routine unless it runs already or has nothing to do.
    void TryRecycling();
    void Run() { TryRecycling(); }

    // 1 + speedCoefficient × (input items DIV resourcesAmountForIncreaseSpeed).
    float GetCurrentSpeedCoefficient() const;
    float GetTargetWorkingDuration() const;

    ResourcesZone* RecyclingResourcesZone() const { return recyclingResourcesZone.Get(); }
    ResourcesZone* OutputResourcesZone() const { return outputResourcesZone.Get(); }
    Conveyor* GetConveyor() const { return conveyor.Get(); }
    engine::Animator* GetAnimator() const { return animator.Get(); }
    bool IsRecycling() const { return isRecycling; }

    void Fields(engine::Archive& a) override;

protected:
    // Works the item on the working point and gives back the product.
    virtual engine::Task<Resource*> Working(Resource& resource) = 0;

    // A pooled item of `type` at grade Production, reset and placed on the working point.
    Resource* PrepareProduct(ResourceType type);
    // Whole milliseconds of the current working duration, as the machines wait it.
    int WorkingMilliseconds() const;

    static void Play(const engine::Ref<engine::AudioSource>& source);
    static void Stop(const engine::Ref<engine::AudioSource>& source);

    float recyclingTime = 4.f;
    float speedCoefficient = 0.5f;
    int resourcesAmountForIncreaseSpeed = 5;
    int outputZoneCapacity = 10;
    engine::Ref<ResourcesZone> recyclingResourcesZone;
    engine::Ref<ResourcesZone> outputResourcesZone;
    engine::Ref<Conveyor> conveyor;
    engine::Ref<engine::Transform> slotInPoint;
    engine::Ref<engine::Transform> workingPoint;
    engine::Ref<engine::Transform> slotOutPoint;
    engine::Ref<engine::Animator> animator;
    engine::Ref<FabricatorAnimatorEventsListener> animatorEventsListener;
    engine::Ref<engine::AudioSource> resourceInAudioSource;
    engine::Ref<engine::AudioSource> workingAudioSource;
    engine::Ref<engine::AudioSource> resourceOutAudioSource;
    ResourcesManager* resourcesManager = nullptr;

private:
    engine::Task<> Recycle();
    engine::Task<> Intake(Resource& item);
    engine::Task<> Output(Resource& product, ResourceType bookedType);
    void ValidateRecyclingInteractionZoneViewActivity(ResourcesZone& zone);
    void ValidateRecyclingZoneView();

    bool isRecycling = false;
};

} // namespace Kestrova
