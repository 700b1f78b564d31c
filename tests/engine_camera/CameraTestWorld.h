#pragma once
// A world with a main camera driven by a brain, and helpers to add virtual cameras.
#include <string>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraSystem.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/World.h"

namespace camera_test {

inline constexpr float kStep = 0.02f;

struct CameraWorld {
    engine::World world;
    engine::Camera* camera = nullptr;
    engine::CameraBrain* brain = nullptr;

    CameraWorld() {
        engine::CameraSystem::Of(world).SetScreenSize({1000.f, 500.f});
        engine::GameObject& o = world.GetScene().CreateObject("Main Camera");
        camera = &o.AddComponent<engine::Camera>();
        brain = &o.AddComponent<engine::CameraBrain>();
        brain->defaultBlend = {engine::BlendStyle::EaseInOut, 0.5f};
    }

    // A virtual camera that stays where it is put (no body, no aim).
    engine::VirtualCamera& AddStill(const std::string& name, engine::Vec3 position, bool active = true) {
        engine::GameObject& o = world.GetScene().CreateObject(name);
        o.GetTransform().SetPosition(position);
        o.SetActive(active);
        auto& v = o.AddComponent<engine::VirtualCamera>();
        v.body = engine::BodyMode::None;
        v.aim = engine::AimMode::None;
        return v;
    }

    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Tick(kStep);
    }

    engine::Vec3 CameraPosition() const { return camera->GetTransform().Position(); }
};

} // namespace camera_test
