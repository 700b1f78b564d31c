#pragma once
// The fixed answers of a zone the player must stop in and that has no marking of its own
// (a mine entrance, an upgrade stand): no fast start, no floor sprite, no pulse.
#include "game/abstract/IInteractable.h"

namespace Kestrova {

class StandStillInteractable : public virtual IInteractable {
public:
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
