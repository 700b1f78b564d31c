#pragma once
// Applies the frame-rate and vertical-sync settings of the engine's Time (the start-up
// sequence sets them) and measures real frame times.
#include <SDL.h>

#include "engine/core/Time.h"
#include "render/SdlGlWindow.h"

namespace kestrova_app {

class FramePacer {
public:
    explicit FramePacer(render::SdlGlWindow& window);

    // Seconds since the previous call (the first call, and the first after Reset, give 0).
    float NextFrame();
    // Forgets the last frame's time (after a pause, so the next frame is not one long step).
    void Reset() { last_ = 0; }
    // Before the swap: sets the swap interval from vSyncCount and, with vertical sync off
    // and a target frame rate, waits out the rest of the frame. When the driver cannot sync
    // to the display the frame rate is held instead (the target, or 60), never left to spin.
    void Pace(const engine::Time& time);

private:
    double Seconds(Uint64 ticks) const { return static_cast<double>(ticks) / static_cast<double>(frequency_); }

    render::SdlGlWindow& window_;
    Uint64 frequency_;
    Uint64 last_ = 0;
    Uint64 frameStart_ = 0;
    int swapInterval_ = -2; // not set yet
    bool syncWorks_ = false;
};

} // namespace kestrova_app
