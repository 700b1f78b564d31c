#pragma once
// The pile of items a character carries in its hands: bottom first, laid out as a vertical
// stack under the backpack's own transform. An item belongs to the pile from the moment it
// starts flying in, so every count includes items still in the air.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/abstract/ResourceGradeType.h"
#include "game/abstract/ResourceRaceType.h"
#include "game/abstract/ResourceType.h"

namespace Kestrova {

class Resource;

class Backpack : public engine::Component {
public:
    engine::Event<> OnAcceptedResource;
    engine::Event<> OnCompleteAcceptedResource;
    engine::Event<> OnRemovedResource;

    virtual void Setup() {}
    // Items beyond a lowered capacity stay.
    virtual void SetCapacity(int newCapacity) { capacity = newCapacity; }
    int Capacity() const { return capacity; }

    // Gives every item back to its pool, bottom first; raises nothing.
    void Clear();

    bool IsEmpty() const { return containResources.empty(); }
    bool HasSpace() const { return GetResourcesAmount() < capacity; }
    bool HasResources() const { return !containResources.empty(); }
    int GetAvailableSlotsAmount() const { return capacity - GetResourcesAmount(); }
    int GetResourcesAmount() const { return static_cast<int>(containResources.size()); }
    int GetResourcesTypesAmount(ResourceType type) const;
    bool HasResourceByType(ResourceRaceType race, ResourceGradeType grade) const;

    Resource* TryGetFirstResource() const;
    Resource* TryGetLastResource() const;
    // The topmost item of that race and grade, or null.
    Resource* TryGetResourceByType(ResourceRaceType race, ResourceGradeType grade) const;
    const std::vector<Resource*>& Contents() const { return containResources; }

    virtual engine::Transform& GetResourceRoot() { return GetTransform(); }
    // The stack position of the top item (asked right after AcceptResource).
    virtual engine::Vec3 GetResourcePosition() const { return GetResourcePositionByIndex(GetResourcesAmount() - 1); }
    virtual void AcceptResource(Resource& resource);
    virtual void CompleteAcceptResource() { OnCompleteAcceptedResource.Invoke(); }
    // The items above the removed one drop down at once. Only held items may be passed.
    virtual void RemoveResource(Resource& resource);

protected:
    virtual void RefreshBackpack(int startRefreshIndex);
    virtual engine::Vec3 GetResourcePositionByIndex(int resourceIndex) const;

    int capacity = 0;
    // Pooled items are never destroyed while held, so plain pointers serve.
    std::vector<Resource*> containResources;
};

} // namespace Kestrova
