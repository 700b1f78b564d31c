#pragma once
// Applies the frame-rate and vertical-sync settings of the engine's Time (the start-up
// sequence sets them) and measures real frame times.
//
// Without vertical sync the rate is held on absolute deadlines: each frame ends at the
// previous deadline plus one period, so time lost to an oversleep or a slow swap is made up
// by the next frame instead of adding up. A frame later than a whole period starts the
// deadlines afresh (a stall is not followed by a burst of short frames). The wait sleeps
// until shortly before the deadline and waits out the rest on the clock, since sleeps
// overshoot.
#include <functional>

#include "app/FrameClock.h"
#include "engine/core/Time.h"

namespace kestrova_app {

class FramePacer {
public:
    // Sets the display's swap interval (0 off, 1 every refresh, -1 adaptive); false when
    // the driver cannot.
    using SwapIntervalSetter = std::function<bool(int interval)>;
    // How long before a deadline the sleep stops and the precise wait takes over.
    static constexpr double kSleepMargin = 0.002;

    FramePacer(FrameClock& clock, SwapIntervalSetter setSwapInterval);

    // Seconds since the previous call (the first call, and the first after Reset, give 0).
    float NextFrame();
    // Forgets the last frame (after a pause, so the next frame is not one long step).
    void Reset();
    // Before the swap: sets the swap interval from vSyncCount and, with vertical sync off
    // and a target frame rate, waits for the frame's deadline. When the driver cannot sync
    // to the display the frame rate is held instead (the target, or 60), never left to spin.
    void Pace(const engine::Time& time);

private:
    int RateToHold(const engine::Time& time);
    void WaitForDeadline(int framesPerSecond);

    FrameClock& clock_;
    SwapIntervalSetter setSwapInterval_;
    double lastFrameStart_ = 0.0;
    bool hasLastFrame_ = false;
    double deadline_ = 0.0;
    int deadlineRate_ = 0;
    bool hasDeadline_ = false;
    int swapInterval_ = -2; // not set yet
    bool syncWorks_ = false;
};

} // namespace kestrova_app
