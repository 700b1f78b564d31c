#pragma once
// Headless options for a benchmark on the bundled content, with an emptied data folder of its own.
#include <filesystem>
#include <string>

#include "app/AppOptions.h"

inline kestrova_app::AppOptions BundledGameBenchOptions(const std::string& dataFolderName) {
    kestrova_app::AppOptions options;
    options.headless = true;
    options.contentDir = std::filesystem::path(KESTROVA_SOURCE_DIR) / "content";
    options.dataDir = std::filesystem::temp_directory_path() / dataFolderName;
    std::filesystem::remove_all(*options.dataDir);
    return options;
}
