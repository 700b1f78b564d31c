/*
 * Writes mines and levels as JSON templates, puts them in a config and gives that to a controller
 * whose links to the grinder are replaced by hooks that store or count. The constructor stops
 * short of Setup, so a test can still change the saved data and add entrances. Setup then builds
 * the current level, which Level and DestroyBlocks need. Results are read from the record, the
 * built level and the lists kept by the entrances and hooks.
 */
#pragma once
// A world for mines tests: the block test world with a mines controller over mines and
// levels made in code, and stand-in mine entrances that write down what they are told.
//
//   MinesTestWorld w({4, 4, 4});              // three mines of four levels of 4 blocks
//   w.controller->Setup();
//   w.DestroyBlocks(3);                       // mined with the stub miner
#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/routines/Waits.h"
#include "game/configs/MinesConfig.h"
#include "game/mining/mines/IMineEntrance.h"
#include "game/mining/mines/Mine.h"
#include "game/mining/mines/MineGrid.h"
#include "game/mining/mines/MinesController.h"
#include "game/mining/mines/MinesTypes.h"
#include "tests/game_mining/BlockTestWorld.h"

namespace mines_test {

using mining_test::BlockDesign;

// An entrance that records each call; its two animations last `animationMilliseconds`.
class RecordingEntrance : public engine::Component, public Kestrova::IMineEntrance {
public:
    void Setup(const std::string& mineName, int levelCount) override { calls.push_back(fmt::format("Setup {} {}", mineName, levelCount)); }
    void Lock() override { calls.push_back("Lock"); }
    // The flag is written as true or false, so a test compares with text such as "UnLock 0 false".
    void UnLock(int level, bool isUnlocked) override { calls.push_back(fmt::format("UnLock {} {}", level, isUnlocked)); }
    void Complete() override { calls.push_back("Complete"); }
    void UnlockImmediate() override { calls.push_back("UnlockImmediate"); }
    // The call is noted before the wait, so a test can see it while the animation still runs. At
    // zero milliseconds there is no wait at all and the completion needs no frame to go on.
    engine::Task<> UpdateMineLevel(int level, bool immediate) override {
        calls.push_back(fmt::format("UpdateMineLevel {} {}", level, immediate));
        if (animationMilliseconds > 0) co_await engine::Delay(animationMilliseconds);
    }
    engine::Task<> CompleteAnimation() override {
        calls.push_back("CompleteAnimation");
        if (animationMilliseconds > 0) co_await engine::Delay(animationMilliseconds);
    }
    // Both output points are the entrance's own transform, so the controller gets a real point to
    // hand on without extra objects.
    engine::Transform* GrinderOreOutputGroupPoint() const override { return &GetTransform(); }
    engine::Transform* GrinderGemOutputGroupPoint() const override { return &GetTransform(); }

    std::vector<std::string> calls;
    // Read when an animation starts, so a change affects the next one and not one already waiting.
    int animationMilliseconds = 0;
};

// A level of `blocks` blocks in a row along x, ids firstId, firstId + 1, ...
inline nlohmann::json LevelObject(const std::string& name, int blocks, const std::string& blockTemplate, int firstId) {
    nlohmann::json refs = nlohmann::json::array();
    nlohmann::json children = nlohmann::json::array();
    for (int i = 0; i < blocks; ++i) {
        const std::string blockName = "Block" + std::to_string(i);
        // A reference is the object's path and the component's type, as in
        // "Mine1_Level1/Block0#Block". It must match the child's name below, or the grid would not
        // find its block.
        refs.push_back(name + "/" + blockName + "#Block");
        // The id given here overrides the one in the shared block template; without it the blocks
        // of a level would all carry the same id. They stand 1.2 apart, so the third is at x =
        // 2.4.
        children.push_back({{"name", blockName},
                            {"template", blockTemplate},
                            {"position", {1.2f * static_cast<float>(i), 0.5f, 3.f}},
                            {"components", {{{"type", "Block"}, {"fields", {{"id", firstId + i}}}}}}});
    }
    // The extra braces around the component keep "components" an array of one; without them the
    // pairs would turn into a plain object.
    return {{"name", name}, {"components", {{{"type", "MineGrid"}, {"fields", {{"blocks", refs}}}}}}, {"children", children}};
}

// The "Grinder" child carries the marker from which the controller takes the grinder's place in
// the mine, at (4, 0, -2).
inline nlohmann::json MineObject(const std::string& name, float target) {
    return {{"name", name},
            {"components", {{{"type", "Mine"}, {"fields", {{"targetDestructedProgress", target}, {"minedResourcesTypes", {"Copper"}}}}}}},
            {"children", {{{"name", "Grinder"}, {"position", {4.f, 0.f, -2.f}}, {"components", {{{"type", "GrinderDummy"}}}}}}}};
}

struct MinesLayout {
    // One entry for each mine, so its length also sets the number of entrances.
    std::vector<int> levelsPerMine{4, 4, 4};
    int blocksPerLevel = 4;
    // With four blocks a level, three destroyed reach this exactly.
    float target = 0.75f;
    // Every level numbers its blocks from 0, so equal-sized levels share their ids.
    BlockDesign block{.id = 0, .health = 2.f, .stageMin = 0, .stageMax = 0, .destroyMin = 0, .destroyMax = 0,
                    .gem = Kestrova::ResourceType::Unknown};
};

class MinesTestWorld : public mining_test::BlockTestWorld {
public:
    explicit MinesTestWorld(MinesLayout layout = {}, const std::filesystem::path& dataFolder = {})
        : BlockTestWorld(dataFolder), layout(layout) {
        // The templates name their components by text, so the types must be registered before a
        // level is built from them.
        Kestrova::RegisterMinesTypes(engine::TypeRegistry::Global());
        // Stored under the same path that is passed to LevelObject below; the two strings must
        // stay equal.
        world.Assets().Add("test/Block.json", mining_test::BlockTemplate(layout.block));
        auto config = std::make_shared<Kestrova::MinesConfig>();
        // Names count from 1 while the indexes count from 0: index 0 gives "Mine1" with
        // "Mine1_Level1" as its first level.
        for (std::size_t m = 0; m < layout.levelsPerMine.size(); ++m) {
            Kestrova::MineData data;
            data.minePrefab = std::make_shared<engine::Template>(MineObject(fmt::format("Mine{}", m + 1), layout.target));
            for (int l = 0; l < layout.levelsPerMine[m]; ++l)
                data.mineLevelsPrefabs.push_back(std::make_shared<engine::Template>(
                    LevelObject(fmt::format("Mine{}_Level{}", m + 1, l + 1), layout.blocksPerLevel, "test/Block.json", 0)));
            config->MinesData.push_back(std::move(data));
        }
        engine::GameObject& object = world.GetScene().CreateObject("MinesController");
        controller = &object.AddComponent<Kestrova::MinesController>();
        controller->SetMinesConfig(config);
        controller->SetMinesRoot(world.GetScene().CreateObject("Mines").GetTransform());
        // Both hooks capture this object, so it must stay where it was constructed. The first
        // keeps the points in the order they come; the second ignores its arguments and counts the
        // calls.
        controller->Peers().setGrinderMinePart = [this](engine::Transform& point) { grinderMinePoints.push_back(&point); };
        controller->Peers().setGrinderShopParts = [this](engine::Transform*, engine::Transform*) { ++grinderShopPartMoves; };
    }

    // Makes one entrance for each mine, in mine order, and must come before Setup for them to hear
    // its calls. The scene owns the entrances; the pointers returned are for looking at them.
    std::vector<RecordingEntrance*> AddEntrances(int animationMilliseconds = 0) {
        std::vector<engine::Ref<Kestrova::IMineEntrance>> refs;
        for (std::size_t m = 0; m < layout.levelsPerMine.size(); ++m) {
            auto& entrance = world.GetScene().CreateObject(fmt::format("Entrance{}", m + 1)).AddComponent<RecordingEntrance>();
            entrance.animationMilliseconds = animationMilliseconds;
            entrances.push_back(&entrance);
            refs.emplace_back(&entrance);
        }
        controller->SetMineEntrances(refs);
        return entrances;
    }

    // Needs a built level, so call it after Setup. Ask again after a completion, as another level
    // is current then.
    Kestrova::MineGrid& Level() const { return *controller->CurrentMineLevel(); }

    // Mines the first `count` standing blocks of the current level to destruction.
    void DestroyBlocks(int count) {
        for (const auto& ref : Level().Blocks()) {
            if (count == 0) return;
            // Blocks already gone or without health do not use up the count, so repeated calls
            // work on along the row. If fewer stand than asked for, the loop just ends.
            if (Kestrova::Block* block = ref.Get(); block && block->CurrentHealth() > 0.f) {
                // The full default health is enough for a damaged block too, such as one with 1.5
                // of 2 left.
                block->Mine(block->DefaultHealth(), *miner);
                --count;
            }
        }
        Frames(1);
    }

    // Mine and level as saved, which during a completion can be ahead of what is built.
    std::pair<int, int> Record() const { return {playerDB->currentMineIndex, playerDB->currentMineLevelIndex}; }

    MinesLayout layout;
    Kestrova::MinesController* controller = nullptr;
    std::vector<RecordingEntrance*> entrances;
    std::vector<engine::Transform*> grinderMinePoints;
    int grinderShopPartMoves = 0;
};

} // namespace mines_test
