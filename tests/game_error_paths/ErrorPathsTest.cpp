// What a player can meet when something is wrong around the game: a damaged save, a content
// file missing or broken, a data folder that cannot be written, no display for the window.
// The game says what is wrong and what it did in one line, and plays on where it can.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/Bootstrap.h"
#include "app/DisplayCheck.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/tools/saveload/SaveLoadSystem.h"
#include "tests/game_core/TempDataFolder.h"

namespace fs = std::filesystem;

namespace {

const fs::path kBundledContent = fs::path(KESTROVA_SOURCE_DIR) / "content";
constexpr int kFrames = 30;

// The bundled game started on `content` and `data`, a second of play, then two trips to the
// background (each one saves). Returns the errors it logged.
std::vector<std::string> PlayBriefly(const fs::path& content, const fs::path& data) {
    SaveLoadSystem::SetDataFolder(std::nullopt); // the world's data folder, as in the game
    engine::LogCapture log;
    kestrova_app::AppOptions options;
    options.headless = true;
    options.contentDir = content;
    options.dataDir = data;
    {
        engine::World world;
        std::string error;
        EXPECT_TRUE(kestrova_app::SetUpWorld(world, options, error)) << error;
        for (int frame = 0; frame < kFrames; ++frame) world.Tick(1.f / 60.f);
        for (int trip = 0; trip < 2; ++trip) {
            world.SetPaused(true);
            world.SetPaused(false);
            world.Tick(1.f / 60.f);
        }
    }
    std::vector<std::string> errors;
    for (const engine::LogEntry& entry : log.Entries())
        if (entry.level == engine::LogLevel::Error) errors.push_back(entry.message);
    return errors;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

void WriteText(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::trunc) << text; }

} // namespace

// A damaged save or preferences file: one line each, the file kept aside, the game on defaults.
TEST(ErrorPaths, ADamagedFileIsOneLineAndKeptAside) {
    struct Case {
        const char* file;
        const char* startsOn;
    };
    for (const Case& c : {Case{"vorlaconfig.wsls", "new player record"}, Case{"preferences.json", "empty preferences"}}) {
        TempDataFolder data;
        WriteText(data.Path() / c.file, "{not a save");
        const auto errors = PlayBriefly(kBundledContent, data.Path());
        ASSERT_EQ(errors.size(), 1u) << Joined(errors);
        EXPECT_NE(errors[0].find("is damaged"), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find("kept as"), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(c.startsOn), std::string::npos) << errors[0];
        EXPECT_TRUE(fs::exists(data.Path() / (std::string(c.file) + ".damaged"))) << c.file;
        EXPECT_TRUE(fs::exists(data.Path() / c.file)) << "a new " << c.file << " was written";
    }
}

// A file stands where the data folder's parent should be, so nothing can be written there
// (root ignores permissions, a file in the path stops everyone).
TEST(ErrorPaths, AnUnwritableDataFolderIsOneLineHoweverOftenTheGameSaves) {
    TempDataFolder data;
    WriteText(data.Path() / "blocker", "");
    const auto errors = PlayBriefly(kBundledContent, data.Path() / "blocker" / "kestrova");
    ASSERT_EQ(errors.size(), 1u) << Joined(errors);
    EXPECT_NE(errors[0].find("cannot be written"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("keeps no progress"), std::string::npos) << errors[0];
}

// Each bundled file the yard's managers need, missing or broken: the game names it and plays
// on (a missing resources configuration used to end the game with an exception).
TEST(ErrorPaths, AMissingOrBrokenContentFileIsNamedAndTheGamePlaysOn) {
    struct Case {
        const char* file;
        std::function<void(const fs::path&)> damage;
        const char* named;
    };
    const auto remove = [](const fs::path& file) { fs::remove(file); };
    const auto breakJson = [](const fs::path& file) { WriteText(file, "{\"x\": [1,"); };
    const Case cases[] = {
        {"configs/ResourcesConfig.json", remove, "is missing"},
        {"configs/ResourcesConfig.json", breakJson, "is not valid JSON"},
        {"configs/MinesConfig.json", remove, "is missing"},
        {"templates/sales/GemDepartment.json", breakJson, "is not valid JSON"},
    };
    for (const Case& c : cases) {
        TempDataFolder data;
        const fs::path content = data.Path() / "content";
        fs::copy(kBundledContent, content, fs::copy_options::recursive);
        c.damage(content / c.file);
        const auto errors = PlayBriefly(content, data.Path() / "data");
        ASSERT_FALSE(errors.empty()) << c.file;
        EXPECT_NE(errors[0].find(c.file), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(c.named), std::string::npos) << errors[0];
    }
}

// SDL falls back to drawing off screen when it finds no display; the game refuses that unless
// the video driver was chosen on purpose.
TEST(ErrorPaths, TheWindowNeedsADisplayOrAChosenVideoDriver) {
    struct Case {
        kestrova_app::DisplaySettings settings;
        const char* chosenDriver;
        const char* problem; // empty: the window opens
    };
    const Case cases[] = {
        {{nullptr, nullptr, nullptr}, "offscreen", "DISPLAY and WAYLAND_DISPLAY are not set"},
        {{"", "", ""}, "", "DISPLAY and WAYLAND_DISPLAY are not set"},
        {{nullptr, ":97", nullptr}, "offscreen", "the display DISPLAY=:97 cannot be opened"},
        {{nullptr, nullptr, "wayland-0"}, "dummy", "WAYLAND_DISPLAY=wayland-0 cannot be opened"},
        {{nullptr, ":0", nullptr}, "x11", ""},
        {{nullptr, nullptr, "wayland-0"}, "wayland", ""},
        {{"offscreen", nullptr, nullptr}, "offscreen", ""},
    };
    for (const Case& c : cases) {
        const std::string problem = kestrova_app::NoDisplayProblem(c.settings, c.chosenDriver);
        if (*c.problem == '\0') {
            EXPECT_EQ(problem, "") << c.chosenDriver;
        } else {
            EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
            EXPECT_NE(problem.find("--headless"), std::string::npos) << problem;
        }
    }
}
