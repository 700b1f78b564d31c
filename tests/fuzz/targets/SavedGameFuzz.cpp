#include "FuzzTargets.h"
#include "ScratchFolder.h"
#include "app/AppOptions.h"
#include "app/Bootstrap.h"
#include "engine/core/World.h"
#include "game/localdb/ProjectData.h"
#include "game/tools/saveload/SaveLoadSystem.h"

namespace fs = std::filesystem;

namespace kestrova_fuzz {
namespace {

// Long enough for the start-up sequence to build the mines, the departments, the stands and
// the tutorial from the record, and for their first updates.
constexpr int kFrames = 20;

} // namespace

int FuzzSavedGame(const std::uint8_t* data, std::size_t size) {
    static const ScratchFolder folder("saved-game");
    ClearFolder(folder.Path());
    WriteBytes(folder.Path() / Kestrova::ProjectData::SaveLoadData.FileName, data, size);
    kestrova_app::AppOptions options;
    options.headless = true;
    options.contentDir = fs::path(KESTROVA_SOURCE_DIR) / "content";
    options.dataDir = folder.Path();
    {
        engine::World world;
        std::string error;
        FuzzCheck(kestrova_app::SetUpWorld(world, options, error), "the bundled game did not start");
        for (int frame = 0; frame < kFrames; ++frame) world.Tick(1.0f / 60.0f);
        world.SetPaused(true); // the save at the end of a session
    }
    ClearFolder(folder.Path());
    return 0;
}

} // namespace kestrova_fuzz
