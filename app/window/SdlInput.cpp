/*
 * Translates SDL events into calls on the engine's InputState, one event at a time. The mouse is a
 * single pointer that is down only while its left button is held; a finger keeps its own pointer
 * number from first contact until it lifts. Both end up in drawable pixels, though SDL reports
 * them in different units.
 */
#include "app/window/SdlInput.h"

namespace kestrova_app {

// The three ranges rely on both enums listing these keys in the same unbroken order:
// SDL_SCANCODE_D is 3 past A, so it gives Key::A + 3. Keys with neither a range nor a case become
// Key::Unknown.
engine::Key KeyFromScancode(SDL_Scancode code) {
    using engine::Key;
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
        return static_cast<Key>(static_cast<int>(Key::A) + (code - SDL_SCANCODE_A));
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
        return static_cast<Key>(static_cast<int>(Key::Digit1) + (code - SDL_SCANCODE_1));
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12)
        return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDL_SCANCODE_F1));
    switch (code) {
    case SDL_SCANCODE_0: return Key::Digit0;
    case SDL_SCANCODE_UP: return Key::Up;
    case SDL_SCANCODE_DOWN: return Key::Down;
    case SDL_SCANCODE_LEFT: return Key::Left;
    case SDL_SCANCODE_RIGHT: return Key::Right;
    case SDL_SCANCODE_SPACE: return Key::Space;
    case SDL_SCANCODE_RETURN: return Key::Enter;
    case SDL_SCANCODE_ESCAPE: return Key::Escape;
    case SDL_SCANCODE_TAB: return Key::Tab;
    case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
    case SDL_SCANCODE_LSHIFT: return Key::LeftShift;
    case SDL_SCANCODE_RSHIFT: return Key::RightShift;
    case SDL_SCANCODE_LCTRL: return Key::LeftControl;
    case SDL_SCANCODE_RCTRL: return Key::RightControl;
    default: return Key::Unknown;
    }
}

// Gives a finger the number it already has, or the next one; numbers aren't reused after a finger
// lifts.
int SdlInput::PointerFor(SDL_FingerID finger) {
    auto it = fingers_.find(finger);
    if (it == fingers_.end()) it = fingers_.emplace(finger, nextFingerPointer_++).first;
    return it->second;
}

void SdlInput::Handle(const SDL_Event& event, float pixelsPerUnit, glm::vec2 drawableSize) {
    // Window units to pixels: at 2 pixels a unit, (100, 50) becomes (200, 100).
    const auto mouseAt = [&](int x, int y) { return engine::Vec2(static_cast<float>(x), static_cast<float>(y)) * pixelsPerUnit; };
    // SDL gives touch positions as fractions of the window: (0.5, 0.5) on 1280 x 720 becomes (640,
    // 360).
    const auto fingerAt = [&](float x, float y) { return engine::Vec2(x, y) * drawableSize; };
    switch (event.type) {
    case SDL_KEYDOWN:
        // SDL repeats this event while a key is held; only the first counts as a press.
        if (!event.key.repeat) state_.KeyDown(KeyFromScancode(event.key.keysym.scancode));
        break;
    case SDL_KEYUP: state_.KeyUp(KeyFromScancode(event.key.keysym.scancode)); break;
    // Mouse events that SDL made up from touches would count each touch twice.
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
        mouseDown_ = true;
        state_.PointerDown(kMousePointer, mouseAt(event.button.x, event.button.y));
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
        state_.PointerMove(kMousePointer, mouseAt(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONUP:
        // mouseDown_ is already false when losing focus has released the pointer, so a late
        // button-up doesn't release it twice.
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
        mouseDown_ = false;
        state_.PointerUp(kMousePointer, mouseAt(event.button.x, event.button.y));
        break;
    case SDL_FINGERDOWN: state_.PointerDown(PointerFor(event.tfinger.fingerId), fingerAt(event.tfinger.x, event.tfinger.y)); break;
    case SDL_FINGERMOTION: state_.PointerMove(PointerFor(event.tfinger.fingerId), fingerAt(event.tfinger.x, event.tfinger.y)); break;
    case SDL_FINGERUP:
        state_.PointerUp(PointerFor(event.tfinger.fingerId), fingerAt(event.tfinger.x, event.tfinger.y));
        // Removed only after PointerUp has used the number; the same finger id touching again
        // starts a new pointer.
        fingers_.erase(event.tfinger.fingerId);
        break;
    case SDL_WINDOWEVENT:
        // Releases that happen while another window has the focus may not arrive here, so held
        // keys and the mouse pointer are let go now.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            state_.ReleaseAllKeys();
            if (mouseDown_) {
                mouseDown_ = false;
                int x = 0, y = 0;
                SDL_GetMouseState(&x, &y);
                state_.PointerUp(kMousePointer, mouseAt(x, y));
            }
        }
        break;
    default: break;
    }
}

} // namespace kestrova_app
