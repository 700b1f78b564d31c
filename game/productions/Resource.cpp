/*
 * Keeps an item's current move as one callback and a number, and clears that move through
 * EndFlight before a new one starts or the item is reset.
 */
#include "game/productions/Resource.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/routines/TweenSystem.h"
#include "engine/routines/Tweens.h"

namespace Kestrova {

engine::Bounds Resource::LocalBounds() const {
    if (const engine::MeshRenderer* renderer = meshRenderer.Get()) return renderer->LocalBounds();
    return {};
}

void Resource::ResetData() {
    EndFlight(false);
    // Tweens must be gone before the scale is set, or one still scaling the item would overwrite
    // the 1.
    engine::TweensOf(GetTransform()).KillAll(&GetTransform());
    GetTransform().SetLocalScale(engine::Vec3(1.f));
}

std::uint64_t Resource::BeginFlight(FlightEnd end) {
    EndFlight(true);
    flightEnd_ = std::move(end);
    return ++flightId_;
}

void Resource::ForgetFlight(std::uint64_t flightId) {
    if (flightId == flightId_) flightEnd_ = nullptr;
}

void Resource::CompleteMoves() {
    EndFlight(true);
    engine::TweensOf(GetTransform()).CompleteAll(&GetTransform());
}

// The slot is emptied before the callback runs, so a landing that calls back into this item cannot
// end the same move twice. The number moves on too: ending flight 1 makes it 2, the next flight
// gets 3, and a late ForgetFlight(1) leaves that one alone.
void Resource::EndFlight(bool land) {
    if (!flightEnd_) return;
    FlightEnd end = std::move(flightEnd_);
    flightEnd_ = nullptr;
    ++flightId_;
    end(land);
}

void Resource::Fields(engine::Archive& a) {
    a("icon", icon);
    a("resourceRaceType", resourceRaceType);
    a("resourceGradeType", resourceGradeType);
    a("resourceType", resourceType);
    a("meshRenderer", meshRenderer);
}

} // namespace Kestrova
