#pragma once
// Start-up stages, logged with --verbose as milliseconds since the program's static set-up
// (just after its libraries loaded), so a slow start shows which stage to look at:  [info] start-up: window open after 212 ms
#include <string_view>

namespace kestrova_app {

void LogStartupStage(std::string_view stage);

} // namespace kestrova_app
