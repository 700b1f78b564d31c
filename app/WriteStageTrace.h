#pragma once
// For the crash test (scripts/kill_test.sh), two environment settings that act on every
// atomic file write:
//   KESTROVA_WRITE_TRACE=1                  prints each stage ("kestrova: write stage <stage> <file>")
//   KESTROVA_STOP_AT_WRITE=<stage>:<n>      stops the process (SIGSTOP) when the n-th write
//                                           reaches <stage>, so a kill lands exactly there
// with <stage> one of temporary-created, half-written, flushed, renamed.
#include <string>

namespace kestrova_app {

// Installs what the environment asks for; false with a message in `error` when a setting is
// malformed (nothing is installed then).
bool InstallWriteStageTraceFromEnvironment(std::string& error);

} // namespace kestrova_app
