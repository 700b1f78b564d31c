/*
 * Drives an Animator through world ticks of a sixtieth of a second and watches its clip events,
 * state entries, parameters and logged warnings. One fixture parses the controller directly from
 * text; the other writes asset files to a temporary folder and loads them through the world's
 * asset database. Both use the same controller text, whose clip event reaches a listener component
 * on the animated object. The state behaviour must be registered before that text is parsed, since
 * the text names it by type.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/anim/AnimTypes.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorOverrideController.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.f / 60.f;

// Event times are in seconds from the start of the clip. MiningLayer starts with weight 0 and
// rests until IsMining is set, so the tests that count hits set both.
const char* kMinerController = R"({
  "name": "Miner",
  "parameters": [{"name": "IsMining", "type": "bool"}, {"name": "Variant", "type": "int"}],
  "clips": [{"name": "Idle", "length": 1.0},
            {"name": "Swing", "length": 1.0, "events": [{"time": 0.5, "function": "Hit"}]}],
  "layers": [
    {"name": "Base", "states": [
       {"name": "Idle", "clip": "Idle", "behaviours": [{"type": "TestPickVariant", "fields": {"value": 4}}]}]},
    {"name": "MiningLayer", "weight": 0, "defaultState": "Rest",
     "states": [{"name": "Rest"}, {"name": "Swing", "clip": "Swing"}],
     "transitions": [{"from": "Rest", "to": "Swing", "conditions": [{"parameter": "IsMining", "mode": "if"}]},
                     {"from": "Swing", "to": "Rest", "conditions": [{"parameter": "IsMining", "mode": "ifNot"}]}]}
  ]
})";

// Stands in for the game's animation-event listener on the animated model.
struct HitListener : Component {
    int hits = 0;
    // Counts only the event named in the clips; for other names the result tells the caller that
    // nothing here handled it.
    bool InvokeMethod(std::string_view method) override {
        if (method != "Hit") return false;
        ++hits;
        return true;
    }
};

// A state behaviour declared in the controller file.
struct TestPickVariant : StateBehaviour {
    int value = 0;
    // Binds the "value" key of the behaviour's fields, so the 4 in the controller text replaces
    // the 0 and ends up in Variant on entry.
    void Fields(Archive& a) override { a("value", value); }
    void OnStateEnter(Animator& animator, int, const AnimatorState&) override { animator.SetInteger("Variant", value); }
};

void Tick(World& world, float seconds) {
    // Adding a half rounds to the nearest frame: 0.3 s is 18 frames even if the float quotient
    // falls just below 18, where plain truncation would give 17.
    const int frames = static_cast<int>(seconds / kFrame + 0.5f);
    for (int i = 0; i < frames; ++i) world.Tick(kFrame);
}

class AnimatorComponent : public ::testing::Test {
protected:
    void SetUp() override {
        StateBehaviourRegistry::Global().Register<TestPickVariant>("TestPickVariant");
        GameObject& miner = world.GetScene().CreateObject("Miner");
        animator = &miner.AddComponent<Animator>();
        listener = &miner.AddComponent<HitListener>();
        animator->SetController(AnimatorController::FromText(kMinerController, "miner"));
    }

    World world;
    // Both point at components of the miner object, which belongs to the world, so they are not
    // deleted here.
    Animator* animator = nullptr;
    HitListener* listener = nullptr;
};

TEST_F(AnimatorComponent, HitEventCallsTheListenerOncePerLoop) {
    const int mining = animator->GetLayerIndex("MiningLayer");
    animator->SetLayerWeight(mining, 1.f);
    animator->SetBool(Animator::StringToHash("IsMining"), true);
    Tick(world, 0.3f); // the swing starts on the first frame
    EXPECT_TRUE(animator->IsInState(mining, "Swing"));
    EXPECT_EQ(listener->hits, 0);
    Tick(world, 0.3f);
    EXPECT_EQ(listener->hits, 1);
    // About 2.6 s into the swing the one-second clip has passed its event at 0.5, 1.5 and 2.5 s,
    // hence three hits.
    Tick(world, 2.f);
    EXPECT_EQ(listener->hits, 3);
    // Stopping the swing stops the hits.
    animator->SetBool("IsMining", false);
    Tick(world, 2.f);
    EXPECT_EQ(listener->hits, 3);
}

TEST_F(AnimatorComponent, DisabledAnimatorStandsStill) {
    animator->SetLayerWeight(animator->GetLayerIndex("MiningLayer"), 1.f);
    animator->SetBool("IsMining", true);
    animator->SetEnabled(false);
    Tick(world, 2.f);
    EXPECT_EQ(listener->hits, 0);
    // A disabled animator leaves the system's count, while its parameters and layer weight stay
    // set for when it is enabled again.
    EXPECT_EQ(world.GetSystem<AnimatorSystem>()->Count(), 0u);
    animator->SetEnabled(true);
    // The swing begins only now and passes 0.5 s once. Had the two disabled seconds counted, there
    // would be more hits.
    Tick(world, 0.6f);
    EXPECT_EQ(listener->hits, 1);
}

TEST_F(AnimatorComponent, StateBehaviourRunsOnEntryAndEntryIsAnnounced) {
    int entered = 0;
    animator->OnStateEntered.Subscribe([&](int layer, int hash) {
        if (layer == 0 && hash == Animator::StringToHash("Idle")) ++entered;
    });
    // Setting the controller does not enter the default state yet; the first tick does, so the
    // subscription above is in time to see it.
    EXPECT_EQ(animator->GetInteger("Variant"), 0);
    world.Tick(kFrame);
    EXPECT_EQ(animator->GetInteger("Variant"), 4);
    EXPECT_EQ(entered, 1);
}

TEST_F(AnimatorComponent, MissingParameterWarnsOnceAndChangesNothing) {
    // Quiet is a global switch, so it is turned off again at the end; the capture still receives
    // the warnings.
    Log::SetQuiet(true);
    LogCapture capture;
    animator->SetFloat("NoSuchParameter", 1.f);
    animator->SetFloat("NoSuchParameter", 2.f);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
    // Read after the warnings are counted, so this lookup cannot affect that count.
    EXPECT_EQ(animator->GetFloat("NoSuchParameter"), 0.f);
    Log::SetQuiet(false);
}

// Content files through the asset database: a controller, an override set, and a copy of
// an object whose animator plays the override set.
class AnimatorContent : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterAnimTypes(TypeRegistry::Global());
        StateBehaviourRegistry::Global().Register<TestPickVariant>("TestPickVariant");
        // The test's name is part of the folder, so the tests of this fixture do not share or
        // remove each other's files.
        root = std::filesystem::temp_directory_path() /
               ("kestrova_anim_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(root / "anim");
        // An asset file wraps the bare controller text in its type and fields; the first fixture
        // parses the text without this wrapper.
        Write("anim/Miner.json", std::string(R"({"type": "AnimatorController", "fields": )") + kMinerController + "}");
        // The override names its base controller by a path relative to the asset root and its
        // clips by the base clip's name. Idle is not listed and keeps its own clip.
        Write("anim/Mover.json", R"({"type": "AnimatorOverrideController", "fields": {
            "name": "Mover", "controller": "anim/Miner.json",
            "clips": {"Swing": {"name": "MoverSwing", "length": 2.0, "events": [{"time": 1.5, "function": "Hit"}]}}}})");
        world.Assets().SetRoot(root);
    }
    void TearDown() override { std::filesystem::remove_all(root); }
    // The temporary stream closes at the end of the statement, so the file is complete before
    // anything loads it.
    void Write(const std::string& path, const std::string& text) { std::ofstream(root / path) << text; }

    std::filesystem::path root;
    World world;
};

TEST_F(AnimatorContent, OverrideSetReplacesClipsAndCopiesKeepIt) {
    auto overrides = world.Assets().Load<AnimatorOverrideController>("anim/Mover.json");
    ASSERT_NE(overrides, nullptr);
    GameObject& mover = world.GetScene().CreateObject("Mover");
    auto& animator = mover.AddComponent<Animator>();
    animator.SetController(*overrides);
    ASSERT_EQ(animator.Clips().size(), 2u);
    // Clips keep the base controller's order, so index 1 is the replaced Swing and index 0 is
    // still Idle.
    EXPECT_EQ(animator.Clips()[1].name, "MoverSwing");
    EXPECT_FLOAT_EQ(animator.Clips()[1].length, 2.f);

    GameObject& copy = world.GetScene().Instantiate(mover);
    auto* copied = copy.GetComponent<Animator>();
    ASSERT_NE(copied, nullptr);
    ASSERT_NE(copied->Controller(), nullptr);
    EXPECT_EQ(copied->Clips()[1].name, "MoverSwing");

    // Only the copy gets a listener and has mining switched on, so the hits show that the copy
    // itself plays the override set.
    auto& listener = copy.AddComponent<HitListener>();
    copied->SetLayerWeight(copied->GetLayerIndex("MiningLayer"), 1.f);
    copied->SetBool("IsMining", true);
    // The replacing clip has its event at 1.5 s, between the checks at 1.4 and 1.6 s. The base
    // clip would already have hit at 0.5 s.
    Tick(world, 1.4f);
    EXPECT_EQ(listener.hits, 0);
    Tick(world, 0.2f);
    EXPECT_EQ(listener.hits, 1);
}

TEST_F(AnimatorContent, SceneFieldNamesTheControllerFile) {
    auto controller = world.Assets().Load<AnimatorController>("anim/Miner.json");
    ASSERT_NE(controller, nullptr);
    GameObject& miner = world.GetScene().CreateObject("Miner");
    miner.AddComponent<Animator>().SetController(controller);
    GameObject& copy = world.GetScene().Instantiate(miner);
    EXPECT_EQ(copy.GetComponent<Animator>()->Controller(), controller.get()); // the same asset, not a copy
}

} // namespace
