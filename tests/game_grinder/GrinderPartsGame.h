#pragma once
// The bundled game with the grinder's two parts from their templates added to its scene
// (tests/game_grinder/GrinderPartsScene.json): the start-up sequence sets the grinder up
// and the mines controller places its mine part in the current mine. The shop part is
// shown the way an open mine entrance does it. Ticked on the headless frame step.
//
//   GrinderPartsGame game(data.Path());
//   game.Fill(ResourceType::Copper, 6);
//   game.StandInReceiver();
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "app/Bootstrap.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneFile.h"
#include "engine/core/World.h"
#include "game/characters/Player.h"
#include "game/characters/backpack/MiningBackpack.h"
#include "game/core/Mediator.h"
#include "game/managers/ResourcesManager.h"
#include "game/mining/MiningResource.h"
#include "game/mining/grinder/Grinder.h"
#include "game/mining/grinder/MiningResourceReceiver.h"
#include "game/mining/mines/MinesController.h"
#include "game/productions/ResourcesZone.h"
#include "game/services/AnalyticsActivator.h"

namespace grinder_test {

inline nlohmann::json ReadJson(const std::filesystem::path& path) {
    std::ifstream file(path);
    return nlohmann::json::parse(file);
}

class GrinderPartsGame {
public:
    static constexpr float kFrameStep = 1.f / 60.f;

    explicit GrinderPartsGame(const std::filesystem::path& dataDir) {
        const std::filesystem::path source(KESTROVA_SOURCE_DIR);
        kestrova_app::RegisterAllTypes();
        world->Assets().SetRoot(source / "content");
        world->SetDataFolder(dataDir);
        world->GetRandom().SetSeed(5);
        AnalyticsActivator::Activate(*world);
        nlohmann::json scene = ReadJson(source / "content/scenes/Main.json");
        const nlohmann::json parts = ReadJson(source / "tests/game_grinder/GrinderPartsScene.json");
        for (const auto& object : parts["objects"]) scene["objects"].push_back(object);
        for (auto& object : scene["objects"])
            if (object["name"] == "Systems")
                for (auto& component : object["components"])
                    if (component["type"] == "Level") component["fields"]["grinder"] = "TestGrinder#Grinder";
        loaded = engine::LoadSceneJson(*world, scene, "tests/game_grinder/GrinderPartsScene.json");
        EXPECT_TRUE(loaded.loaded);
        // Before the start-up moves the mine part into the mine.
        minePart = Find("TestGrinderMine");
        receiver = Find("TestGrinderMine/Receiver");
        Frames(2);
        Kestrova::Mediator& mediator = *Kestrova::Mediator::Instance();
        grinder = mediator.Get<Kestrova::Grinder>();
        player = mediator.Get<Kestrova::Player>();
        mines = mediator.Get<Kestrova::MinesController>();
        resources = mediator.Get<Kestrova::ResourcesManager>();
        if (grinder) grinder->SetShopPartPositions(nullptr, nullptr);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) world->Tick(kFrameStep);
    }
    template <class Done>
    bool FramesUntil(Done done, int frameLimit) {
        for (int i = 0; i < frameLimit && !done(); ++i) Frames(1);
        return done();
    }

    engine::GameObject* Find(const std::string& path) const { return world->GetScene().Find(path); }
    Kestrova::ResourcesZone& Zone(const std::string& group, const std::string& zone) const {
        return *Find("TestGrinder/ShopPart/" + group + "/" + zone)->GetComponent<Kestrova::ResourcesZone>();
    }
    Kestrova::ResourcesZone& OreOutput() const { return Zone("OreGroup", "OreOutputZone"); }
    Kestrova::ResourcesZone& GemOutput() const { return Zone("GemGroup", "GemOutputZone"); }
    Kestrova::MiningBackpack& Backpack() const { return *player->MiningBackpack(); }

    // The player in mining mode in the current mine, beside the grinder's mine part.
    void EnterMine() {
        mines->EnterMine();
        player->ActivateMining();
        Frames(2);
    }
    // Mined pieces straight into the player's mining backpack.
    void Fill(Kestrova::ResourceType type, int amount) {
        for (int i = 0; i < amount; ++i) {
            auto* piece = dynamic_cast<Kestrova::MiningResource*>(resources->GetResource(type, Kestrova::ResourceGradeType::Ore));
            ASSERT_NE(piece, nullptr);
            ASSERT_TRUE(Backpack().TryAcceptResource(*piece));
        }
    }
    void StandInReceiver() {
        player->GetTransform().SetPosition(receiver->GetTransform().Position());
        Frames(2);
    }

    std::unique_ptr<engine::World> world = std::make_unique<engine::World>();
    engine::SceneLoadResult loaded;
    Kestrova::Grinder* grinder = nullptr;
    Kestrova::Player* player = nullptr;
    Kestrova::MinesController* mines = nullptr;
    Kestrova::ResourcesManager* resources = nullptr;
    engine::Ref<engine::GameObject> minePart;
    engine::Ref<engine::GameObject> receiver;
};

} // namespace grinder_test
