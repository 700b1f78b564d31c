/*
 * Builds a scene in which a single block can be mined, and offers counters for what the mining
 * leaves behind. Template builders describe pieces, blocks and effects as JSON, whose parts refer
 * to each other by object path, and the world's constructor hands these to the resource, feedback
 * and effect managers before setting each of them up. A test then places a block, mines it with
 * the stub miner, advances frames and reads the pieces, effects or vibrations. Blocks are set up
 * under levelParent, and the piece counters read the children of that same transform.
 */
#pragma once
// A world for mining tests: the carry test world with physics, a floor, the mining types,
// mined-piece templates (Copper and Silver ore, Ruby gems of two slots) and a feedback
// manager whose block actions each vibrate with their own preset, so tests can count them.
//
//   BlockTestWorld w;
//   Block& block = w.MakeBlock(BlockDesign{});      // three stages, set up under a level parent
//   block.Mine(1.f, w.miner);                     // a stub miner 2 m in front along -z
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Scene.h"
#include "engine/haptics/Haptics.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "game/abstract/IMiner.h"
#include "game/managers/FeedbackManager.h"
#include "game/managers/Vfx.h"
#include "game/managers/VfxsManager.h"
#include "game/mining/MiningBehaviour.h"
#include "game/mining/MiningResource.h"
#include "game/mining/MiningTool.h"
#include "game/mining/MiningTypes.h"
#include "game/mining/blocks/Block.h"
#include "tests/game_carry/CarryTestWorld.h"

namespace mining_test {

using carry_test::ItemKind;
using Kestrova::ResourceGradeType;
using Kestrova::ResourceRaceType;
using Kestrova::ResourceType;

// A mined piece: a small dynamic sphere with its solid collider.
inline std::shared_ptr<engine::Template> PieceTemplate(ResourceType type, ResourceRaceType race, bool gem, int slots) {
    // The name is also the address of the piece's own parts: for Copper the body is found as
    // "Copper_Ore#Rigidbody". Renaming the object without these references would break them. Gems
    // get the same suffix, as in "Ruby_Ore".
    const std::string name = EnumToString(type) + "_Ore";
    nlohmann::json object = {
        {"name", name},
        {"components",
         {{{"type", "MeshRenderer"}, {"fields", {{"shape", "Sphere"}, {"size", {0.3f, 0.3f, 0.3f}}}}},
          {{"type", "SphereCollider"}, {"fields", {{"radius", 0.15f}}}},
          {{"type", "Rigidbody"}, {"fields", {{"mass", 1.f}}}},
          {{"type", "MiningResource"},
           {"fields",
            {{"resourceType", EnumToString(type)},
             {"resourceGradeType", "Ore"},
             {"resourceRaceType", EnumToString(race)},
             {"meshRenderer", name},
             {"isGem", gem},
             {"backpackSlotsAmount", slots},
             {"rigidBody", name + "#Rigidbody"},
             {"objectCollider", name + "#SphereCollider"}}}}}},
    };
    return std::make_shared<engine::Template>(std::move(object));
}

// The span of health, as a share of the full amount, that one stage covers.
struct StageBounds {
    float max = 1.f;
    float min = 0.f;
};

// The default stages meet without gaps, each minimum being the next maximum. With 3 health, a
// remaining share of 2/3 (about 0.667) lies just above the first boundary of 0.66, and 1/3 (about
// 0.333) just above 0.33, so small changes to these numbers can move a block into another stage.
struct BlockDesign {
    int id = 1;
    float health = 3.f;
    std::vector<StageBounds> stages{{1.f, 0.66f}, {0.66f, 0.33f}, {0.33f, 0.f}};
    ResourceType stageType = ResourceType::Copper;
    // Equal minimum and maximum leave a single possible amount, so tests can expect exact counts.
    // Setting both to 0 turns the stage drop off.
    int stageMin = 2, stageMax = 2;
    ResourceType destroyType = ResourceType::Silver;
    int destroyMin = 3, destroyMax = 3;
    ResourceType gem = ResourceType::Ruby;
};

// A block as its templates are authored: a box collider, a view child holding one child per
// stage with its BlockStage.
inline std::shared_ptr<engine::Template> BlockTemplate(const BlockDesign& design) {
    nlohmann::json stages = nlohmann::json::array();
    nlohmann::json stageObjects = nlohmann::json::array();
    // Fills two arrays in step: the block's stage data and the child objects it points to. Entry 0
    // refers to "Block/View/Stage0#BlockStage", which resolves only if the child is called Stage0
    // and sits under View.
    for (std::size_t i = 0; i < design.stages.size(); ++i) {
        const std::string stageName = "Stage" + std::to_string(i);
        stages.push_back({{"viewStage", "Block/View/" + stageName + "#BlockStage"},
                          {"maxHealthPercentForStage", design.stages[i].max},
                          {"minHealthPercentForStage", design.stages[i].min}});
        stageObjects.push_back({{"name", stageName}, {"components", {{{"type", "BlockStage"}}}}});
    }
    // The root has to be called "Block" and its child "View", because the references above and
    // below spell out these names.
    nlohmann::json object = {
        {"name", "Block"},
        {"layer", Kestrova::MiningBehaviour::kBlocksLayer},
        {"components",
         {{{"type", "BoxCollider"}, {"fields", {{"size", {1.f, 1.2f, 1.f}}}}}, // down into the floor: the braking ray runs at foot height
          {{"type", "MeshRenderer"}, {"fields", {{"shape", "Box"}, {"size", {1.f, 1.f, 1.f}}}}},
          {{"type", "Block"},
           {"fields",
            {{"id", design.id},
             {"meshRenderer", "Block#MeshRenderer"},
             {"view", "Block/View"},
             {"blockDamageStagesData", stages},
             {"defaultHealth", design.health},
             {"gemResourceType", EnumToString(design.gem)},
             {"resourcesSpawnData",
              {{"metalResourceType", EnumToString(design.stageType)},
               {"minMetalSpawnAmount", design.stageMin},
               {"maxMetalSpawnAmount", design.stageMax}}},
             {"destroyResourcesSpawnData",
              {{"metalResourceType", EnumToString(design.destroyType)},
               {"minMetalSpawnAmount", design.destroyMin},
               {"maxMetalSpawnAmount", design.destroyMax}}}}}}}},
        {"children", {{{"name", "View"}, {"children", stageObjects}}}},
    };
    return std::make_shared<engine::Template>(std::move(object));
}

// What mines in block tests: a transform to throw towards and a tool whose tip is where
// pieces appear.
class StubMiner : public engine::Component, public Kestrova::IMiner {
public:
    engine::Transform& GetMinerTransform() override { return GetTransform(); }
    // Null until the world's constructor assigns the tool; a StubMiner added by hand has none.
    Kestrova::MiningTool* MiningTool() override { return tool; }
    Kestrova::MiningBackpack* MiningBackpack() override { return nullptr; }
    Kestrova::MiningTool* tool = nullptr;
};

// The raw pointers below refer to objects in this world's scene, so they must not be used after
// the world is gone.
class BlockTestWorld : public carry_test::CarryTestWorld {
public:
    // Two worlds given the same dataFolder, one after the other, act as a restart: the second
    // loads what the first saved.
    explicit BlockTestWorld(const std::filesystem::path& dataFolder = {})
        : CarryTestWorld({{ResourceType::Copper, ResourceGradeType::OreClean, ResourceRaceType::Ore}}, dataFolder) {
        // Templates name their components by string, so the types must be registered before
        // anything is instantiated. The registry is global, and this runs again for each world a
        // test builds.
        Kestrova::RegisterMiningTypes(engine::TypeRegistry::Global());
        engine::TypeRegistry::Global().RegisterComponent<StubMiner>("StubMiner");
        world.GetOrAddSystem<engine::PhysicsSystem>();
        engine::GameObject& floor = world.GetScene().CreateObject("Floor");
        // The floor is 1 high and centred at -0.5, which puts its top at y = 0. A block of height
        // 1 placed at y = 0.5 therefore stands exactly on it.
        floor.GetTransform().SetPosition({0.f, -0.5f, 0.f});
        floor.AddComponent<engine::BoxCollider>().SetSize({60.f, 1.f, 60.f});

        // Clean copper ore is listed again beside the mined pieces, so this list is complete in
        // itself. Copper appears in two grades, which is why tests name the grade when they take a
        // piece.
        config->SetResourcesPrefabs({carry_test::ItemTemplate({ResourceType::Copper, ResourceGradeType::OreClean, ResourceRaceType::Ore}),
                                     PieceTemplate(ResourceType::Copper, ResourceRaceType::Ore, false, 1),
                                     PieceTemplate(ResourceType::Silver, ResourceRaceType::Ore, false, 1),
                                     PieceTemplate(ResourceType::Ruby, ResourceRaceType::Gem, true, 2)});
        resources->Setup();

        feedback = &Add<Kestrova::FeedbackManager>("FeedbackManager");
        feedback->audioConfig = std::make_shared<Kestrova::AudioConfig>();
        feedback->vibrationsConfig = std::make_shared<Kestrova::VibrationsConfig>();
        // The preset name is what Vibrations() counts by; giving two actions the same name would
        // merge their counts.
        feedback->vibrationsConfig->VibrationsMap.Add(Kestrova::ActionType::BlockHit, "Selection");
        feedback->vibrationsConfig->VibrationsMap.Add(Kestrova::ActionType::BlockDamage, "Light");
        feedback->vibrationsConfig->VibrationsMap.Add(Kestrova::ActionType::BlockDestroy, "Heavy");
        feedback->vibrationsConfig->VibrationsMap.Add(Kestrova::ActionType::GemSpawn, "Success");
        // The audio config has no clips yet, so sound is switched off before Setup. A test that
        // wants sound has to fill the config, switch this on and run the feedback set-up again, as
        // CollectingRig does.
        playerDB->isAudioEnable = false;
        feedback->Setup();

        vfxs = &Add<Kestrova::VfxsManager>("VfxsManager");
        vfxs->config = std::make_shared<Kestrova::VfxsConfig>();
        // The names, such as "VfxMining", must match those Shown() builds from the same type.
        for (Kestrova::VfxType type : {Kestrova::VfxType::Mining, Kestrova::VfxType::MiningHard, Kestrova::VfxType::BlockDestroy})
            vfxs->config->VfxsPrefabs.Add(type, EffectTemplate("Vfx" + EnumToString(type)));
        vfxs->Setup();

        levelParent = &world.GetScene().CreateObject("ResourcesParent").GetTransform();
        engine::GameObject& minerObject = world.GetScene().CreateObject("Miner");
        minerObject.GetTransform().SetPosition({0.f, 0.5f, -2.f});
        miner = &minerObject.AddComponent<StubMiner>();
        engine::GameObject& tip = world.GetScene().CreateObject("Tip");
        tip.GetTransform().SetParent(&minerObject.GetTransform(), false);
        // Set after parenting, so it counts from the miner: (0, 0.5, -2) plus (0, 0.5, 1) puts the
        // tip at (0, 1, -1), between the miner and a block at the origin.
        tip.GetTransform().SetLocalPosition({0.f, 0.5f, 1.f});
        miner->tool = &world.GetScene().CreateObject("Pick").AddComponent<Kestrova::MiningTool>();
        miner->tool->SetParts(nullptr, tip.GetTransform());
        tipPoint = &tip.GetTransform();
    }

    // The block built from its template at `at`, not yet set up.
    Kestrova::Block& PlaceBlock(const BlockDesign& design, engine::Vec3 at = {0.f, 0.5f, 0.f}) {
        // The template is stored before use, so it lives as long as the world and not just for
        // this call.
        blockTemplates.push_back(BlockTemplate(design));
        // The quaternion takes w first, so this is no rotation.
        engine::GameObject* object = world.GetScene().Instantiate(*blockTemplates.back(), nullptr, at, engine::Quat(1.f, 0.f, 0.f, 0.f));
        return *object->GetComponent<Kestrova::Block>();
    }
    // Use PlaceBlock instead when a test must change something before Setup runs.
    Kestrova::Block& MakeBlock(const BlockDesign& design, engine::Vec3 at = {0.f, 0.5f, 0.f}) {
        Kestrova::Block& block = PlaceBlock(design, at);
        block.Setup(*levelParent);
        return block;
    }

    // The mined pieces lying under the level's parent (active ones only).
    std::vector<Kestrova::MiningResource*> Pieces() const {
        std::vector<Kestrova::MiningResource*> pieces;
        // Looks at direct children and at their own active flag, so hiding levelParent itself does
        // not empty the list.
        for (engine::Transform* child : levelParent->Children())
            if (child->GetGameObject().ActiveSelf())
                if (auto* piece = child->GetGameObject().GetComponent<Kestrova::MiningResource>()) pieces.push_back(piece);
        return pieces;
    }
    int PiecesOf(ResourceType type) const {
        const auto pieces = Pieces();
        return static_cast<int>(std::count_if(pieces.begin(), pieces.end(), [type](auto* p) { return p->GetResourceType() == type; }));
    }

    // A pooled effect of 0.3 s with one burst.
    static std::shared_ptr<engine::Template> EffectTemplate(const std::string& name) {
        // At 0.02 s a frame, the effect's 0.3 s last 15 frames.
        nlohmann::json object = {
            {"name", name},
            {"components",
             {{{"type", "ParticleEffect"}, {"fields", {{"duration", 0.3f}, {"bursts", {{{"time", 0.f}, {"count", 8.f}}}}}}},
              {{"type", "Vfx"}, {"fields", {{"particleSystem", name + "#ParticleEffect"}}}}}},
        };
        return std::make_shared<engine::Template>(std::move(object));
    }

    // The effects of that type showing now (they stay under their pool's object).
    std::vector<Kestrova::Vfx*> Shown(Kestrova::VfxType type) {
        std::vector<Kestrova::Vfx*> shown;
        // The whole name is compared, so "VfxMining" does not also count "VfxMiningHard".
        for (auto* vfx : mediator->Get<Kestrova::PoolingSystem>()->GetComponentsInChildren<Kestrova::Vfx>())
            if (vfx->GetGameObject().Name() == "Vfx" + EnumToString(type)) shown.push_back(vfx);
        return shown;
    }

    // How often a feedback action vibrated (each block action has its own preset).
    int Vibrations(const std::string& preset) {
        // Counts every matching request the system holds and clears nothing, so a test interested
        // in one step compares the counts before and after it.
        const auto& requests = world.GetOrAddSystem<engine::Haptics>().Requests();
        return static_cast<int>(std::count_if(requests.begin(), requests.end(), [&](const auto& r) { return r.preset.name == preset; }));
    }

    Kestrova::FeedbackManager* feedback = nullptr;
    Kestrova::VfxsManager* vfxs = nullptr;
    engine::Transform* levelParent = nullptr;
    StubMiner* miner = nullptr;
    engine::Transform* tipPoint = nullptr;
    std::vector<std::shared_ptr<engine::Template>> blockTemplates;
};

} // namespace mining_test
