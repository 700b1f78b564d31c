// Every seed of the fuzzers' corpora, and every JSON file of the bundled content, goes
// through the fuzz targets' bodies in the ordinary test run, so an input that once showed
// a fault keeps showing that it is mended.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "FuzzTargets.h"
#include "engine/core/Files.h"

namespace fs = std::filesystem;

namespace {

const fs::path kSourceDir = KESTROVA_SOURCE_DIR;

// Paths as text: a test parameter that prints plainly.
std::vector<std::string> FilesUnder(const fs::path& folder, bool onlyJson) {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && (!onlyJson || entry.path().extension() == ".json")) files.push_back(entry.path().string());
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<std::string> CorpusFiles(const char* target) { return FilesUnder(kSourceDir / "tests/fuzz/corpus" / target, false); }
std::vector<std::string> BundledContentFiles() { return FilesUnder(kSourceDir / "content", true); }

// "…/corpus/save_file/late-game.hex" -> "late_game_hex"
std::string SeedName(const testing::TestParamInfo<std::string>& info) {
    std::string name = fs::path(info.param).parent_path().filename().string() + "_" + fs::path(info.param).filename().string();
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

void Feed(int (*target)(const std::uint8_t*, std::size_t), const std::string& file) {
    const auto bytes = engine::Files::ReadAll(file);
    ASSERT_TRUE(bytes) << file;
    EXPECT_EQ(target(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()), 0);
}

class SaveFileSeed : public testing::TestWithParam<std::string> {};
class SavedGameSeed : public testing::TestWithParam<std::string> {};
class ContentSeed : public testing::TestWithParam<std::string> {};

} // namespace

TEST_P(SaveFileSeed, LoadsOrIsSetAsideAndSavesBackTheSame) { Feed(kestrova_fuzz::FuzzSaveFile, GetParam()); }
INSTANTIATE_TEST_SUITE_P(Corpus, SaveFileSeed, testing::ValuesIn(CorpusFiles("save_file")), SeedName);

TEST_P(SavedGameSeed, StartsPlaysAndSavesWithoutAFault) { Feed(kestrova_fuzz::FuzzSavedGame, GetParam()); }
INSTANTIATE_TEST_SUITE_P(Corpus, SavedGameSeed, testing::ValuesIn(CorpusFiles("saved_game")), SeedName);

TEST_P(ContentSeed, LoadsRunsAndTearsDownWithoutAFault) { Feed(kestrova_fuzz::FuzzContent, GetParam()); }
INSTANTIATE_TEST_SUITE_P(Corpus, ContentSeed, testing::ValuesIn(CorpusFiles("content")), SeedName);
INSTANTIATE_TEST_SUITE_P(Bundled, ContentSeed, testing::ValuesIn(BundledContentFiles()), SeedName);
