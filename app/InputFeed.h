#pragma once
// Feeds scripted input events into the engine's input model (headless and windowed).
#include "app/ScriptedInput.h"
#include "engine/core/World.h"

namespace kestrova_app {

class InputFeed {
public:
    explicit InputFeed(engine::World& world) : world_(world) {}
    void Apply(const ScriptedEvent& event);
    void EndFrame();

private:
    engine::World& world_;
};

} // namespace kestrova_app
