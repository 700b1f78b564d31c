/*
 * Builds a complete running world for carrying code in its constructor, so that a test only has to
 * add zones and take items. Order matters there: component types are registered before objects are
 * created, the mediator exists before the player record is fetched from it, and the resources
 * manager gets its filled config before its setup. After that, Zone() and Take() hand out objects
 * that live in the world, and Frames() moves time on, which is what lets flights and cooldowns
 * progress. The config objects stay shared with the test, which can change their values later.
 */
#pragma once
// A world for carrying tests: the core and carry types registered, a Mediator, a pooling
// system, a player record and a resources manager whose templates are made in code (one
// box per type and grade, `itemHeight` tall).
//
//   CarryTestWorld w;
//   ResourcesZone& zone = w.Zone("Pile", ResourceRaceType::Ore, ResourceGradeType::Ore);
//   Resource* copper = w.Take(ResourceType::Copper, ResourceGradeType::Ore);
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsRegistration.h"
#include "engine/visual/VisualTypes.h"
#include "game/CoreGameTypes.h"
#include "game/configs/ResourcesConfig.h"
#include "game/configs/ResourcesInteractionConfig.h"
#include "game/configs/ResourcesPriceConfig.h"
#include "game/core/Mediator.h"
#include "game/core/pool/PoolingSystem.h"
#include "game/localdb/LocalDB.h"
#include "game/localdb/PlayerDB.h"
#include "game/managers/ResourcesManager.h"
#include "game/productions/CarryTypes.h"
#include "game/productions/Resource.h"
#include "game/productions/ResourcesZone.h"
#include "game/tools/EnumNames.h"

namespace carry_test {

using Kestrova::ResourceGradeType;
using Kestrova::ResourceRaceType;
using Kestrova::ResourceType;

struct ItemKind {
    ResourceType type;
    ResourceGradeType grade;
    ResourceRaceType race;
    float height = 0.2f;
};

// Ruby at grade OreClean is the one kind with its own height, 0.3 instead of 0.2, so a stacking
// test can tell real item heights from a constant step.
inline std::vector<ItemKind> DefaultKinds() {
    return {
        {ResourceType::Copper, ResourceGradeType::Ore, ResourceRaceType::Ore},
        {ResourceType::Silver, ResourceGradeType::Ore, ResourceRaceType::Ore},
        {ResourceType::Copper, ResourceGradeType::OreClean, ResourceRaceType::Ore},
        {ResourceType::Silver, ResourceGradeType::OreClean, ResourceRaceType::Ore},
        {ResourceType::Ruby, ResourceGradeType::Ore, ResourceRaceType::Gem},
        {ResourceType::Ruby, ResourceGradeType::OreClean, ResourceRaceType::Gem, 0.3f},
    };
}

// A template of one item: a box mesh `height` tall whose origin sits at its centre.
inline std::shared_ptr<engine::Template> ItemTemplate(const ItemKind& kind) {
    // The name is built from type and grade alone, so two kinds that differ only in race or height
    // would share it. The `meshRenderer` field below refers to the object by this same name, so
    // both must change together.
    const std::string name = EnumToString(kind.type) + "_" + EnumToString(kind.grade);
    nlohmann::json object = {
        {"name", name},
        {"components",
         {{{"type", "MeshRenderer"}, {"fields", {{"shape", "Box"}, {"size", {0.3f, kind.height, 0.3f}}}}},
          {{"type", "Resource"},
           {"fields",
            {{"resourceType", EnumToString(kind.type)},
             {"resourceGradeType", EnumToString(kind.grade)},
             {"resourceRaceType", EnumToString(kind.race)},
             {"meshRenderer", name}}}}}},
    };
    return std::make_shared<engine::Template>(std::move(object));
}

class CarryTestWorld {
public:
    static constexpr float kDt = 0.02f;

    // With a data folder the player record comes from a LocalDB there (loaded or made new).
    explicit CarryTestWorld(std::vector<ItemKind> kinds = DefaultKinds(), const std::filesystem::path& dataFolder = {}) {
        // The registry is global while worlds come and go, and a restart test builds two in one
        // process. Registration therefore has to bear being repeated.
        engine::RegisterVisualTypes(engine::TypeRegistry::Global());
        engine::RegisterPhysicsTypes(engine::TypeRegistry::Global());
        Kestrova::RegisterCoreGameTypes(engine::TypeRegistry::Global());
        Kestrova::RegisterCarryTypes(engine::TypeRegistry::Global());
        // A constant seed makes random draws repeat from run to run.
        world.GetRandom().SetSeed(7);
        mediator = &Add<Kestrova::Mediator>("Mediator");
        Add<Kestrova::PoolingSystem>("Pools");
        // Without a folder the record lives in memory only and `localDB` stays null, so a test
        // that saves must pass a folder. Either branch has to leave a PlayerDB with the mediator,
        // because the lookup after them serves both.
        if (dataFolder.empty()) {
            auto record = std::make_shared<Kestrova::PlayerDB>();
            mediator->Add(record);
        } else {
            // The folder is set before LocalDB is created and initialised, since the record is
            // loaded from there.
            world.SetDataFolder(dataFolder);
            localDB = &Add<Kestrova::LocalDB>("LocalDB");
            localDB->InitData();
        }
        playerDB = mediator->Get<Kestrova::PlayerDB>();

        interaction = std::make_shared<Kestrova::ResourcesInteractionConfig>();
        // At kDt a flight lasts about 0.3 / 0.02 = 15 frames and a cooldown about 0.1 / 0.02 = 5.
        // Tests choose their frame counts with these in mind.
        interaction->ResourceJumpTime = 0.3f;
        interaction->InteractionsCooldown = 0.1f;

        config = std::make_shared<Kestrova::ResourcesConfig>();
        std::vector<std::shared_ptr<engine::Template>> templates;
        for (const ItemKind& kind : kinds) templates.push_back(ItemTemplate(kind));
        config->SetResourcesPrefabs(std::move(templates));
        config->ResourcesPriceConfig = std::make_shared<Kestrova::ResourcesPriceConfig>();
        // This table is written out by hand, not derived from `kinds`. A test that passes a type
        // other than copper, silver or ruby needs an entry here too.
        config->ResourcesByRaceTypes.Add(ResourceRaceType::Ore, {ResourceType::Copper, ResourceType::Silver});
        config->ResourcesByRaceTypes.Add(ResourceRaceType::Gem, {ResourceType::Ruby});
        resources = &Add<Kestrova::ResourcesManager>("ResourcesManager");
        resources->SetConfig(config);
        resources->Setup();
    }

    template <class T>
    T& Add(const std::string& name) {
        return world.GetScene().CreateObject(name).AddComponent<T>();
    }

    // A zone set up under the key "Yard_<name>", items laid one per 0.5 m along x.
    Kestrova::ResourcesZone& Zone(const std::string& name, ResourceRaceType race, ResourceGradeType grade,
                                  bool receiving = true, bool sending = true) {
        engine::GameObject& object = world.GetScene().CreateObject(name);
        auto& zone = object.AddComponent<Kestrova::ResourcesZone>();
        nlohmann::json fields = {{"resourceRaceType", EnumToString(race)},
                                 {"resourceGradeType", EnumToString(grade)},
                                 {"isReceivingZone", receiving},
                                 {"isSendingZone", sending},
                                 {"resourcesGridPattern",
                                  {{"kind", "Prewarm"},
                                   {"prewarm", {{"gridPreferences", {{"xRowSize", 4}, {"zRowSize", 4}, {"xOffset", 0.5f}}}}}}}};
        // The fields go in before Setup(), so that setup works with the zone's race, grade,
        // directions and grid. The key given to Setup() is also the one its contents are saved
        // under, so each zone in a world needs its own name.
        ReadFields(zone, fields);
        zone.Setup("Yard_" + name);
        return zone;
    }

    // Loads editor-set fields as a scene file would (references are not resolved).
    static void ReadFields(engine::Component& component, nlohmann::json fields) {
        engine::Archive archive(engine::Archive::Mode::Load, fields, nullptr);
        component.Fields(archive);
    }

    Kestrova::Resource* Take(ResourceType type, ResourceGradeType grade) { return resources->GetResource(type, grade); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Tick(kDt);
    }

    // Declared before the other members, so it is constructed first and destroyed last. The raw
    // pointers below refer to objects living in it and own nothing.
    engine::World world;
    Kestrova::Mediator* mediator = nullptr;
    Kestrova::PlayerDB* playerDB = nullptr;
    Kestrova::LocalDB* localDB = nullptr;
    std::shared_ptr<Kestrova::ResourcesInteractionConfig> interaction;
    std::shared_ptr<Kestrova::ResourcesConfig> config;
    Kestrova::ResourcesManager* resources = nullptr;
};

} // namespace carry_test
