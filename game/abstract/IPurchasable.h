#pragma once
// An object that comes into the yard when bought in its purchase zone.
#include "engine/routines/Task.h"
#include "game/abstract/PurchasableData.h"

namespace engine {
class GameObject;
}

namespace Kestrova {

class IPurchasable {
public:
    virtual ~IPurchasable() = default;

    // 1: the bought object's scene object; its name is the title reported to analytics.
    virtual engine::GameObject& GetPurchasableObject() = 0;
    // 2: the offer.
    virtual const Kestrova::PurchasableData& PurchasableData() const = 0;
    // 3: hides the object (nothing in the game calls it).
    virtual void Deactivate() = 0;
    // 4: brings the object in with its appearance animation; the purchase zone waits for it.
    virtual engine::Task<> Activate() = 0;
    // 5: brings it in at once, when the saved record shows it already bought.
    virtual void ActivateImmediate() = 0;
};

} // namespace Kestrova
