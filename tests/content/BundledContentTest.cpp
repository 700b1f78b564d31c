// Every JSON file of the bundled content loads with the loader that reads it and logs no
// error, also the files the bundled scene never reaches: broken content fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/Bootstrap.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "game/configs/ConfigAsset.h"
#include "tests/game_core/TempDataFolder.h"

namespace fs = std::filesystem;

namespace {

const fs::path kContent = fs::path(KESTROVA_SOURCE_DIR) / "content";

// The content-relative paths of the JSON files under `folder` (all of them when empty), sorted.
std::vector<std::string> JsonFiles(const std::string& folder = {}) {
    std::vector<std::string> paths;
    for (const auto& entry : fs::recursive_directory_iterator(kContent / folder))
        if (entry.is_regular_file() && entry.path().extension() == ".json") paths.push_back(fs::relative(entry.path(), kContent).generic_string());
    std::sort(paths.begin(), paths.end());
    return paths;
}

bool IsScene(const std::string& path) { return path.rfind("scenes/", 0) == 0; }

std::string ErrorsOf(const engine::LogCapture& log) {
    std::string text;
    for (const auto& entry : log.Entries())
        if (entry.level == engine::LogLevel::Error) text += "\n  " + entry.message;
    return text;
}

} // namespace

// Configuration assets, templates, animator controllers, sounds and materials: each loads as
// its asset type; a template is also made into scene objects, which reads every field of
// every component it holds.
TEST(BundledContent, EveryAssetFileLoadsWithoutAnError) {
    kestrova_app::RegisterAllTypes();
    TempDataFolder data;
    int assets = 0;
    for (const std::string& path : JsonFiles()) {
        if (IsScene(path)) continue;
        engine::World world;
        world.Assets().SetRoot(kContent);
        engine::LogCapture log;
        const auto asset = world.Assets().LoadAny(path);
        EXPECT_NE(asset, nullptr) << path << ErrorsOf(log);
        if (const auto* config = dynamic_cast<const Kestrova::ConfigAsset*>(asset.get())) {
            EXPECT_TRUE(config->LeftOutEntries().empty()) << path << " left entries out";
        }
        if (const auto prefab = std::dynamic_pointer_cast<engine::Template>(asset)) {
            EXPECT_NE(world.GetScene().Instantiate(*prefab), nullptr) << path;
        }
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << path << ErrorsOf(log);
        ++assets;
    }
    EXPECT_GE(assets, 80); // configurations, sounds, materials, templates and the animator controller
}

// Each scene is set up the way the game starts it and runs a second of frames.
TEST(BundledContent, EverySceneStartsAndRunsWithoutAnError) {
    int scenes = 0;
    for (const std::string& path : JsonFiles("scenes")) {
        TempDataFolder data;
        kestrova_app::AppOptions options;
        options.headless = true;
        options.contentDir = kContent;
        options.scene = path;
        options.dataDir = data.Path();
        engine::World world;
        engine::LogCapture log;
        std::string error;
        ASSERT_TRUE(kestrova_app::SetUpWorld(world, options, error)) << path << ": " << error;
        for (int frame = 0; frame < 60; ++frame) world.Tick(options.frameStep);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << path << ErrorsOf(log);
        ++scenes;
    }
    EXPECT_GE(scenes, 1);
}
