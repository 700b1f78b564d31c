#pragma once
// SIGTERM and SIGINT during a run: the handler only sets a flag, which the frame loop reads
// once a frame; the loop then ends the way closing the window does (with the application
// pause, so the game saves). Created for one run, and restores the previous handlers after it.
#include <csignal>

namespace kestrova_app {

class StopSignals {
public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // The number of the signal (SIGTERM or SIGINT) that arrived while this object lived, or 0.
    int Received() const;

private:
    struct sigaction previousTerm_{};
    struct sigaction previousInt_{};
};

} // namespace kestrova_app
