/*
 * Turns SIGTERM and SIGINT into one process-wide flag while a StopSignals object lives, then puts
 * the earlier handlers back.
 */
#include "app/StopSignals.h"

namespace kestrova_app {
namespace {

volatile std::sig_atomic_t g_stopSignal = 0;

extern "C" void OnStopSignal(int signal) { g_stopSignal = signal; }

} // namespace

StopSignals::StopSignals() {
    // Cleared before the handlers go in, so a signal from an earlier run isn't reported in this
    // one.
    g_stopSignal = 0;
    struct sigaction action{};
    action.sa_handler = &OnStopSignal;
    action.sa_flags = SA_RESTART; // a write in progress when the signal comes goes on
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, &previousTerm_);
    sigaction(SIGINT, &action, &previousInt_);
}

StopSignals::~StopSignals() {
    sigaction(SIGTERM, &previousTerm_, nullptr);
    sigaction(SIGINT, &previousInt_, nullptr);
}

int StopSignals::Received() const { return g_stopSignal; }

} // namespace kestrova_app
