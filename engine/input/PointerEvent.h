#pragma once
// Touches and mouse drags, as the front end (or scripted input) reports them. Positions are
// screen pixels with the origin at the top left and y growing downwards. Each touch keeps
// its id from down to up; the front end gives the mouse an id of its own.
#include "engine/core/Math.h"

namespace engine {

struct PointerEvent {
    enum class Type { Down, Move, Up };
    Type type = Type::Down;
    int pointerId = 0;
    Vec2 position{0.f, 0.f};
};

// Something on screen that takes touches: the interface's controls, the joystick.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    // Returning true claims the pointer: its moves and its up come here until it goes up.
    virtual bool OnPointerDown(const PointerEvent& event) = 0;
    virtual void OnPointerMove(const PointerEvent& /*event*/) {}
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
};

} // namespace engine
