/*
 * Keeps the carried pile as a list of pooled items, bottom at index 0, and works out each item's
 * place from the bounds of those below it. Accepting an item only records it, and the caller then
 * asks for its position; removing one closes the gap at once. The list order is the stacking
 * order, so a change to it needs a refresh from the lowest index affected.
 */
#include "game/characters/backpack/Backpack.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "game/core/Mediator.h"
#include "game/managers/ResourcesManager.h"
#include "game/productions/Resource.h"

namespace Kestrova {

void Backpack::Clear() {
    ResourcesManager* resourcesManager = Mediator::Instance() ? Mediator::Instance()->Get<ResourcesManager>() : nullptr;
    std::vector<Resource*> items;
    // The pile is emptied before the items are returned, so the loop runs over a list that no
    // longer belongs to the backpack.
    items.swap(containResources);
    if (!resourcesManager) return;
    for (Resource* item : items) resourcesManager->ReturnResource(*item);
}

int Backpack::GetResourcesTypesAmount(ResourceType type) const {
    return static_cast<int>(std::count_if(containResources.begin(), containResources.end(),
                                          [type](const Resource* r) { return r->GetResourceType() == type; }));
}

bool Backpack::HasResourceByType(ResourceRaceType race, ResourceGradeType grade) const {
    return TryGetResourceByType(race, grade) != nullptr;
}

Resource* Backpack::TryGetFirstResource() const { return containResources.empty() ? nullptr : containResources.front(); }

Resource* Backpack::TryGetLastResource() const { return containResources.empty() ? nullptr : containResources.back(); }

Resource* Backpack::TryGetResourceByType(ResourceRaceType race, ResourceGradeType grade) const {
    // Walks from the top down, so the match found is the one with the fewest items above it.
    for (auto it = containResources.rbegin(); it != containResources.rend(); ++it)
        if ((*it)->GetResourceRaceType() == race && (*it)->GetResourceGradeType() == grade) return *it;
    return nullptr;
}

void Backpack::AcceptResource(Resource& resource) {
    containResources.push_back(&resource);
    OnAcceptedResource.Invoke();
}

void Backpack::RemoveResource(Resource& resource) {
    const auto it = std::find(containResources.begin(), containResources.end(), &resource);
    if (it == containResources.end()) return;
    // The index is taken before the erase, which invalidates the iterator. Removing index 1 of 4
    // moves items 2 and 3 to 1 and 2, so the refresh starts at 1; removing the top item moves
    // nothing.
    const int index = static_cast<int>(it - containResources.begin());
    containResources.erase(it);
    RefreshBackpack(index);
    // Raised after the refresh, so listeners see the pile already closed up.
    OnRemovedResource.Invoke();
}

void Backpack::RefreshBackpack(int startRefreshIndex) {
    for (int i = std::max(startRefreshIndex, 0); i < GetResourcesAmount(); ++i)
        containResources[static_cast<std::size_t>(i)]->GetTransform().SetLocalPosition(GetResourcePositionByIndex(i));
}

// Each item rests with its underside on the top of the item below, whatever their shapes:
// an item's height minus its top is the drop from its origin to its underside.
engine::Vec3 Backpack::GetResourcePositionByIndex(int resourceIndex) const {
    // An empty pile asks for index -1 through GetResourcePosition and gets the root's origin.
    if (resourceIndex < 0 || resourceIndex >= GetResourcesAmount()) return engine::Vec3(0.f);
    float y = 0.f;
    for (int i = 0; i < resourceIndex; ++i) {
        const engine::Bounds bounds = containResources[static_cast<std::size_t>(i)]->LocalBounds();
        const float height = bounds.Size().y;
        const float top = bounds.Max().y;
        y += height - top;
        y += top;
    }
    const engine::Bounds own = containResources[static_cast<std::size_t>(resourceIndex)]->LocalBounds();
    // For boxes 1 high with their origin in the middle the drop is 1 - 0.5 = 0.5: the bottom one
    // rests at 0.5 and the next at 1 + 0.5 = 1.5. An item whose origin is at its base has a drop
    // of 0.
    y += own.Size().y - own.Max().y;
    return {0.f, y, 0.f};
}

} // namespace Kestrova
