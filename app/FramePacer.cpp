/*
 * Measures the time between frames and holds the frame rate when the display does not. NextFrame
 * and Pace keep separate state, the last frame's start and the next deadline, and Reset clears
 * both.
 */
#include "app/FramePacer.h"

#include <algorithm>

namespace kestrova_app {

FramePacer::FramePacer(FrameClock& clock, SwapIntervalSetter setSwapInterval)
    : clock_(clock), setSwapInterval_(std::move(setSwapInterval)) {}

float FramePacer::NextFrame() {
    const double now = clock_.Now();
    const float dt = hasLastFrame_ ? static_cast<float>(now - lastFrameStart_) : 0.f;
    lastFrameStart_ = now;
    hasLastFrame_ = true;
    return dt;
}

void FramePacer::Reset() {
    hasLastFrame_ = false;
    hasDeadline_ = false;
}

void FramePacer::Pace(const engine::Time& time) {
    const int rate = RateToHold(time);
    if (rate > 0) WaitForDeadline(rate);
}

int FramePacer::RateToHold(const engine::Time& time) {
    const int interval = std::max(time.vSyncCount, 0);
    if (interval != swapInterval_) {
        // The driver is asked only when the interval changes, and its answer is kept until the
        // next change. If it refuses 2, say, an interval of 1 is tried.
        syncWorks_ = setSwapInterval_(interval) || (interval > 1 && setSwapInterval_(1));
        swapInterval_ = interval;
    }
    if (interval != 0 && syncWorks_) return 0; // the display paces the frames
    // With sync off and no target this gives 0, and Pace does not wait.
    return time.targetFrameRate > 0 ? time.targetFrameRate : (interval != 0 ? 60 : 0);
}

void FramePacer::WaitForDeadline(int framesPerSecond) {
    double now = clock_.Now();
    if (!hasDeadline_ || framesPerSecond != deadlineRate_) {
        // The first frame at a rate does not wait; the deadlines count from its end.
        deadline_ = now;
        deadlineRate_ = framesPerSecond;
        hasDeadline_ = true;
    }
    if (now < deadline_ - kSleepMargin) {
        clock_.Sleep(deadline_ - kSleepMargin - now);
        now = clock_.Now();
    }
    while (now < deadline_) {
        clock_.Yield();
        now = clock_.Now();
    }
    const double period = 1.0 / framesPerSecond;
    deadline_ += period;
    // At 50 frames a second the period is 0.02. With a deadline of 1.00, a frame ending at 1.005
    // leaves the next deadline at 1.02, while one ending at 1.03 moves it to 1.05.
    if (deadline_ <= now) deadline_ = now + period; // more than a period late: start afresh
}

} // namespace kestrova_app
