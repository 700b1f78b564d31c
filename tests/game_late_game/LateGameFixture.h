#pragma once
// Where the late-game save lives in the source tree, and copying it in and out of a data folder.
#include <filesystem>
#include <initializer_list>

namespace late_game {

inline std::filesystem::path FixtureFolder() { return std::filesystem::path(KESTROVA_SOURCE_DIR) / "tests/fixtures/late_game"; }

// The files of a data folder that make the save (the record and the settings).
inline constexpr std::initializer_list<const char*> kSaveFiles = {"vorlaconfig.wsls", "preferences.json"};

inline void CopyFixtureTo(const std::filesystem::path& dataDir) {
    std::filesystem::create_directories(dataDir);
    for (const char* file : kSaveFiles)
        std::filesystem::copy_file(FixtureFolder() / file, dataDir / file, std::filesystem::copy_options::overwrite_existing);
}

inline void ReplaceFixtureWith(const std::filesystem::path& dataDir) {
    std::filesystem::create_directories(FixtureFolder());
    for (const char* file : kSaveFiles)
        std::filesystem::copy_file(dataDir / file, FixtureFolder() / file, std::filesystem::copy_options::overwrite_existing);
}

} // namespace late_game
