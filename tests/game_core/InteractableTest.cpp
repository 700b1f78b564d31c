/*
 * Checks how marking and locking a zone drive the scale and alpha of its marking object. ZoneScene
 * wires a Zone to a view and a sprite, the tests call the IInteractable methods on it, and the
 * frames they run by hand let the animations move. Scale and Alpha then read the result from those
 * same objects.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/visual/SpriteRenderer.h"
#include "game/abstract/IInteractable.h"
#include "GameTestWorld.h"

using namespace Kestrova;

namespace {

// A zone with the default bodies: a marking object (resting scale 2) and a floor sprite.
struct Zone : engine::Component, IInteractable {
    bool visualization = true;
    bool locked = false;
    engine::GameObject* view = nullptr;
    engine::SpriteRenderer* sprite = nullptr;

    engine::GameObject& GetInteractableObject() override { return GetGameObject(); }
    bool CanFastInteraction() const override { return false; }
    engine::SpriteRenderer* InteractZoneViewSpriteRenderer() const override { return sprite; }
    bool IsLockInteraction() const override { return locked; }
    void SetIsLockInteraction(bool value) override { locked = value; }
    bool WithInteractVisualization() const override { return visualization; }
    engine::GameObject* InteractZoneView() const override { return view; }
    // Must equal the scale ZoneScene gives the view, or the tests would start away from the
    // resting scale.
    engine::Vec3 InteractZoneViewDefaultScale() const override { return engine::Vec3(2.0f); }
};

struct ZoneScene {
    GameTestWorld t;
    // Initialised through t, so t has to stay declared above it.
    Zone* zone = &t.Add<Zone>("Zone");

    ZoneScene() {
        zone->view = &t.world.GetScene().CreateObject("View", &zone->GetTransform());
        zone->view->GetTransform().SetLocalScale(engine::Vec3(2.0f));
        zone->sprite = &zone->view->AddComponent<engine::SpriteRenderer>();
        t.Frames(1);
    }
    float Scale() const { return zone->view->GetTransform().LocalScale().x; }
    float Alpha() const { return zone->sprite->color.w; }
};

} // namespace

TEST(IInteractable, MarkThenUnmarkEndsExactlyOnTheRestingScale) {
    ZoneScene s;
    s.zone->MarkInteract();
    s.t.Frames(4); // part of the way to 2.2
    EXPECT_GT(s.Scale(), 2.0f);
    EXPECT_LT(s.Scale(), 2.2f);
    s.zone->UnMarkInteract();
    // A frame is 0.02 s, so the mark had 0.08 s to grow and these eight frames are enough for the
    // whole way back.
    s.t.Frames(8); // 0.16 s
    // Compared exactly, so ending merely near 2 fails.
    EXPECT_EQ(s.Scale(), 2.0f);

    s.zone->MarkInteract();
    s.t.Frames(8);
    EXPECT_EQ(s.Scale(), 2.0f * IInteractable::kMarkScale);
}

TEST(IInteractable, NoPulseWithoutVisualizationOrWhileLockedButFadesAlways) {
    ZoneScene s;
    s.zone->visualization = false;
    s.zone->MarkInteract();
    s.zone->SetInactiveInteract();
    s.t.Frames(8);
    EXPECT_EQ(s.Scale(), 2.0f);
    EXPECT_TRUE(s.zone->locked);
    EXPECT_EQ(s.Alpha(), IInteractable::kInactiveAlpha);

    s.zone->visualization = true;
    s.zone->MarkInteract(); // locked: nothing
    s.t.Frames(8);
    EXPECT_EQ(s.Scale(), 2.0f);

    s.zone->SetInactiveInteract();
    // Two frames are 0.04 s, so the fade out is still running when the zone is made active again,
    // and alpha must nevertheless end at 1.
    s.t.Frames(2); // within 0.1 s
    s.zone->SetActiveInteract();
    s.t.Frames(6);
    EXPECT_FALSE(s.zone->locked);
    EXPECT_EQ(s.Alpha(), 1.0f);
    EXPECT_EQ(s.Scale(), 2.0f); // unlocking does not pulse
}
