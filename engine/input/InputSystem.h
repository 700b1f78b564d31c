#pragma once
// The world's input: at the start of every frame it takes what the front end or the
// scripted input fed into State() since the last frame and hands the frame's touches to
// the pointer handlers (interface controls, the joystick).
//
//   auto& input = world.GetOrAddSystem<engine::InputSystem>();
//   input.State().PointerDown(0, {540, 1500});   // between frames
//   world.Tick(dt);                               // the joystick now has the touch
#include "engine/core/System.h"
#include "engine/input/InputState.h"
#include "engine/input/PointerRouter.h"

namespace engine {

class InputSystem : public System {
public:
    void EarlyUpdate() override;

    InputState& State() { return state_; }
    const InputState& State() const { return state_; }
    PointerRouter& Pointers() { return router_; }

private:
    InputState state_;
    PointerRouter router_;
};

} // namespace engine
