// kestrova: the game, in a window or headless (see AppOptions.cpp for the options).
#include <cstdio>

#include "app/AppOptions.h"
#include "app/Bootstrap.h"
#include "app/HeadlessRunner.h"
#include "app/StartupStages.h"
#include "app/WriteStageTrace.h"
#include "engine/core/Log.h"
#if defined(KESTROVA_WINDOWED) && __has_include("app/window/WindowedApp.h")
#include "app/window/WindowedApp.h"
// Needs both the build flag and the header, so the tests below agree with what was included.
#define KESTROVA_HAS_WINDOW 1
#endif

int main(int argc, char** argv) {
    std::string error;
    const auto options = kestrova_app::ParseOptions(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "kestrova: %s\n", error.c_str());
        // A request for the usage text also arrives as an error; it ends with 0, a real mistake in
        // the options with 2.
        return error == kestrova_app::UsageText() ? 0 : 2;
    }
    engine::Log::SetVerbose(options->verbose);
    if (!kestrova_app::InstallWriteStageTraceFromEnvironment(error)) {
        std::fprintf(stderr, "kestrova: %s\n", error.c_str());
        return 2;
    }
#ifdef KESTROVA_HAS_WINDOW
    // Checked before the world is loaded, so a missing display is reported without that wait.
    // Headless runs get an empty problem and go on.
    if (const std::string problem = options->headless ? "" : kestrova_app::FindNoDisplayProblem(); !problem.empty()) {
        std::fprintf(stderr, "kestrova: %s\n", problem.c_str());
        return 1;
    }
#endif
    engine::World world;
    if (!kestrova_app::SetUpWorld(world, *options, error)) {
        std::fprintf(stderr, "kestrova: %s\n", error.c_str());
        return 1;
    }
    kestrova_app::LogStartupStage("scene loaded");
    // Either mode takes over the loaded world here, and its result becomes the exit code.
    if (options->headless) return kestrova_app::RunHeadless(world, *options);
#ifdef KESTROVA_HAS_WINDOW
    return kestrova_app::RunWindowed(world, *options);
#else
    std::fprintf(stderr, "kestrova: this build has no window; run with --headless\n");
    return 2;
#endif
}
