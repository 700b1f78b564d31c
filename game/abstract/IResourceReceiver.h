#pragma once
// A holder that takes carried items. A sender of items asks, per item: HasSpace, then
// (after choosing the item) GetResourceReceiveRootPoint, GetResourceReceivePosition (which
// reserves the landing place, so it is called exactly once per item),
// GetResourceReceiveRotation; it attaches the item to the root point, starts its flight and
// calls AddResource at once; ApplyAddResource follows when the flight lands.
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "game/abstract/IInteractable.h"
#include "game/abstract/ResourceGradeType.h"
#include "game/abstract/ResourceRaceType.h"

namespace engine {
class Transform;
}

namespace Kestrova {

class Resource;

class IResourceReceiver : public virtual IInteractable {
public:
    // 1, 2: raised when an item has landed (by receivers that report landings).
    virtual engine::Event<>& ReceiveResourceEvent() = 0;
    // 3: the receiver's own transform.
    virtual engine::Transform& GetHolderTransform() = 0;
    // 4, 5: the items wanted.
    virtual ResourceRaceType GetResourceRaceType() const = 0;
    virtual ResourceGradeType GetResourceGradeType() const = 0;
    // 6: any carried item may be given when none of the wanted race and grade is carried.
    virtual bool CanAcceptAllResourceTypes() const = 0;
    // 7: how many items it holds (receivers without a limit ignore it).
    virtual void SetCapacity(int capacity) = 0;
    // 8: whether it takes items at all (tested before giving starts).
    virtual bool CanReceive() = 0;
    // 9: whether one more item can be reserved now (tested before each item).
    virtual bool HasSpace() = 0;
    // 10: counts the item as held, when its flight starts (or it is placed).
    virtual void AddResource(Resource& resource) = 0;
    // 11: completes the item when its flight has landed.
    virtual void ApplyAddResource(Resource& resource) = 0;
    // 12: the transform the item is attached to.
    virtual engine::Transform* GetResourceReceiveRootPoint() = 0;
    // 13: the item's landing position local to the root point (reserves a slot).
    virtual engine::Vec3 GetResourceReceivePosition(Resource& resource) = 0;
    // 14: the item's rotation local to the root point.
    virtual engine::Quat GetResourceReceiveRotation(Resource& resource) = 0;
};

} // namespace Kestrova
