#pragma once
// A world stepped at a fixed frame rate, for the routine, task and tween tests.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/routines/TweenSystem.h"

namespace routines_test {

inline constexpr float kDt = 1.f / 60.f;

class FrameLoop : public ::testing::Test {
protected:
    void Frames(int count, float dt = kDt) {
        for (int i = 0; i < count; ++i) world.Tick(dt);
    }
    engine::GameObject& Create(std::string name = "object", engine::Transform* parent = nullptr) {
        return world.GetScene().CreateObject(std::move(name), parent);
    }
    int Frame() const { return world.GetTime().frameCount; }
    engine::Tweens& WorldTweens() { return engine::TweensOf(world); }

    engine::World world;
};

// A component to own routines and tasks.
struct Owner : engine::Component {};

} // namespace routines_test
