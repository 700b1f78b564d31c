// The bundled block and mined-piece templates: each block loads, mines to destruction with
// the bundled services, and drops mined pieces of its own types, with nothing logged.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "engine/audio/AudioTypes.h"
#include "engine/core/Log.h"
#include "engine/core/SceneFile.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsRegistration.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/ui/UiTypes.h"
#include "engine/visual/VisualTypes.h"
#include "game/core/Mediator.h"
#include "game/core/pool/PoolingSystem.h"
#include "game/managers/ResourcesManager.h"
#include "game/mining/MiningResource.h"
#include "game/mining/MiningTypes.h"
#include "game/mining/blocks/Block.h"
#include "game/productions/CarryTypes.h"
#include "tests/game_core/GameTestWorld.h"
#include "tests/game_mining/BlockTestWorld.h"

using namespace Kestrova;

// Loads a small scene around the bundled systems and resource configuration, then takes the block
// templates one at a time: place, set up, hit until the health is gone, and inspect the children
// added to the shared parent. Checks that depend on the kind of block go by the gem name in its
// file name.
TEST(BlockContent, EveryBlockTemplateMinesAndDropsItsMinedPieces) {
    // The scene and the templates name their components by type, so the types are registered
    // before anything is loaded.
    engine::RegisterAudioTypes(engine::TypeRegistry::Global());
    engine::RegisterVisualTypes(engine::TypeRegistry::Global());
    engine::RegisterUiTypes(engine::TypeRegistry::Global());
    engine::RegisterPhysicsTypes(engine::TypeRegistry::Global());
    RegisterCarryTypes(engine::TypeRegistry::Global());
    RegisterMiningTypes(engine::TypeRegistry::Global());
    engine::TypeRegistry::Global().RegisterComponent<mining_test::StubMiner>("StubMiner");
    GameTestWorld t;
    t.world.GetScene().Destroy(t.mediator->GetGameObject()); // the systems template brings its own
    // The frame lets the destroyed mediator object go before the scene below brings in another.
    t.Frames(1);
    const std::filesystem::path content = std::filesystem::path(KESTROVA_SOURCE_DIR) / "content";
    t.world.Assets().SetRoot(content);
    t.world.GetOrAddSystem<engine::PhysicsSystem>();
    // Capturing starts before the scene loads, so the error count at the end covers loading as
    // well as mining.
    engine::LogCapture log;
    const auto scene = engine::Json::parse(R"({"objects":[
        {"name":"Systems","template":"templates/systems/Systems.json"},
        {"name":"Resources","components":[{"type":"ResourcesManager","fields":{"resourcesConfig":"configs/ResourcesConfig.json"}}]},
        {"name":"Level","children":[{"name":"ResourcesParent"}]},
        {"name":"Miner","position":[0,0,-3],"components":[{"type":"StubMiner"}],
         "children":[{"name":"Pick","position":[0,1,1],"components":[{"type":"MiningTool"}]}]}]})");
    ASSERT_TRUE(engine::LoadSceneJson(t.world, scene, "blocks").loaded);
    t.Frames(2);
    auto* resources = Mediator::Instance()->Get<ResourcesManager>();
    ASSERT_NE(resources, nullptr);
    resources->Setup();
    engine::Transform& parent = t.world.GetScene().Find("Level/ResourcesParent")->GetTransform();
    auto* miner = t.world.GetScene().Find("Miner")->GetComponent<mining_test::StubMiner>();
    auto* pick = t.world.GetScene().Find("Miner/Pick")->GetComponent<MiningTool>();
    pick->SetParts(nullptr, pick->GetTransform());
    miner->tool = pick;

    int id = 0;
    for (const auto& file : std::filesystem::directory_iterator(content / "templates/mines/blocks")) {
        if (file.path().extension() != ".json") continue;
        const std::string path = "templates/mines/blocks/" + file.path().filename().string();
        const auto prefab = t.world.Assets().LoadTemplate(path);
        ASSERT_NE(prefab, nullptr) << path;
        engine::GameObject* object = t.world.GetScene().Instantiate(*prefab, nullptr, {0.f, 0.5f, 0.f}, engine::Quat(1.f, 0.f, 0.f, 0.f));
        ASSERT_NE(object, nullptr) << path;
        Block* block = object->GetComponent<Block>();
        ASSERT_NE(block, nullptr) << path;
        // Saved health is kept by block id, and setup reads it. With a repeated id the next block
        // would find the spent health of the one before and be removed at setup, so the id is
        // fresh and set first.
        block->SetId(++id);
        block->Setup(parent);
        // Pieces of earlier blocks may still lie under the same parent; the children from this
        // index on belong to this block.
        const std::size_t before = parent.Children().size();
        int hits = 0;
        // The cap ends the loop for a template whose health would not run out.
        while (block->CurrentHealth() > 0.f && hits < 100) {
            block->Mine(1.f, *miner);
            ++hits;
        }
        // Stages count from 0, so index 2 is the last of three.
        EXPECT_EQ(block->CurrentStageIndex(), 2) << path << ": three stages";
        std::map<ResourceType, int> dropped;
        int gems = 0;
        for (std::size_t i = before; i < parent.Children().size(); ++i) {
            auto* piece = parent.Children()[i]->GetGameObject().GetComponent<MiningResource>();
            ASSERT_NE(piece, nullptr) << path;
            EXPECT_EQ(piece->IsGem(), piece->GetResourceRaceType() == ResourceRaceType::Gem) << path;
            ++dropped[piece->GetResourceType()];
            if (piece->IsGem()) ++gems;
        }
        bool gemBlock = false;
        for (const char* gem : {"Ruby", "Amethyst", "Topaz", "Emerald", "Sapphire"}) gemBlock |= path.find(gem) != std::string::npos;
        EXPECT_EQ(gems, gemBlock ? 1 : 0) << path;
        EXPECT_GE(dropped.size(), 1u) << path;
        // The map is ordered by type, so this looks at the lowest type dropped. Three is one piece
        // for each of the two stages left and one for the destruction.
        EXPECT_GE(dropped.begin()->second, 3) << path << ": two stages and the destruction drop";
        // The mined block leaves the scene before the next one is placed at the same spot.
        t.Frames(1);
    }
    // The id also counts the templates loaded: five ores with two blocks each.
    EXPECT_EQ(id, 10) << "a plain and a gem block per mined ore";
    // The dropped pieces live on for a while, so errors from their own updates are counted too.
    t.Frames(200);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}
