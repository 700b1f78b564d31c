/*
 * Steps a world through a fixed number of frames, feeding scripted input before each tick, and
 * stops early on a signal. Afterwards it pauses the world if needed and writes the state dump. The
 * exit status is 2 for an unusable script, 1 for a failed dump and 0 otherwise.
 */
#include "app/HeadlessRunner.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "app/InputFeed.h"
#include "app/OutputFile.h"
#include "app/ScriptedInput.h"
#include "app/StopSignals.h"

namespace kestrova_app {
namespace {

long long FrameCount(const AppOptions& options) {
    if (options.frames) return *options.frames;
    // A part of a frame counts as a whole one: 1.2 s at 0.5 gives 3. The small subtraction absorbs
    // float error, so a quotient of 60.000004 stays at 60 frames instead of 61.
    if (options.seconds) return static_cast<long long>(std::ceil(*options.seconds / options.frameStep - 1e-4f));
    return 60;
}

} // namespace

void ReportStopSignal(int signal, long long frames) {
    std::fprintf(stderr, "kestrova: %s after %lld frames; saving and stopping\n", strsignal(signal), frames);
}

int RunHeadless(engine::World& world, const AppOptions& options, const AfterFrame& afterFrame) {
    std::optional<ScriptedInput> script;
    if (options.inputFile) {
        std::string error;
        script = ScriptedInput::Load(*options.inputFile, error);
        if (!script) {
            std::fprintf(stderr, "kestrova: %s\n", error.c_str());
            return 2;
        }
    }
    const long long frames = FrameCount(options);
    const StopSignals stop;
    InputFeed feed(world);
    long long frame = 0;
    for (; frame < frames && !stop.Received(); ++frame) {
        if (script)
            for (const auto& event : script->TakeDue(world.GetTime().time)) feed.Apply(event);
        world.Tick(options.frameStep);
        // Keys are released after the tick, so the tick sees them held down.
        feed.EndFrame();
        if (afterFrame) afterFrame(frame);
    }
    if (stop.Received()) ReportStopSignal(stop.Received(), frame);
    // Done before the dump, which therefore shows the paused world.
    if (options.pauseAtEnd || stop.Received()) world.SetPaused(true);
    return WriteRequestedStateDump(world, options) ? 0 : 1;
}

} // namespace kestrova_app
