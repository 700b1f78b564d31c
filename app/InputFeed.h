#pragma once
// Feeds scripted input into the engine's input model, exactly as the front end feeds real
// touches and keys: a scripted stick becomes a touch that goes down on the on-screen
// joystick and is dragged to the scripted direction; a tap is a touch down and up at a
// screen point; a key is pressed for one frame; going to the background pauses the world and
// resumes it at once.
#include "app/ScriptedInput.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/input/Key.h"

namespace kestrova_app {

class InputFeed {
public:
    explicit InputFeed(engine::World& world) : world_(world) {}
    void Apply(const ScriptedEvent& event);
    // Call after each frame: releases the keys pressed for it.
    void EndFrame();

    static constexpr int kStickPointer = 1001;
    static constexpr int kTapPointer = 1002;

private:
    void HoldStick(float x, float y);
    void ReleaseStick();

    engine::World& world_;
    bool stickDown_ = false;
    engine::Vec2 stickBase_{0.f, 0.f};
    std::vector<engine::Key> keysToRelease_;
};

} // namespace kestrova_app
