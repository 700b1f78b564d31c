#include "app/HeadlessRunner.h"

#include <cmath>
#include <cstdio>

#include "app/InputFeed.h"
#include "app/ScriptedInput.h"
#include "engine/core/Files.h"
#include "engine/core/StateDump.h"

namespace kestrova_app {

int RunHeadless(engine::World& world, const AppOptions& options) {
    std::optional<ScriptedInput> script;
    if (options.inputFile) {
        std::string error;
        script = ScriptedInput::Load(*options.inputFile, error);
        if (!script) {
            std::fprintf(stderr, "kestrova: %s\n", error.c_str());
            return 2;
        }
    }
    long long frames = 60;
    if (options.frames) frames = *options.frames;
    else if (options.seconds) frames = static_cast<long long>(std::ceil(*options.seconds / options.frameStep - 1e-4f));

    InputFeed feed(world);
    for (long long i = 0; i < frames; ++i) {
        if (script)
            for (const auto& event : script->TakeDue(world.GetTime().time)) feed.Apply(event);
        world.Tick(options.frameStep);
        feed.EndFrame();
    }
    if (options.pauseAtEnd) world.SetPaused(true);
    if (options.dumpStateFile) {
        if (!engine::Files::WriteAtomic(*options.dumpStateFile, engine::DumpState(world).dump(1) + "\n")) {
            std::fprintf(stderr, "kestrova: cannot write %s\n", options.dumpStateFile->string().c_str());
            return 1;
        }
    }
    return 0;
}

} // namespace kestrova_app
