/*
 * Queues key and pointer input as it is fed and replays it in order at the start of a frame.
 * Readers therefore see one unchanging state for the whole frame.
 */
#include "engine/input/InputState.h"

namespace engine {

void InputState::KeyDown(Key key) {
    if (key != Key::Unknown) fed_.push_back({Fed::Kind::KeyDown, key, {}});
}

void InputState::KeyUp(Key key) {
    if (key != Key::Unknown) fed_.push_back({Fed::Kind::KeyUp, key, {}});
}

void InputState::ReleaseAllKeys() {
    // Only queues the releases; the keys still read as held until the next BeginFrame.
    for (std::size_t i = 0; i < kKeys; ++i)
        if (held_[i]) KeyUp(static_cast<Key>(i));
}

void InputState::BeginFrame() {
    pressed_.fill(false);
    released_.fill(false);
    pointerEvents_.clear();
    for (const Fed& f : fed_) {
        switch (f.kind) {
        case Fed::Kind::KeyDown:
            // Key repeat from the platform is not a new press.
            if (!held_[Index(f.key)]) pressed_[Index(f.key)] = true;
            held_[Index(f.key)] = true;
            break;
        case Fed::Kind::KeyUp:
            // A release counts only for a held key. Down and up fed between two frames leave
            // pressed and released both true, and held false.
            if (held_[Index(f.key)]) released_[Index(f.key)] = true;
            held_[Index(f.key)] = false;
            break;
        case Fed::Kind::Pointer: pointerEvents_.push_back(f.pointer); break;
        }
    }
    fed_.clear();
}

} // namespace engine
