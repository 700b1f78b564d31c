#pragma once
// The loaders log every problem of a bad input; a fuzzer runs thousands of them a second,
// so it prints nothing unless KESTROVA_FUZZ_LOG=1 (to see what a found input does).
#include <cstdlib>
#include <string_view>

#include "engine/core/Log.h"

namespace kestrova_fuzz {

inline void SetUpFuzzerLogging() {
    const char* setting = std::getenv("KESTROVA_FUZZ_LOG");
    engine::Log::SetQuiet(!setting || std::string_view(setting) != "1");
}

} // namespace kestrova_fuzz
