#pragma once
// A floor zone that opens something once the player has stood in it for its hold time; it
// costs nothing. Its owner (a mine entrance) sets it up with the action to run and shows
// it; the player's hold routine fills it and unlocks it. Progress is not kept: leaving
// before the time is up empties the fill and the next visit starts from nothing.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/routines/Task.h"
#include "game/abstract/IInteractable.h"

namespace engine {
class Image;
}

namespace Kestrova {

class UnlockZone : public engine::Component, public IInteractable {
public:
    static constexpr float kAppearDuration = 0.5f;
    static constexpr int kFocusWaitMilliseconds = 200;

    // Raised once, after the unlock action ran.
    engine::Event<> OnUnlocked;

    // Grows the zone in (after a focus shot on it unless the camera focus is locked); the
    // owner activates the zone's object.
    void Setup(std::function<void()> unlockAction);
    // 0 to 1: time stood over the hold time.
    void SetProgress(float progress);
    // Runs the unlock action and raises OnUnlocked; only the first call does anything.
    void Unlock();

    float TargetInteractTime() const { return targetInteractTime; }
    bool IsUnlocked() const { return isUnlocked; }
    engine::Image* FillImage() const { return fillImage.Get(); }
    engine::Transform* ZoneView() const { return zoneView.Get(); }

    // IInteractable: the player must stand still in it; the marking pulses.
    engine::GameObject& GetInteractableObject() override { return GetGameObject(); }
    bool CanFastInteraction() const override { return false; }
    engine::SpriteRenderer* InteractZoneViewSpriteRenderer() const override { return nullptr; }
    bool IsLockInteraction() const override { return isLockInteraction; }
    void SetIsLockInteraction(bool locked) override { isLockInteraction = locked; }
    bool WithInteractVisualization() const override { return true; }
    engine::GameObject* InteractZoneView() const override;
    engine::Vec3 InteractZoneViewDefaultScale() const override { return interactZoneViewDefaultScale; }
    // The marking settles back and the fill drains in 0.15 s.
    void UnMarkInteract() override;

    void Fields(engine::Archive& a) override;

private:
    engine::Task<> Appear();

    float targetInteractTime = 1.5f;
    engine::Ref<engine::Transform> zoneView;
    engine::Ref<engine::Image> fillImage;
    bool isLockCameraFocus = false;
    std::function<void()> unlockAction;
    bool isLockInteraction = false;
    bool isUnlocked = false;
    engine::Vec3 interactZoneViewDefaultScale{0.f};
};

} // namespace Kestrova
