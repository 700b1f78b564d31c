/*
 * Counts received pieces by type and lets one routine work the counts off. AddResource feeds the
 * counts and starts Recycling if it is not running; Recycling asks TryRecycling for a batch,
 * waits, and hands the new item to a separate ResourceAnimation routine, which delivers it to a
 * zone. Setup must come first, since it finds the managers, conveyor slots and types that the
 * others use. PrepareSave empties the same counts without the animation. The look is shared by the
 * loop and by unloading, through StartRecycling and StopRecycling.
 */
#include "game/mining/grinder/Grinder.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/routines/RoutineSystem.h"
#include "engine/routines/TweenSystem.h"
#include "engine/routines/Waits.h"
#include "engine/visual/ParticleEffect.h"
#include "game/abstract/ResourceGradeType.h"
#include "game/abstract/VfxType.h"
#include "game/configs/GrinderConfig.h"
#include "game/core/Mediator.h"
#include "game/managers/ResourcesManager.h"
#include "game/managers/VfxsManager.h"
#include "game/mining/MiningResource.h"
#include "game/mining/grinder/GrinderConveyorSlot.h"
#include "game/mining/grinder/MiningResourceReceiver.h"
#include "game/productions/Resource.h"
#include "game/productions/ResourcesZone.h"
#include "game/productions/fabricators/Conveyor.h"

namespace Kestrova {

namespace {

constexpr float kOutputJumpPower = 0.25f;
// A ride lasts this many recycling times, while the loop goes on to the next batch after one. At a
// recycling time of 2 s a ride takes 6 s and a new item can come every 2 s, so about three rides
// overlap and as many slots are needed.
constexpr int kConveyorRideRecyclingTimes = 3;

// Resets position and rotation relative to the new parent, so the object sits exactly on the
// point. Scale is not set here.
void PlaceUnder(engine::GameObject& object, engine::Transform& point) {
    object.GetTransform().SetParent(&point, false);
    object.GetTransform().SetLocalPosition(engine::Vec3(0.f));
    object.GetTransform().SetLocalRotation(engine::math::Identity());
}

} // namespace

void Grinder::Awake() {
    if (Mediator* mediator = Mediator::Instance()) mediator->Add<Grinder>(this);
}

void Grinder::Setup() {
    if (Mediator* mediator = Mediator::Instance()) {
        resourcesManager = mediator->Get<ResourcesManager>();
        vfxsManager = mediator->Get<VfxsManager>();
    }
    // Cleared first so that a repeated call does not list a slot twice. The order found here is
    // the order PickConveyorSlot tries them in.
    conveyorSlots.clear();
    if (engine::Transform* parent = conveyorSlotsParent.Get())
        for (GrinderConveyorSlot* slot : parent->GetGameObject().GetComponentsInChildren<GrinderConveyorSlot>(true)) conveyorSlots.emplace_back(slot);
    recyclingAudioSource = GetComponentInChildren<engine::AudioSource>(true);
    // The mine part comes from its own template: its receiver learns its grinder here.
    if (Kestrova::MiningResourceReceiver* receiver = miningResourceReceiver.Get()) {
        // A receiver that already has a grinder keeps it. The link is made before the receiver's
        // own Setup runs.
        if (!receiver->GetGrinder()) receiver->SetGrinder(*this);
        receiver->Setup();
    }
    // Both parts start hidden; SetMinePartPosition and SetShopPartPositions show them once they
    // have a place.
    if (engine::GameObject* mine = grinderMineObject.Get()) mine->SetActive(false);
    if (engine::GameObject* shop = grinderShopObject.Get()) shop->SetActive(false);
    SetupOutputGroups();
}

// The order in which the groups' families list their types is the order the recycling walks.
void Grinder::SetupOutputGroups() {
    for (const GrinderOutputGroup& group : outputGroups) {
        ResourcesZone* zone = group.outputResourcesZone.Get();
        if (!zone) {
            engine::Log::Error("Grinder '{}' has an output group without its zone", GetGameObject().Name());
            continue;
        }
        // The zone gets a name joined from two object names, such as "Grinder_OreZone", so
        // renaming either object changes it.
        zone->Setup(GetGameObject().Name() + "_" + zone->GetGameObject().Name());
        if (!resourcesManager) continue;
        for (ResourceType type : resourcesManager->GetResourcesTypesByRace(zone->GetResourceRaceType()))
            if (!recyclingResourcesData.AddType(type))
                engine::Log::Error("Grinder '{}': the type {} is in two output groups", GetGameObject().Name(), KeyToText(type));
    }
    // Only the amounts are compared: 5 coefficients against 4 registered types is logged, 5
    // against 5 is not, whichever types they are. A missing config counts as 0.
    const std::size_t configured = config ? config->ResourcesRecyclingCoefficientMap.Count() : 0;
    if (configured != recyclingResourcesData.TypesAmount())
        engine::Log::Error("Need validate grinder output zones resources types with GrinderConfig data");
}

float Grinder::RecyclingTime() const { return config ? config->RecyclingTime : 0.f; }

// The type and position are read before the piece goes back to its pool, after which it must not
// be used. Listeners hear of the piece before it is counted. A type no group makes is logged, but
// its piece is still returned.
void Grinder::AddResource(MiningResource& resource, bool isImmediate) {
    const ResourceType type = resource.GetResourceType();
    OnAddedResource.Invoke(type);
    if (!isImmediate && vfxsManager) vfxsManager->ShowVfx(VfxType::Grinder, resource.GetTransform().Position());
    if (!recyclingResourcesData.Add(type))
        engine::Log::Error("Grinder '{}' took a {} piece that no output group makes", GetGameObject().Name(), KeyToText(type));
    if (resourcesManager) resourcesManager->ReturnResource(resource);
    // One loop at most: a running one finds the new count at its next TryRecycling.
    if (!recyclingCoroutine.IsRunning()) recyclingCoroutine = engine::StartRoutine(*this, Recycling());
}

void Grinder::StartReceivingResources() { StartRecycling(); }

// The loop switches the look off itself when it ends.
void Grinder::StopReceivingResources() {
    if (!recyclingCoroutine.IsRunning()) StopRecycling();
}

void Grinder::SetMinePartPosition(engine::Transform& mineObjectPoint) {
    engine::GameObject* mine = grinderMineObject.Get();
    if (!mine) return;
    PlaceUnder(*mine, mineObjectPoint);
    mine->SetActive(true);
}

// SetMinePartPosition parents the part inside the mine, so it must be taken out before that mine
// is destroyed.
void Grinder::ReleaseMinePart() {
    engine::GameObject* mine = grinderMineObject.Get();
    if (!mine) return;
    mine->SetActive(false);
    PlaceUnder(*mine, GetTransform());
}

// A null point leaves its group where it is; the shop part is shown either way.
void Grinder::SetShopPartPositions(engine::Transform* oreOutputGroupPoint, engine::Transform* gemOutputGroupPoint) {
    if (engine::GameObject* ore = oreGroupObject.Get(); ore && oreOutputGroupPoint) PlaceUnder(*ore, *oreOutputGroupPoint);
    if (engine::GameObject* gem = gemGroupObject.Get(); gem && gemOutputGroupPoint) PlaceUnder(*gem, *gemOutputGroupPoint);
    if (engine::GameObject* shop = grinderShopObject.Get()) shop->SetActive(true);
}

// The loop is stopped first so that it cannot take batches alongside this one. Each batch still
// found becomes one item in its zone at once, with no wait, ride or jump.
void Grinder::PrepareSave() {
    recyclingCoroutine.Stop();
    ResourceType type{};
    while (TryRecycling(type))
        if (const GrinderOutputGroup* group = PickOutputGroup(type))
            if (ResourcesZone* zone = group->outputResourcesZone.Get()) zone->ForceAddResource(type);
}

// Writes type only when it returns true. A type without a coefficient, or any type when there is
// no config, gives no batch size.
bool Grinder::TryRecycling(ResourceType& type) {
    const auto batchOf = [this](ResourceType counted) -> std::optional<int> {
        if (!config || !config->ResourcesRecyclingCoefficientMap.ContainsKey(counted)) return std::nullopt;
        return config->ResourcesRecyclingCoefficientMap.At(counted);
    };
    const std::optional<ResourceType> picked = recyclingResourcesData.TryPick(batchOf);
    if (picked) type = *picked;
    return picked.has_value();
}

engine::Routine Grinder::Recycling() {
    ResourceType type{};
    while (TryRecycling(type)) {
        StartRecycling();
        co_await engine::WaitForSeconds(RecyclingTime());
        Resource* item = resourcesManager ? resourcesManager->GetResource(type, ResourceGradeType::OreClean) : nullptr;
        GrinderConveyorSlot* slot = PickConveyorSlot();
        const GrinderOutputGroup* group = PickOutputGroup(type);
        // The ride runs as its own routine, so the loop does not wait for it. With a recycling
        // time of 2 s, items start at 2, 4 and 6 s, and the first ends its ride at 8 s. An item
        // with no slot or group to go to returns to its pool.
        if (item && slot && group) engine::StartRoutine(*this, ResourceAnimation(slot, item, *group));
        else if (item && resourcesManager) resourcesManager->ReturnResource(*item);
    }
    StopRecycling();
}

// Called again for every batch as well as at the start of an unloading, so it must bear repeating.
// Each part of the look is optional.
void Grinder::StartRecycling() {
    isLookOn = true;
    if (engine::Animator* anim = animator.Get()) anim->SetBool(IsRecycling, true);
    if (engine::ParticleEffect* vfx = recyclingVfx.Get()) vfx->Play();
    if (engine::AudioSource* audio = recyclingAudioSource.Get()) audio->Play();
    if (Conveyor* belt = conveyor.Get()) belt->StartMoving();
}

void Grinder::StopRecycling() {
    isLookOn = false;
    if (engine::Animator* anim = animator.Get()) anim->SetBool(IsRecycling, false);
    if (engine::ParticleEffect* vfx = recyclingVfx.Get()) vfx->Stop();
    if (engine::AudioSource* audio = recyclingAudioSource.Get()) audio->Stop();
    if (Conveyor* belt = conveyor.Get()) belt->StopMoving();
}

// The first free slot; when all are busy the first one is taken again at once.
GrinderConveyorSlot* Grinder::PickConveyorSlot() const {
    for (const auto& slot : conveyorSlots)
        if (slot && slot->IsFree()) return slot.Get();
    return conveyorSlots.empty() ? nullptr : conveyorSlots.front().Get();
}

// The group whose family has the type, or else the first group.
const GrinderOutputGroup* Grinder::PickOutputGroup(ResourceType type) const {
    // Null only when there are no groups at all; Recycling then gives the item back.
    if (outputGroups.empty()) return nullptr;
    if (resourcesManager)
        for (const GrinderOutputGroup& group : outputGroups)
            if (const ResourcesZone* zone = group.outputResourcesZone.Get())
                for (ResourceType member : resourcesManager->GetResourcesTypesByRace(zone->GetResourceRaceType()))
                    if (member == type) return &group;
    return &outputGroups.front();
}

// The parameters are held by value because the routine outlives the caller's pointers, and the
// references are checked again after the wait.
engine::Routine Grinder::ResourceAnimation(engine::Ref<GrinderConveyorSlot> slot, engine::Ref<Resource> outputResource, GrinderOutputGroup group) {
    const float recyclingTime = RecyclingTime();
    engine::Tweens& tweens = engine::TweensOf(GetWorld());
    {
        GrinderConveyorSlot* carrier = slot.Get();
        Resource* item = outputResource.Get();
        if (!carrier || !item) co_return;
        PlaceUnder(item->GetGameObject(), carrier->ResourcePoint());
        // The carrier is put at the bottom before it is shown. Without a top point its target is
        // its own position, so it stays still for the ride.
        if (engine::Transform* down = downShelfPoint.Get()) carrier->GetTransform().SetPosition(down->Position());
        carrier->GetGameObject().SetActive(true);
        const engine::Vec3 top = topShelfPoint ? topShelfPoint->Position() : carrier->GetTransform().Position();
        engine::Transform& carrierTransform = carrier->GetTransform();
        tweens.Move(carrierTransform, top, recyclingTime * kConveyorRideRecyclingTimes)
            .SetTarget(&carrierTransform)
            .OnComplete([slot] {
                if (slot) slot->GetGameObject().SetActive(false);
            });
    }
    // Cut to whole milliseconds: a recycling time of 0.3335 s gives 1000.5, so the wait is 1.0 s,
    // less than a millisecond short of the tween.
    const float rideMilliseconds = std::trunc(recyclingTime * 1000.f * kConveyorRideRecyclingTimes);
    co_await engine::WaitForSeconds(rideMilliseconds / 1000.f);

    Resource* item = outputResource.Get();
    ResourcesZone* zone = group.outputResourcesZone.Get();
    if (!item || !zone) co_return;
    const engine::Vec3 landing = zone->GetResourceReceivePosition(*item);
    const engine::Quat landingRotation = zone->GetResourceReceiveRotation(*item);
    engine::Transform& itemTransform = item->GetTransform();
    // The item is set at the exit first and then parented with its world pose kept, so the jump
    // starts at the exit. The jump and turn are local to the receive root, so the parent must be
    // set before they are made.
    if (engine::Transform* out = group.resourceOutPoint.Get()) itemTransform.SetPositionAndRotation(out->Position(), out->Rotation());
    itemTransform.SetParent(zone->GetResourceReceiveRootPoint(), true);
    engine::Sequence jump = tweens.NewSequence();
    jump.Append(tweens.LocalJump(itemTransform, landing, kOutputJumpPower, 1, recyclingTime))
        .Join(tweens.LocalRotate(itemTransform, landingRotation, recyclingTime))
        .SetTarget(&itemTransform);
    // The zone gets the item only on landing, one recycling time after the ride. At 2 s that is 10
    // s after the batch was taken: 2 waiting, 6 riding, 2 jumping.
    jump.OnComplete([outputResource, zoneRef = engine::Ref<ResourcesZone>(zone)] {
        Resource* landed = outputResource.Get();
        ResourcesZone* target = zoneRef.Get();
        if (!landed || !target) return;
        target->AddResource(*landed);
        target->ApplyAddResource(*landed);
    });
}

// Only stores what it is given, so it must run before Setup reads the groups and slots parent. The
// animator, particle effect and conveyor are not set here.
void Grinder::Configure(std::shared_ptr<GrinderConfig> grinderConfig, std::vector<GrinderOutputGroup> groups, const Parts& parts) {
    config = std::move(grinderConfig);
    outputGroups = std::move(groups);
    miningResourceReceiver = parts.receiver;
    resourceReceivePoint = parts.receivePoint;
    conveyorSlotsParent = parts.slotsParent;
    downShelfPoint = parts.downShelf;
    topShelfPoint = parts.topShelf;
    grinderMineObject = parts.mineObject;
    grinderShopObject = parts.shopObject;
    oreGroupObject = parts.oreGroupObject;
    gemGroupObject = parts.gemGroupObject;
}

// The strings are the keys of the stored fields, so a renamed member should keep its string. The
// counts, slots and loop handle are runtime state and are not listed.
void Grinder::Fields(engine::Archive& a) {
    a("config", config);
    a("recyclingVfx", recyclingVfx);
    a("animator", animator);
    a("conveyor", conveyor);
    a("miningResourceReceiver", miningResourceReceiver);
    a("resourceReceivePoint", resourceReceivePoint);
    a("conveyorSlotsParent", conveyorSlotsParent);
    a("downShelfPoint", downShelfPoint);
    a("topShelfPoint", topShelfPoint);
    a("outputGroups", outputGroups);
    a("grinderMineObject", grinderMineObject);
    a("grinderShopObject", grinderShopObject);
    a("oreGroupObject", oreGroupObject);
    a("gemGroupObject", gemGroupObject);
}

} // namespace Kestrova
