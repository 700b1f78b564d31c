#pragma once
// A carrying world with the bundled furnace and gem press loaded from the test scene beside
// this file (the content folder is the bundled one), items of each kind the machines meet,
// and helpers to feed a machine and step it on the fixed physics step.
//
//   FabricatorTestWorld w;
//   w.Feed(w.Furnace(), ResourceType::Copper, 3);
//   w.Frames(50);
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/AnimTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/SceneFile.h"
#include "game/productions/fabricators/FabricatorsTypes.h"
#include "game/productions/fabricators/GemFabricator.h"
#include "game/productions/fabricators/IngotFabricator.h"
#include "tests/game_carry/CarryTestWorld.h"

namespace fabricator_test {

using carry_test::ItemKind;
using Kestrova::ResourceGradeType;
using Kestrova::ResourceRaceType;
using Kestrova::ResourceType;

inline std::vector<ItemKind> MachineKinds() {
    return {
        {ResourceType::Copper, ResourceGradeType::OreClean, ResourceRaceType::Ore},
        {ResourceType::Copper, ResourceGradeType::Production, ResourceRaceType::Ore},
        {ResourceType::Ruby, ResourceGradeType::OreClean, ResourceRaceType::Gem},
        {ResourceType::Ruby, ResourceGradeType::Production, ResourceRaceType::Gem},
    };
}

inline nlohmann::json ReadSceneBesideTests(const std::string& name) {
    std::ifstream file(std::filesystem::path(KESTROVA_SOURCE_DIR) / "tests/game_fabricators" / name);
    std::stringstream text;
    text << file.rdbuf();
    return nlohmann::json::parse(text.str());
}

class FabricatorTestWorld {
public:
    // `scene` may patch the machines' fields (see PatchMachine).
    explicit FabricatorTestWorld(nlohmann::json scene = ReadSceneBesideTests("FabricatorsScene.json"),
                                 const std::filesystem::path& dataFolder = {},
                                 std::vector<ItemKind> kinds = MachineKinds())
        : carry(std::move(kinds), dataFolder) {
        engine::RegisterAnimTypes(engine::TypeRegistry::Global());
        engine::RegisterAudioTypes(engine::TypeRegistry::Global());
        Kestrova::RegisterFabricatorsTypes(engine::TypeRegistry::Global());
        carry.world.Assets().SetRoot(std::filesystem::path(KESTROVA_SOURCE_DIR) / "content");
        loaded = engine::LoadSceneJson(carry.world, scene, "tests/game_fabricators/FabricatorsScene.json");
        furnace = Find<Kestrova::IngotFabricator>("Furnace");
        press = Find<Kestrova::GemFabricator>("GemPress");
        SetupMachines();
    }

    // The test scene with one field of one machine's fabricator component replaced.
    static nlohmann::json PatchMachine(const std::string& machine, const std::string& type, const std::string& field,
                                       nlohmann::json value) {
        nlohmann::json scene = ReadSceneBesideTests("FabricatorsScene.json");
        for (auto& object : scene["objects"])
            if (object["name"] == machine) object["components"] = {{{"type", type}, {"fields", {{field, value}}}}};
        return scene;
    }

    void SetupMachines() {
        if (furnace) furnace->Setup();
        if (press) press->Setup();
        // Let the frame's pending Start calls run before anything is fed.
        carry.Frames(1);
    }

    template <class T>
    T* Find(const std::string& name) {
        engine::GameObject* object = carry.world.GetScene().Find(name);
        return object ? object->GetComponent<T>() : nullptr;
    }

    Kestrova::IngotFabricator& Furnace() { return *furnace; }
    Kestrova::GemFabricator& Press() { return *press; }

    // Lays `count` items straight into the machine's input zone, then announces the last one,
    // as a carrier does when its items land.
    void Feed(Kestrova::Fabricator& machine, ResourceType type, int count) {
        Kestrova::ResourcesZone& input = *machine.RecyclingResourcesZone();
        Kestrova::Resource* last = nullptr;
        for (int i = 0; i < count; ++i) {
            last = carry.Take(type, ResourceGradeType::OreClean);
            ASSERT_NE(last, nullptr);
            last->GetTransform().SetParent(input.GetResourceReceiveRootPoint(), false);
            last->GetTransform().SetLocalPosition(input.GetResourceReceivePosition(*last));
            input.AddResource(*last);
        }
        if (last) input.ApplyAddResource(*last);
    }

    void Frames(int count) { carry.Frames(count); }
    // Steps until `done` holds, at most `limit` frames; returns the frames stepped.
    template <class Done>
    int FramesUntil(Done done, int limit = 2000) {
        int frames = 0;
        while (!done() && frames < limit) {
            carry.Frames(1);
            ++frames;
        }
        return frames;
    }

    carry_test::CarryTestWorld carry;
    engine::SceneLoadResult loaded;
    Kestrova::IngotFabricator* furnace = nullptr;
    Kestrova::GemFabricator* press = nullptr;
};

} // namespace fabricator_test
