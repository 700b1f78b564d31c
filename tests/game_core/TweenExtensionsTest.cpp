#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/tools/extensions/TweenExtensions.h"
#include "GameTestWorld.h"

TEST(TweenExtensions, DynamicJumpLandsOnTheMovedTargetWithItsRotation) {
    GameTestWorld t;
    engine::Transform& item = t.world.GetScene().CreateObject("Item").GetTransform();
    engine::Transform& hand = t.world.GetScene().CreateObject("Hand").GetTransform();
    hand.SetPosition({4.0f, 0.0f, 2.0f});
    hand.SetEulerAngles({0.0f, 90.0f, 0.0f});
    const engine::Quat tilt = engine::math::FromEuler({0.0f, 0.0f, 30.0f});

    // No jump count counts as one jump; the whole jump lasts 0.5 s.
    engine::Sequence jump = TweenExtensions::DynamicJumpWithRotate(item, hand, {0.0f, 1.0f, 0.0f}, tilt, 3.0f, 0, 0.5f);
    float highest = 0.0f;
    for (int frame = 0; frame < 10; ++frame) {
        t.Frames(1);
        highest = std::max(highest, item.Position().y);
    }
    EXPECT_GT(highest, 3.0f); // the jump height plus part of the climb to the landing place
    hand.SetPosition({6.0f, 0.0f, -2.0f}); // the target moves during the flight
    t.Frames(20);

    EXPECT_FALSE(jump.IsActive());
    const engine::Vec3 landed = item.Position();
    EXPECT_NEAR(landed.x, 6.0f, 1e-4f);
    EXPECT_NEAR(landed.y, 1.0f, 1e-4f);
    EXPECT_NEAR(landed.z, -2.0f, 1e-4f);
    EXPECT_NEAR(engine::math::Angle(item.Rotation(), hand.Rotation() * tilt), 0.0f, 1e-2f);
}
