#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/Bootstrap.h"
#include "engine/core/SceneFile.h"
#include "engine/core/World.h"
#include "tests/game_core/TempDataFolder.h"

namespace {

// The bundled scene plus a second copy of the yard: every player, zone and manager has a
// twin, and the registry hands each player the managers of the other yard.
std::unique_ptr<engine::World> WorldWithTwoYards(const std::filesystem::path& dataDir) {
    kestrova_app::AppOptions options;
    options.headless = true;
    options.contentDir = std::filesystem::path(KESTROVA_SOURCE_DIR) / "content";
    options.dataDir = dataDir;
    auto world = std::make_unique<engine::World>();
    std::string error;
    EXPECT_TRUE(kestrova_app::SetUpWorld(*world, options, error)) << error;
    const auto second = engine::LoadContentText(
        *world, R"({"objects": [{"name": "Yard", "template": "templates/yard/Yard.json", "position": [80, 0, 0]}]})", "two-yards.json");
    EXPECT_EQ(second.errors, 0);
    for (int frame = 0; frame < 30; ++frame) world->Tick(1.f / 60.f);
    return world;
}

std::vector<engine::GameObject*> Yards(const engine::Scene& scene) {
    std::vector<engine::GameObject*> yards;
    for (engine::Transform* root : scene.Roots())
        if (root->GetGameObject().Name() == "Yard") yards.push_back(&root->GetGameObject());
    return yards;
}

} // namespace

TEST(TwoYards, TearDownAtExitTouchesNothingFreed) {
    TempDataFolder data;
    auto world = WorldWithTwoYards(data.Path());
    EXPECT_EQ(Yards(world->GetScene()).size(), 2u);
    world.reset(); // the later yard goes first, its managers before the first yard's player
}

TEST(TwoYards, DestroyingEitherYardWhilePlayingIsSafe) {
    for (bool firstYard : {true, false}) {
        TempDataFolder data;
        auto world = WorldWithTwoYards(data.Path());
        engine::Scene& scene = world->GetScene();
        const std::vector<engine::GameObject*> yards = Yards(scene);
        ASSERT_EQ(yards.size(), 2u);
        scene.Destroy(*yards[firstYard ? 0 : 1]);
        for (int frame = 0; frame < 30; ++frame) world->Tick(1.f / 60.f);
        EXPECT_TRUE(scene.Find("Yard/Player")) << "first yard destroyed: " << firstYard;
    }
}
