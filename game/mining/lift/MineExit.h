#pragma once
// The way out of a mine: the zone the player stops in to ride up. It has no marking of its
// own; the player's zone dispatch starts the transition to the shop when it is a lift.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/abstract/StandStillInteractable.h"

namespace Kestrova {

class MineExit : public engine::Component, public StandStillInteractable {
public:
    engine::GameObject& GetInteractableObject() override { return GetGameObject(); }
};

} // namespace Kestrova
