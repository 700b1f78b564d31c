#pragma once
// Plugs tweens into a World: they advance in the frame's tween step, after the routines and
// tasks, and awaiters of a tween that ended resume right after that step.
//
//   engine::TweensOf(transform).Scale(transform, 1.f, 0.5f);
#include "engine/core/System.h"
#include "engine/routines/Tweens.h"

namespace engine {

class Component;
class Transform;
class World;

class TweenSystem final : public System {
public:
    explicit TweenSystem(World& world);

    void TweenUpdate() override { tweens_.Update(); }
    // The scene's objects are about to go: so do their tweens (no callbacks).
    void OnSceneClearing() override { tweens_.KillAll(); }

    Tweens& Get() { return tweens_; }

private:
    Tweens tweens_;
};

// The world's tweens (the system is added on first use).
Tweens& TweensOf(World& world);
Tweens& TweensOf(const Transform& transform);
Tweens& TweensOf(const Component& component);

} // namespace engine
