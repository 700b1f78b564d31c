#pragma once
// A marked patch of floor where items of one race and grade lie in a grid of landing slots.
// Characters put items in and take them out through the receiver and sender protocol. The
// zone keeps the types it holds in the player record under its save key, as items arrive
// and leave, and rebuilds its items from that list in its set-up.
//
// A new item takes the lowest free slot and GetResource gives the newest item (which may
// still be flying in), so a zone that is only filled and emptied behaves as a stack.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/abstract/IInteractable.h"
#include "game/abstract/IResourceReceiver.h"
#include "game/abstract/IResourceSender.h"
#include "game/abstract/ResourceType.h"
#include "game/productions/grid/GridPatternField.h"
#include "game/productions/grid/IGridPattern.h"
#include "game/tools/containers/SerializableObservableDictionary.h"

namespace engine {
class SpriteRenderer;
}

namespace Kestrova {

class PlayerDB;
class Resource;

class ResourcesZone : public engine::Component, public IResourceReceiver, public IResourceSender {
public:
    static constexpr int kUnlimitedCapacity = 2147483647;
    static constexpr float kSmoothRefreshSeconds = 0.25f;

    engine::Event<> OnReceiveResource;
    engine::Event<> OnSentResource;
    engine::Event<> OnUpdateCapacity;

    // Called once by the owner with its save key (owner object name, "_", zone object name).
    // Rebuilds the saved contents, at most `capacity` items.
    virtual void Setup(const std::string& zoneId);
    // Items held beyond the new capacity stay, except restored ones before anything has come
    // or gone: a zone never restores more than it can hold (the rest is dropped, with a warning).
    void SetCapacity(int newCapacity) override;

    // --- receiving ---
    bool CanReceive() override { return isReceivingZone; }
    bool HasSpace() override { return GetResourcesAmount() < capacity; }
    // Counts the item as held from the start of its flight.
    void AddResource(Resource& resource) override;
    // At landing: only announces it.
    void ApplyAddResource(Resource& resource) override;
    engine::Transform* GetResourceReceiveRootPoint() override;
    // Reserves the lowest free slot for the item (once per item) and returns its position.
    engine::Vec3 GetResourceReceivePosition(Resource& resource) override;
    // Every item gets the rotation of slot 0.
    engine::Quat GetResourceReceiveRotation(Resource& resource) override;

    // --- sending ---
    int GetResourcesAmount() override { return static_cast<int>(containResources.size()); }
    bool CanSend() override { return isSendingZone; }
    bool HasResources() override { return !containResources.empty(); }
    // Takes out the most recently added item; callers test HasResources first.
    Resource* GetResource() override;
    // Takes out the earliest added item.
    virtual Resource* GetFirstResource();

    // Moves each held item i to slot i's position in 0.25 s (slot reservations stay).
    virtual void SmoothRefresh();

    virtual int GetCapacity() const { return capacity; }
    virtual int GetContainsAmount() const { return static_cast<int>(containResources.size()); }
    virtual int GetAvailableSlotsAmount() const { return capacity - GetContainsAmount(); }
    // A share from 0 to 1.
    virtual float GetFillingPercent() const {
        return static_cast<float>(GetContainsAmount()) / static_cast<float>(capacity);
    }

    // Save bookings: the saved list changes while no item moves.
    void ForceAddResource(ResourceType type) { AddCachedResource(type); }
    void AddCachedResource(ResourceType type);
    void RemoveCachedResource(ResourceType type);

    void LockSending() { isSendingZone = false; }
    void UnlockSending() { isSendingZone = true; }

    // --- properties ---
    engine::Event<>& ReceiveResourceEvent() override { return OnReceiveResource; }
    engine::Event<>& SentResourceEvent() override { return OnSentResource; }
    engine::Transform& GetHolderTransform() override { return GetTransform(); }
    engine::GameObject& GetInteractableObject() override { return GetGameObject(); }
    engine::SpriteRenderer* InteractZoneViewSpriteRenderer() const override { return interactZoneView.Get(); }
    bool IsLockInteraction() const override { return isLockInteraction; }
    void SetIsLockInteraction(bool locked) override { isLockInteraction = locked; }
    bool WithInteractVisualization() const override { return withInteractVisualization; }
    engine::GameObject* InteractZoneView() const override;
    engine::Vec3 InteractZoneViewDefaultScale() const override { return interactZoneViewDefaultScale; }
    ResourceRaceType GetResourceRaceType() const override { return resourceRaceType; }
    ResourceGradeType GetResourceGradeType() const override { return resourceGradeType; }
    bool CanAcceptAllResourceTypes() const override { return false; }
    // The player starts using the zone while still walking.
    bool CanFastInteraction() const override { return true; }
    engine::Transform* NpcInteractPoint() const { return npcInteractPoint.Get(); }
    const std::string& Id() const { return id; }
    const SerializableObservableDictionary<ResourceType, int>& ContainResourcesAmountByTypes() const {
        return containResourcesAmountByTypes;
    }
    SerializableObservableDictionary<ResourceType, int>& ContainResourcesAmountByTypes() {
        return containResourcesAmountByTypes;
    }
    bool IsLockForStaffTarget = false;

    // The held items, oldest first, and the slot of each (for tests and tools).
    const std::vector<Resource*>& Contents() const { return containResources; }
    int SlotOf(const Resource& resource) const;
    // The saved list of this zone in the player record (null before Setup).
    const std::vector<ResourceType>* SavedContents() const;

    void Fields(engine::Archive& a) override;

protected:
    std::vector<ResourceType>* SavedList();
    void RemoveHeld(Resource& resource);
    void FreeSlotOf(const Resource& resource);
    void RaiseCount(ResourceType type);
    void LowerCount(ResourceType type);
    void RestoreContents();
    void DropRestoredBeyondCapacity();
    void WarnDroppedBeyondCapacity(std::size_t saved, std::size_t room) const;
    void RecordInteractZoneViewDefaultScale();

    ResourceRaceType resourceRaceType = ResourceRaceType::Unknown;
    ResourceGradeType resourceGradeType = ResourceGradeType::Unknown;
    bool isReceivingZone = false;
    bool isSendingZone = false;
    engine::Ref<engine::SpriteRenderer> interactZoneView;
    bool withInteractVisualization = false;
    engine::Ref<engine::Transform> npcInteractPoint;
    GridPatternField resourcesGridPatternData;
    std::unique_ptr<IGridPattern> resourcesGridPattern;
    int capacity = kUnlimitedCapacity;
    std::vector<Resource*> containResources;
    std::vector<bool> slotsOccupyData;
    std::size_t lowestFreeSlot = 0; // no slot below it is free
    bool holdsOnlyRestoredItems = false; // nothing has come or gone since the restore
    std::unordered_map<const Resource*, int> resourcesSlotsOccupyMap;
    SerializableObservableDictionary<ResourceType, int> containResourcesAmountByTypes;
    std::string id;
    PlayerDB* playerDB = nullptr;
    bool isLockInteraction = false;
    engine::Vec3 interactZoneViewDefaultScale{1.f};
};

} // namespace Kestrova
