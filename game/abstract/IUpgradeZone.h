#pragma once
// A zone that opens an upgrade screen while the player stands in it.
#include "game/abstract/IInteractable.h"

namespace Kestrova {

class IUpgradeZone : public virtual IInteractable {
public:
    // Opens the zone's upgrade screen (the player starts interacting).
    virtual void Interact() = 0;
    // Closes it (the player left).
    virtual void StopInteract() = 0;
};

} // namespace Kestrova
