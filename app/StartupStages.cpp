/*
 * Takes one steady-clock reading during static initialisation and logs each stage's distance from
 * it, so changes to the system clock don't shift the figures.
 */
#include "app/StartupStages.h"

#include <chrono>

#include "engine/core/Log.h"

namespace kestrova_app {
namespace {
const std::chrono::steady_clock::time_point g_begin = std::chrono::steady_clock::now();
}

void LogStartupStage(std::string_view stage) {
    const auto elapsed = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - g_begin);
    engine::Log::Info("start-up: {} after {:.0f} ms", stage, elapsed.count());
}

} // namespace kestrova_app
