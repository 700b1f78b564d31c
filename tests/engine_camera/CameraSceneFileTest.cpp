/*
 * Loads a scene from JSON text and checks that camera components receive their fields by name,
 * with the types registered first because the scene names them only as text, then ticks once to
 * see the loaded camera at work.
 */
#include <gtest/gtest.h>

#include "engine/camera/CameraNoise.h"
#include "engine/camera/CameraTypes.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/SceneFile.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

using namespace engine;

TEST(CameraSceneFile, VirtualCamerasLoadTheirFieldsByName) {
    RegisterCameraTypes(TypeRegistry::Global());
    World world;
    const Json scene = Json::parse(R"({"objects": [
        {"name": "Player", "position": [1, 0, 2]},
        {"name": "Mine Camera", "components": [
            {"type": "VirtualCamera", "fields": {"priority": 12, "follow": "Player", "lookAt": "Player",
                "fieldOfView": 40, "aim": "HardLookAt",
                "transposer": {"binding": "TargetHeading", "followOffset": [0, 8, -6], "damping": [0, 0, 0]}}},
            {"type": "CameraNoise", "fields": {"amplitudeGain": 0, "frequencyGain": 2}}]}
    ]})");
    const SceneLoadResult result = LoadSceneJson(world, scene, "test");
    ASSERT_TRUE(result.loaded);
    EXPECT_EQ(result.errors, 0);

    auto* v = world.GetScene().FindObjectOfType<VirtualCamera>();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->priority, 12);
    EXPECT_EQ(v->follow.Get(), &world.GetScene().Find("Player")->GetTransform());
    EXPECT_EQ(v->aim, AimMode::HardLookAt);
    EXPECT_EQ(v->transposer.binding, FollowBinding::TargetHeading);
    EXPECT_EQ(v->transposer.followOffset, Vec3(0.f, 8.f, -6.f));
    EXPECT_EQ(v->GetComponent<CameraNoise>()->frequencyGain, 2.f);
    world.Tick(0.02f);
    // Player at (1, 0, 2) plus the offset (0, 8, -6) gives (1, 8, -4): the player is unrotated, so
    // the heading-bound offset is not turned, and zero damping gets there in one tick.
    EXPECT_EQ(v->State().position, Vec3(1.f, 8.f, -4.f));
}
