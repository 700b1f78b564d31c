/*
 * Plays the inherited punch animation on the bought view, or finishes at once without one.
 */
#include "game/productions/purchases/PurchasableProp.h"

#include "engine/core/GameObject.h"

namespace Kestrova {

engine::Task<> PurchasableProp::ActivateLogic() {
    if (engine::GameObject* bought = View()) co_await PunchScale(bought->GetTransform());
}

} // namespace Kestrova
