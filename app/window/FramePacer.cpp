/*
 * Measures the time between frames and holds the frame rate, by the display's sync where that
 * works and otherwise by a delay counted from NextFrame's start mark.
 */
#include "app/window/FramePacer.h"

#include <algorithm>

namespace kestrova_app {

FramePacer::FramePacer(render::SdlGlWindow& window) : window_(window), frequency_(SDL_GetPerformanceFrequency()) {}

float FramePacer::NextFrame() {
    const Uint64 now = SDL_GetPerformanceCounter();
    const float dt = last_ == 0 ? 0.f : static_cast<float>(Seconds(now - last_));
    last_ = now;
    frameStart_ = now;
    return dt;
}

void FramePacer::Pace(const engine::Time& time) {
    const int interval = std::max(time.vSyncCount, 0);
    if (interval != swapInterval_) {
        // A refused interval above 1 falls back to 1, syncing to each refresh.
        syncWorks_ = window_.SetSwapInterval(interval) || (interval > 1 && window_.SetSwapInterval(1));
        swapInterval_ = interval;
    }
    if (interval != 0 && syncWorks_) return; // the display paces the frames
    const int rate = time.targetFrameRate > 0 ? time.targetFrameRate : (interval != 0 ? 60 : 0);
    if (rate <= 0) return;
    const double frame = 1.0 / rate;
    const double spent = Seconds(SDL_GetPerformanceCounter() - frameStart_);
    // At 30 frames a second with 10 ms spent, 23.3 ms remain and the delay is 23.
    if (spent + 0.001 < frame) SDL_Delay(static_cast<Uint32>((frame - spent) * 1000.0));
}

} // namespace kestrova_app
