#include "game/productions/ResourcesZone.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/visual/SpriteRenderer.h"
#include "game/core/Mediator.h"
#include "game/localdb/PlayerDB.h"
#include "game/managers/ResourcesManager.h"
#include "game/productions/Resource.h"
#include "game/productions/ResourceFlights.h"
#include "game/productions/ResourcesZoneRegistry.h"
#include "game/tools/EnumNames.h"

namespace Kestrova {

void ResourcesZone::Setup(const std::string& zoneId) {
    id = zoneId;
    RecordInteractZoneViewDefaultScale();

    Mediator* mediator = Mediator::Instance();
    playerDB = mediator ? mediator->Get<PlayerDB>() : nullptr;
    if (playerDB && !playerDB->zonesResourcesData.ContainsKey(id)) playerDB->zonesResourcesData.Add(id, {});

    resourcesGridPattern = resourcesGridPatternData.Build();
    RegisterResourcesZone(*this);
    RestoreContents();
}

// Rebuilds the items of the saved list without events. A type that the configuration lists
// under another race than the zone's is dropped with a warning. A type that has no template
// at this grade cannot be shown: it is logged by the manager, dropped from the saved list (so
// the list keeps matching what the zone holds) and the rest is kept. No more items than the
// capacity are rebuilt; the entries beyond it are dropped from the list the same way, with a
// warning (see also SetCapacity).
void ResourcesZone::RestoreContents() {
    std::vector<ResourceType>* saved = SavedList();
    if (!saved || saved->empty()) return;
    Mediator* mediator = Mediator::Instance();
    ResourcesManager* resourcesManager = mediator ? mediator->Get<ResourcesManager>() : nullptr;

    const std::size_t room = static_cast<std::size_t>(std::max(capacity, 0));
    if (saved->size() > room) WarnDroppedBeyondCapacity(saved->size(), room);
    std::vector<ResourceType> kept;
    kept.reserve(std::min(saved->size(), room));
    std::size_t foreign = 0;
    for (const ResourceType type : *saved) {
        if (kept.size() == room) break;
        const ResourceRaceType race = resourcesManager ? resourcesManager->RaceOf(type) : ResourceRaceType::Unknown;
        if (resourceRaceType != ResourceRaceType::Unknown && race != ResourceRaceType::Unknown && race != resourceRaceType) {
            ++foreign; // no play puts it here: it could never be sold or used from this zone
            continue;
        }
        Resource* item = resourcesManager ? resourcesManager->GetResource(type, resourceGradeType) : nullptr;
        if (!item) continue;
        kept.push_back(type);
        item->GetTransform().SetParent(GetResourceReceiveRootPoint(), true);
        item->GetTransform().SetLocalPosition(GetResourceReceivePosition(*item));
        item->GetTransform().SetLocalRotation(GetResourceReceiveRotation(*item));
        containResources.push_back(item);
        RaiseCount(type);
    }
    if (foreign > 0)
        engine::Log::Warning("Zone {}: the save holds {} items of another race than {}, the only one it takes; they are dropped", id, foreign,
                             EnumToString(resourceRaceType));
    if (kept.size() != saved->size()) *saved = std::move(kept);
    holdsOnlyRestoredItems = !containResources.empty();
}

void ResourcesZone::WarnDroppedBeyondCapacity(std::size_t saved, std::size_t room) const {
    engine::Log::Warning("Zone {}: the save holds {} items, more than its capacity of {}; the {} beyond it are dropped", id, saved,
                         room, saved - room);
}

// Owners set the capacity right after Setup: until the zone's contents first change, that
// capacity still limits what was restored, and the newest restored items beyond it go back
// to their pool.
void ResourcesZone::DropRestoredBeyondCapacity() {
    const std::size_t room = static_cast<std::size_t>(std::max(capacity, 0));
    if (!holdsOnlyRestoredItems || containResources.size() <= room) return;
    WarnDroppedBeyondCapacity(containResources.size(), room);
    Mediator* mediator = Mediator::Instance();
    ResourcesManager* resourcesManager = mediator ? mediator->Get<ResourcesManager>() : nullptr;
    // The saved list is still the restored items in order: both lose the same tail.
    while (containResources.size() > room) {
        Resource& item = *containResources.back();
        containResources.pop_back();
        LowerCount(item.GetResourceType());
        FreeSlotOf(item);
        if (resourcesManager) resourcesManager->ReturnResource(item);
    }
    if (std::vector<ResourceType>* saved = SavedList(); saved && saved->size() > room) saved->resize(room);
}

void ResourcesZone::RecordInteractZoneViewDefaultScale() {
    const engine::GameObject* view = InteractZoneView();
    interactZoneViewDefaultScale = view ? view->GetTransform().LocalScale() : engine::Vec3(1.f);
}

engine::GameObject* ResourcesZone::InteractZoneView() const {
    engine::SpriteRenderer* view = interactZoneView.Get();
    return view ? &view->GetGameObject() : nullptr;
}

void ResourcesZone::SetCapacity(int newCapacity) {
    capacity = newCapacity;
    DropRestoredBeyondCapacity();
    OnUpdateCapacity.Invoke();
}

void ResourcesZone::AddResource(Resource& resource) {
    holdsOnlyRestoredItems = false;
    containResources.push_back(&resource);
    if (std::vector<ResourceType>* saved = SavedList()) saved->push_back(resource.GetResourceType());
    RaiseCount(resource.GetResourceType());
}

void ResourcesZone::ApplyAddResource(Resource& /*resource*/) { OnReceiveResource.Invoke(); }

engine::Transform* ResourcesZone::GetResourceReceiveRootPoint() {
    engine::Transform* root = resourcesGridPattern ? resourcesGridPattern->GetRootPoint() : nullptr;
    return root ? root : &GetTransform();
}

// Every slot below lowestFreeSlot is taken, so filling a zone of n items costs O(n), not O(n²).
engine::Vec3 ResourcesZone::GetResourceReceivePosition(Resource& resource) {
    const auto freeSlot = std::find(slotsOccupyData.begin() + static_cast<std::ptrdiff_t>(lowestFreeSlot), slotsOccupyData.end(), false);
    const int slot = static_cast<int>(freeSlot - slotsOccupyData.begin());
    if (freeSlot == slotsOccupyData.end()) slotsOccupyData.push_back(true);
    else *freeSlot = true;
    lowestFreeSlot = static_cast<std::size_t>(slot) + 1;
    resourcesSlotsOccupyMap[&resource] = slot;
    return resourcesGridPattern ? resourcesGridPattern->GetPosition(slot) : engine::Vec3(0.f);
}

engine::Quat ResourcesZone::GetResourceReceiveRotation(Resource& /*resource*/) {
    return resourcesGridPattern ? resourcesGridPattern->GetRotation(0) : engine::math::Identity();
}

Resource* ResourcesZone::GetResource() {
    if (containResources.empty()) return nullptr;
    Resource* item = containResources.back();
    RemoveHeld(*item);
    OnSentResource.Invoke();
    return item;
}

Resource* ResourcesZone::GetFirstResource() {
    if (containResources.empty()) return nullptr;
    Resource* item = containResources.front();
    RemoveHeld(*item);
    OnSentResource.Invoke();
    return item;
}

void ResourcesZone::RemoveHeld(Resource& resource) {
    holdsOnlyRestoredItems = false;
    const auto held = std::find(containResources.rbegin(), containResources.rend(), &resource);
    if (held != containResources.rend()) containResources.erase(std::next(held).base());
    LowerCount(resource.GetResourceType());
    RemoveCachedResource(resource.GetResourceType());
    FreeSlotOf(resource);
}

void ResourcesZone::FreeSlotOf(const Resource& resource) {
    const auto slot = resourcesSlotsOccupyMap.find(&resource);
    if (slot == resourcesSlotsOccupyMap.end()) return;
    slotsOccupyData[static_cast<std::size_t>(slot->second)] = false;
    lowestFreeSlot = std::min(lowestFreeSlot, static_cast<std::size_t>(slot->second));
    resourcesSlotsOccupyMap.erase(slot);
}

void ResourcesZone::RaiseCount(ResourceType type) {
    if (!containResourcesAmountByTypes.ContainsKey(type)) containResourcesAmountByTypes.Add(type, 0);
    containResourcesAmountByTypes.Set(type, containResourcesAmountByTypes.At(type) + 1);
}

void ResourcesZone::LowerCount(ResourceType type) {
    const int* count = containResourcesAmountByTypes.Find(type);
    if (!count) return;
    const int lowered = *count - 1;
    containResourcesAmountByTypes.Set(type, lowered);
    if (lowered <= 0) containResourcesAmountByTypes.Remove(type);
}

void ResourcesZone::AddCachedResource(ResourceType type) {
    if (std::vector<ResourceType>* saved = SavedList()) saved->push_back(type);
}

void ResourcesZone::RemoveCachedResource(ResourceType type) {
    std::vector<ResourceType>* saved = SavedList();
    if (!saved) return;
    if (const auto it = std::find(saved->begin(), saved->end(), type); it != saved->end()) saved->erase(it);
}

// The slot reservations are left as they were.
void ResourcesZone::SmoothRefresh() {
    for (std::size_t i = 0; i < containResources.size(); ++i) {
        Resource& item = *containResources[i];
        item.CompleteMoves();
        const engine::Vec3 slot = resourcesGridPattern ? resourcesGridPattern->GetPosition(static_cast<int>(i)) : engine::Vec3(0.f);
        StartLocalMove(item, slot, kSmoothRefreshSeconds);
    }
}

int ResourcesZone::SlotOf(const Resource& resource) const {
    const auto slot = resourcesSlotsOccupyMap.find(&resource);
    return slot == resourcesSlotsOccupyMap.end() ? -1 : slot->second;
}

std::vector<ResourceType>* ResourcesZone::SavedList() {
    return playerDB ? playerDB->zonesResourcesData.Find(id) : nullptr;
}

const std::vector<ResourceType>* ResourcesZone::SavedContents() const {
    return playerDB ? playerDB->zonesResourcesData.Find(id) : nullptr;
}

void ResourcesZone::Fields(engine::Archive& a) {
    a("resourceRaceType", resourceRaceType);
    a("resourceGradeType", resourceGradeType);
    a("isReceivingZone", isReceivingZone);
    a("isSendingZone", isSendingZone);
    a("interactZoneView", interactZoneView);
    a("withInteractVisualization", withInteractVisualization);
    a("npcInteractPoint", npcInteractPoint);
    a("resourcesGridPattern", resourcesGridPatternData);
    a("capacity", capacity);
}

} // namespace Kestrova
