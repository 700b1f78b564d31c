#pragma once
// A zone component for tests that need an interactable but not its marking: no fast start,
// no floor sprite, no visualisation, never locked. Derive a fake from it and the zone
// interface under test (IUpgradeZone, IMoneyReceiver, ...).
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/abstract/IInteractable.h"

namespace game_test {

class StubInteractable : public engine::Component, public virtual Kestrova::IInteractable {
public:
    engine::GameObject& GetInteractableObject() override { return GetGameObject(); }
    bool CanFastInteraction() const override { return false; }
    engine::SpriteRenderer* InteractZoneViewSpriteRenderer() const override { return nullptr; }
    bool IsLockInteraction() const override { return false; }
    void SetIsLockInteraction(bool) override {}
    bool WithInteractVisualization() const override { return false; }
    engine::GameObject* InteractZoneView() const override { return nullptr; }
    engine::Vec3 InteractZoneViewDefaultScale() const override { return engine::Vec3(1.f); }
};

} // namespace game_test
