#pragma once
// A zone the player can stand in. The player marks it on entry and unmarks it on exit;
// the default bodies pulse the zone's marking (scale 1.1 and back over 0.15 s) unless the
// zone has no visualisation or is locked, and fade its floor sprite (alpha 1 usable, 0.25
// not usable, over 0.1 s). Derive with `public virtual IInteractable`, so a holder that is
// both a receiver and a sender is one interactable.
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class SpriteRenderer;
} // namespace engine

namespace Kestrova {

class IInteractable {
public:
    virtual ~IInteractable() = default;

    // 1: the zone's scene object (the player keys its routines by it).
    virtual engine::GameObject& GetInteractableObject() = 0;
    // 2: true: the interaction starts when the player enters moving; false: entering standing.
    virtual bool CanFastInteraction() const = 0;
    // 3: the floor marking's sprite, target of the fades.
    virtual engine::SpriteRenderer* InteractZoneViewSpriteRenderer() const = 0;
    // 4, 5: true while the zone is shown as not usable; the pulses do nothing then.
    virtual bool IsLockInteraction() const = 0;
    virtual void SetIsLockInteraction(bool locked) = 0;
    // 6: false: the default pulses do nothing.
    virtual bool WithInteractVisualization() const = 0;
    // 7: the marking's object, target of the pulses.
    virtual engine::GameObject* InteractZoneView() const = 0;
    // 8: the marking's resting local scale (taken in the implementer's set-up).
    virtual engine::Vec3 InteractZoneViewDefaultScale() const = 0;

    // 9-12, with default bodies.
    virtual void MarkInteract();
    virtual void UnMarkInteract();
    virtual void SetActiveInteract();
    virtual void SetInactiveInteract();

    static constexpr float kMarkScale = 1.1f;
    static constexpr float kPulseDuration = 0.15f;
    static constexpr float kFadeDuration = 0.1f;
    static constexpr float kInactiveAlpha = 0.25f;
};

} // namespace Kestrova
