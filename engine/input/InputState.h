#pragma once
// What the user did since the last frame: keys and pointers. The front end (SDL events) and
// the headless runner's scripted input feed it between frames; at the start of each frame
// InputSystem calls BeginFrame, which turns what was fed into this frame's state:
//
//   input.KeyDown(engine::Key::S);         // fed before the frame
//   ...                                     // during the frame:
//   input.WasKeyPressed(engine::Key::S)     // true in this frame only
//   input.IsKeyHeld(engine::Key::S)         // true until KeyUp is fed
//
// A key pressed and released between two frames still counts as pressed in the next one.
#include <array>
#include <vector>

#include "engine/input/Key.h"
#include "engine/input/PointerEvent.h"

namespace engine {

class InputState {
public:
    // Feeding, between frames.
    void KeyDown(Key key);
    void KeyUp(Key key);
    void PointerDown(int pointerId, Vec2 position) { Queue({PointerEvent::Type::Down, pointerId, position}); }
    void PointerMove(int pointerId, Vec2 position) { Queue({PointerEvent::Type::Move, pointerId, position}); }
    void PointerUp(int pointerId, Vec2 position) { Queue({PointerEvent::Type::Up, pointerId, position}); }
    // Releases every held key (the window lost focus).
    void ReleaseAllKeys();

    // Makes what was fed since the last call this frame's state.
    void BeginFrame();

    // Reading, during a frame.
    bool IsKeyHeld(Key key) const { return held_[Index(key)]; }
    bool WasKeyPressed(Key key) const { return pressed_[Index(key)]; }
    bool WasKeyReleased(Key key) const { return released_[Index(key)]; }
    // This frame's pointer events, in the order they happened.
    const std::vector<PointerEvent>& PointerEvents() const { return pointerEvents_; }

    // Screen size in pixels (the front end sets it; layouts and the joystick read it).
    Vec2 ScreenSize() const { return screenSize_; }
    void SetScreenSize(Vec2 size) { screenSize_ = size; }

private:
    struct Fed {
        enum class Kind { KeyDown, KeyUp, Pointer } kind;
        Key key;
        PointerEvent pointer;
    };
    static constexpr std::size_t kKeys = static_cast<std::size_t>(Key::Count);
    static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }
    void Queue(const PointerEvent& event) { fed_.push_back({Fed::Kind::Pointer, Key::Unknown, event}); }

    std::vector<Fed> fed_;
    std::array<bool, kKeys> held_{};
    std::array<bool, kKeys> pressed_{};
    std::array<bool, kKeys> released_{};
    std::vector<PointerEvent> pointerEvents_;
    Vec2 screenSize_{1080.f, 1920.f};
};

} // namespace engine
