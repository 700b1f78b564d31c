/*
 * Gives the frame pacer real time from the steady clock, which setting the system's date or time
 * does not disturb.
 */
#include "app/FrameClock.h"

#include <chrono>
#include <thread>

namespace kestrova_app {

double SteadyFrameClock::Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void SteadyFrameClock::Sleep(double seconds) {
    // Zero or negative waits return at once.
    if (seconds > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

void SteadyFrameClock::Yield() { std::this_thread::yield(); }

} // namespace kestrova_app
