#pragma once
// The way out of a mine: the zone the player stops in to ride up. It has no marking of its
// own; the player's zone dispatch starts the transition to the shop when it is a lift.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/abstract/IInteractable.h"

namespace Kestrova {

class MineExit : public engine::Component, public virtual IInteractable {
public:
    engine::GameObject& GetInteractableObject() override { return GetGameObject(); }
    // The player must stop in it.
    bool CanFastInteraction() const override { return false; }
    engine::SpriteRenderer* InteractZoneViewSpriteRenderer() const override { return nullptr; }
    bool IsLockInteraction() const override { return isLockInteraction; }
    void SetIsLockInteraction(bool locked) override { isLockInteraction = locked; }
    bool WithInteractVisualization() const override { return false; }
    engine::GameObject* InteractZoneView() const override { return nullptr; }
    engine::Vec3 InteractZoneViewDefaultScale() const override { return engine::Vec3(1.f); }

private:
    bool isLockInteraction = false;
};

} // namespace Kestrova
