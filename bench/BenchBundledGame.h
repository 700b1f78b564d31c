#pragma once
// Headless options for a benchmark on the bundled content, with an emptied data folder of its
// own, and the starts such a benchmark makes on them.
#include <filesystem>
#include <string>

#include "app/AppOptions.h"
#include "app/Bootstrap.h"
#include "engine/core/World.h"
#include "game/core/Mediator.h"
#include "game/localdb/PlayerDB.h"

inline kestrova_app::AppOptions BundledGameBenchOptions(const std::string& dataFolderName) {
    kestrova_app::AppOptions options;
    options.headless = true;
    options.contentDir = std::filesystem::path(KESTROVA_SOURCE_DIR) / "content";
    options.dataDir = std::filesystem::temp_directory_path() / dataFolderName;
    std::filesystem::remove_all(*options.dataDir);
    return options;
}

// The bundled game started in `world`; false when it did not load (a benchmark only says so).
inline bool StartBundledGame(engine::World& world, const kestrova_app::AppOptions& options) {
    std::string error;
    return kestrova_app::SetUpWorld(world, options, error);
}

// A first start writes the record; `edit(first, record)` changes it (false when something it
// needs is missing), and the pause saves it for the measured start.
template <class EditRecord>
bool PrepareBundledRecord(const kestrova_app::AppOptions& options, EditRecord&& edit) {
    engine::World first;
    if (!StartBundledGame(first, options)) return false;
    first.Tick(options.frameStep);
    if (!edit(first, *Kestrova::Mediator::Instance()->Get<Kestrova::PlayerDB>())) return false;
    first.SetPaused(true);
    return true;
}
