#pragma once
// SDL's keyboard, mouse and touch events into the engine's input model. Positions become
// drawable pixels (origin top left), so they match the screen size the game lays out in.
#include <unordered_map>

#include <SDL.h>
#include <glm/vec2.hpp>

#include "engine/input/InputState.h"
#include "engine/input/Key.h"

namespace kestrova_app {

class SdlInput {
public:
    static constexpr int kMousePointer = 0; // touches get ids from 1

    explicit SdlInput(engine::InputState& state) : state_(state) {}

    // `pixelsPerUnit`: drawable pixels per window unit (above 1 on high-DPI screens).
    void Handle(const SDL_Event& event, float pixelsPerUnit, glm::vec2 drawableSize);

private:
    int PointerFor(SDL_FingerID finger);

    engine::InputState& state_;
    bool mouseDown_ = false;
    std::unordered_map<SDL_FingerID, int> fingers_;
    int nextFingerPointer_ = 1;
};

engine::Key KeyFromScancode(SDL_Scancode code);

} // namespace kestrova_app
