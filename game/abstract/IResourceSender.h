#pragma once
// A holder that gives out carried items: a taker tests CanSend once, then HasResources
// before each item, and GetResource hands one over (the taker owns its placement).
#include "engine/core/Event.h"
#include "game/abstract/IInteractable.h"

namespace engine {
class Transform;
}

namespace Kestrova {

class Resource;

class IResourceSender : public virtual IInteractable {
public:
    // 1, 2: raised when it has given out an item.
    virtual engine::Event<>& SentResourceEvent() = 0;
    // 3: the sender's own transform.
    virtual engine::Transform& GetHolderTransform() = 0;
    // 4: how many items (or coins) it holds.
    virtual int GetResourcesAmount() = 0;
    // 5: whether it gives items at all (tested before taking starts).
    virtual bool CanSend() = 0;
    // 6: whether an item can be taken now (tested before each item).
    virtual bool HasResources() = 0;
    // 7: removes one item and returns it; the caller now owns its placement.
    virtual Resource* GetResource() = 0;
};

// Declares nothing of its own (no class implements it).
class IMoneySender : public virtual IResourceSender {};

} // namespace Kestrova
