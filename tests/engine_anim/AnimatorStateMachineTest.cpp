/*
 * These tests drive an animator state machine built from controllers written as JSON text and
 * check which state each layer is in, which callbacks arrive and in what order. Most of them share
 * one three-layer character controller and follow the same path: set parameters or layer weights,
 * step the machine with Update, then read the current state or a recorder's log. Parameter changes
 * show up only in the updates that follow, so where a test steps before or after a setter matters.
 * The last tests cover replacing clips by name, refusing malformed controllers and listing clips.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorOverrideController.h"
#include "engine/anim/AnimatorStateMachine.h"
#include "engine/core/Log.h"

namespace {

using engine::AnimatorController;
using engine::AnimatorHash;
using engine::AnimatorStateMachine;

constexpr float kFrame = 1.f / 60.f;

// A character-like controller: idle / run on the base layer, a swing with a hit event on
// a mining layer, and a few parameters of each type.
const char* kCharacterJson = R"({
  "name": "Character",
  "parameters": [
    {"name": "IsMove", "type": "bool"},
    {"name": "SpeedMultiplier", "type": "float", "default": 1},
    {"name": "MoveDelta", "type": "float", "default": 1},
    {"name": "Variant", "type": "int"},
    {"name": "Jump", "type": "trigger"}
  ],
  "clips": [
    {"name": "Idle", "length": 2.0},
    {"name": "Run", "length": 0.5},
    {"name": "Jump", "length": 0.4, "loop": false},
    {"name": "Swing", "length": 1.0, "events": [{"time": 0.5, "function": "Hit"}]}
  ],
  "layers": [
    {"name": "Base", "defaultState": "Idle",
     "states": [
       {"name": "Idle", "clip": "Idle"},
       {"name": "Run", "clip": "Run", "speedParameter": "SpeedMultiplier"},
       {"name": "Jump", "clip": "Jump"},
       {"name": "Wave", "clip": "Idle"}
     ],
     "transitions": [
       {"from": "Idle", "to": "Run", "duration": 0.1, "conditions": [{"parameter": "IsMove", "mode": "if"}]},
       {"from": "Run", "to": "Idle", "conditions": [{"parameter": "IsMove", "mode": "ifNot"}]},
       {"from": "Any", "to": "Jump", "conditions": [{"parameter": "Jump", "mode": "if"}]},
       {"from": "Jump", "to": "Idle", "hasExitTime": true, "exitTime": 1.0},
       {"from": "Idle", "to": "Wave", "conditions": [{"parameter": "Variant", "mode": "equals", "threshold": 2}]},
       {"from": "Run", "to": "Idle", "conditions": [{"parameter": "MoveDelta", "mode": "less", "threshold": 0.5}]}
     ]},
    {"name": "HandLayer", "weight": 0, "states": [{"name": "Carry", "clip": "Idle"}]},
    {"name": "MiningLayer", "weight": 0, "states": [{"name": "Swing", "clip": "Swing"}]}
  ]
})";

// Parses the text anew on each call, so no test shares a controller with another. The check is
// EXPECT rather than ASSERT because ASSERT returns without a value and cannot be used in a
// function that returns one; a null result is therefore recorded as a failure but still handed to
// the caller.
std::shared_ptr<const AnimatorController> Character() {
    auto controller = AnimatorController::FromText(kCharacterJson, "test");
    EXPECT_NE(controller, nullptr);
    return controller;
}

// Records what the machine reports, as "enter:Run", "exit:Idle", "event:Hit".
struct Recorder : engine::AnimatorCallbacks {
    // Entries stay in the order the callbacks arrive, which lets a test compare a whole sequence.
    // The layer index is dropped, so equal names from different layers would count together.
    std::vector<std::string> log;
    void OnStateExited(int, const engine::AnimatorState& s) override { log.push_back("exit:" + s.name); }
    void OnStateEntered(int, const engine::AnimatorState& s) override { log.push_back("enter:" + s.name); }
    void OnAnimationEvent(int, const engine::AnimationEvent& e) override { log.push_back("event:" + e.function); }
    int Count(const std::string& entry) const { return static_cast<int>(std::count(log.begin(), log.end(), entry)); }
};

// Steps whole frames, rounded to the nearest count, so the time played can differ slightly from
// the time asked for: 0.49 s is 29.4 frames and plays 29, about 0.483 s. Adding 0.5 before the
// cast also keeps a quotient such as 14.9999 from losing a frame.
void Play(AnimatorStateMachine& machine, float seconds, Recorder* recorder = nullptr) {
    const int frames = static_cast<int>(seconds / kFrame + 0.5f);
    for (int i = 0; i < frames; ++i) machine.Update(kFrame, recorder);
}

// Gives an empty string while the layer has no current state, so a comparison fails cleanly
// instead of dereferencing null.
std::string StateName(const AnimatorStateMachine& machine, int layer = 0) {
    const auto* state = machine.CurrentState(layer);
    return state ? state->name : "";
}

// The two layers that name no default state start in their first listed state. They enter it
// although their weight is 0, and the callbacks come in layer order.
TEST(AnimatorStateMachine, EntersTheDefaultStateOfEveryLayerOnTheFirstUpdate) {
    AnimatorStateMachine machine(Character());
    // Construction alone enters nothing; a layer has no current state until the first update.
    EXPECT_EQ(machine.CurrentState(0), nullptr);
    Recorder recorder;
    machine.Update(kFrame, &recorder);
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"enter:Idle", "enter:Carry", "enter:Swing"}));
}

struct ConditionCase {
    const char* name;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*set)(AnimatorStateMachine&);
    const char* expected;
};

// Each case gets a new machine, so a parameter set in one cannot leak into the next. The int cases
// sit on both sides of the threshold 2: a value of 2 moves to Wave, while 3 stays in Idle. In the
// wrong-type case the setter must return false and leave IsMove unset, or the machine would go to
// Run.
TEST(AnimatorStateMachine, TransitionFiresOnlyWhenItsConditionHolds) {
    const ConditionCase cases[] = {
        {"nothing set", [](AnimatorStateMachine&) {}, "Idle"},
        {"bool true", [](AnimatorStateMachine& m) { m.SetBool(AnimatorHash("IsMove"), true); }, "Run"},
        {"int equal", [](AnimatorStateMachine& m) { m.SetInteger(AnimatorHash("Variant"), 2); }, "Wave"},
        {"int not equal", [](AnimatorStateMachine& m) { m.SetInteger(AnimatorHash("Variant"), 3); }, "Idle"},
        {"trigger", [](AnimatorStateMachine& m) { m.SetTrigger(AnimatorHash("Jump")); }, "Jump"},
        {"wrong type", [](AnimatorStateMachine& m) { EXPECT_FALSE(m.SetFloat(AnimatorHash("IsMove"), 1.f)); }, "Idle"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AnimatorStateMachine machine(Character());
        // Enters Idle before the parameter changes, so the second update is the one that has to
        // act on it.
        machine.Update(kFrame, nullptr);
        c.set(machine);
        machine.Update(kFrame, nullptr);
        EXPECT_EQ(StateName(machine), c.expected);
    }
}

// Run has two ways back to Idle, and this takes the float one while IsMove stays true. MoveDelta
// starts at 1 and its condition is "less than 0.5", so 0.6 keeps Run and 0.4 leaves it.
TEST(AnimatorStateMachine, FloatConditionAndReverseTransition) {
    AnimatorStateMachine machine(Character());
    machine.SetBool(AnimatorHash("IsMove"), true);
    Play(machine, 0.1f);
    ASSERT_EQ(StateName(machine), "Run");
    machine.SetFloat(AnimatorHash("MoveDelta"), 0.6f);
    machine.Update(kFrame, nullptr);
    EXPECT_EQ(StateName(machine), "Run");
    machine.SetFloat(AnimatorHash("MoveDelta"), 0.4f);
    machine.Update(kFrame, nullptr);
    // Must be read right after this single update: IsMove is still true, so the transition from
    // Idle to Run is open again.
    EXPECT_EQ(StateName(machine), "Idle");
}

TEST(AnimatorStateMachine, TriggerIsConsumedByTheTransitionItFires) {
    AnimatorStateMachine machine(Character());
    machine.Update(kFrame, nullptr);
    machine.SetTrigger(AnimatorHash("Jump"));
    // A trigger can be read through GetBool, and it stays set until a transition uses it.
    EXPECT_TRUE(machine.GetBool(AnimatorHash("Jump")));
    Recorder recorder;
    machine.Update(kFrame, &recorder);
    EXPECT_FALSE(machine.GetBool(AnimatorHash("Jump")));
    // The old state's exit is reported before the new state's entry.
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"exit:Idle", "enter:Jump"}));
    // The non-looping jump leaves through its exit time, and does not jump again.
    Play(machine, 0.5f, &recorder);
    // The 0.4 s clip needs 24 frames to reach exit time 1.0, and 30 were played. Had the trigger
    // stayed set, the transition from Any could have entered Jump a second time.
    EXPECT_EQ(StateName(machine), "Idle");
    EXPECT_EQ(recorder.Count("enter:Jump"), 1);
}

// The current state is already Run on the update that starts the fade, so callers that need to
// know about the blend must ask IsInTransition. The first update both enters Idle and takes the
// transition, because IsMove was set beforehand.
TEST(AnimatorStateMachine, CrossFadeDurationIsReportedWhileTheLogicHasSwitched) {
    AnimatorStateMachine machine(Character());
    machine.SetBool(AnimatorHash("IsMove"), true);
    machine.Update(kFrame, nullptr);
    EXPECT_EQ(StateName(machine), "Run");
    EXPECT_TRUE(machine.IsInTransition(0));
    // The fade lasts 0.1 s, which is 6 frames; 0.12 s plays 7, leaving one frame to spare for
    // rounding.
    Play(machine, 0.12f);
    EXPECT_FALSE(machine.IsInTransition(0));
}

TEST(AnimatorStateMachine, SpeedParameterScalesPlayback) {
    AnimatorStateMachine machine(Character());
    machine.SetBool(AnimatorHash("IsMove"), true);
    machine.Update(kFrame, nullptr); // enters Run at time 0
    // Changed while Run is already playing, which shows that the speed follows the parameter
    // instead of being fixed on entry.
    machine.SetFloat(AnimatorHash("SpeedMultiplier"), 2.f);
    Play(machine, 0.25f);
    const auto info = machine.CurrentStateInfo(0);
    EXPECT_EQ(info.nameHash, AnimatorHash("Run"));
    EXPECT_FLOAT_EQ(info.speed, 2.f);
    // 15 frames at double speed cover 0.5 s of clip time. Normalized time reads 1 at the end of
    // the first loop, not 0, because it keeps counting across loops.
    EXPECT_NEAR(info.normalizedTime, 1.f, 1e-4f); // 0.5 s clip at double speed
}

TEST(AnimatorStateMachine, EventAtAClipTimeIsReportedOncePerLoop) {
    AnimatorStateMachine machine(Character());
    const int mining = machine.LayerIndex("MiningLayer");
    // Without this the layer keeps its weight of 0 and reports no events at all.
    machine.SetLayerWeight(mining, 1.f);
    Recorder recorder;
    // The steps are 29, 3 and 149 frames, so the clip stands at about 0.483 s, 0.533 s and 3.017 s
    // at the three checks. The first two lie just either side of the event at 0.5 s.
    Play(machine, 0.49f, &recorder);
    EXPECT_EQ(recorder.Count("event:Hit"), 0);
    Play(machine, 0.05f, &recorder);
    EXPECT_EQ(recorder.Count("event:Hit"), 1);
    Play(machine, 2.49f, &recorder); // to about 3 s: the next loops hit at 1.5 s and 2.5 s
    EXPECT_EQ(recorder.Count("event:Hit"), 3);
}

TEST(AnimatorStateMachine, LongStepReportsEachLoopItCrosses) {
    AnimatorStateMachine machine(Character());
    machine.SetLayerWeight(machine.LayerIndex("MiningLayer"), 1.f);
    Recorder recorder;
    // One update enters Swing and also advances it by the full 2.6 s, so an event search that
    // looked at the final loop alone would find one hit instead of three.
    machine.Update(2.6f, &recorder); // hits at 0.5, 1.5 and 2.5 s
    EXPECT_EQ(recorder.Count("event:Hit"), 3);
    EXPECT_NEAR(machine.CurrentStateInfo(machine.LayerIndex("MiningLayer")).normalizedTime, 2.6f, 1e-4f);
}

// Three seconds would bring three hits at full weight. The layer still enters its state, so it is
// the weight that holds the events back.
TEST(AnimatorStateMachine, LayerWithoutWeightReportsNoEvents) {
    AnimatorStateMachine machine(Character());
    Recorder recorder;
    Play(machine, 3.f, &recorder);
    EXPECT_EQ(recorder.Count("event:Hit"), 0);
}

// Layer indices follow the order in the JSON, and an unknown name gives -1. A layer without a
// "weight" entry, such as the base, starts at 1. Setting 3 stores 1, the upper limit.
TEST(AnimatorStateMachine, LayerWeightIsReadableAndClamped) {
    AnimatorStateMachine machine(Character());
    const int hand = machine.LayerIndex("HandLayer");
    EXPECT_EQ(hand, 1);
    EXPECT_EQ(machine.LayerIndex("NoSuchLayer"), -1);
    EXPECT_EQ(machine.LayerWeight(0), 1.f);
    EXPECT_EQ(machine.LayerWeight(hand), 0.f);
    machine.SetLayerWeight(hand, 0.75f);
    EXPECT_EQ(machine.LayerWeight(hand), 0.75f);
    machine.SetLayerWeight(hand, 3.f);
    EXPECT_EQ(machine.LayerWeight(hand), 1.f);
}

// The exit time has to be crossed while the condition holds; merely being past it is not enough. A
// plain test for "at least 0.8" would already leave A at 0.9 s.
TEST(AnimatorStateMachine, ExitTimeBelowOneWaitsForThatPointOfALoop) {
    auto controller = AnimatorController::FromText(R"({
      "parameters": [{"name": "Done", "type": "bool"}],
      "clips": [{"name": "Loop", "length": 1.0}],
      "layers": [{"name": "Base", "states": [{"name": "A", "clip": "Loop"}, {"name": "B", "clip": "Loop"}],
        "transitions": [{"from": "A", "to": "B", "hasExitTime": true, "exitTime": 0.8,
                         "conditions": [{"parameter": "Done", "mode": "if"}]}]}]
    })");
    ASSERT_NE(controller, nullptr);
    AnimatorStateMachine machine(controller);
    Play(machine, 0.9f);
    machine.SetBool(AnimatorHash("Done"), true); // past this loop's 0.8: wait for the next one
    Play(machine, 0.85f);                          // 1.75 s
    EXPECT_EQ(StateName(machine), "A");
    // These 6 frames pass 1.8 s, the exit point of the second loop, with Done now set.
    Play(machine, 0.1f); // 1.85 s
    EXPECT_EQ(StateName(machine), "B");
}

TEST(AnimatorOverrideController, ReplacesClipsAndKeepsTheMachine) {
    auto base = Character();
    // Each replacement is keyed by the name of the base clip and gives a name, length, loop flag
    // and events. The replacement takes the old clip's place in the list, so indices 1 and 3 still
    // mean the run and swing clips, and the Swing state plays the new one.
    engine::AnimatorOverrideController overrides(
        "Mover", base, {{"Swing", {"MoverSwing", 2.f, true, {{1.5f, "Hit"}}}}, {"Run", {"MoverRun", 0.7f, true, {}}}});
    const auto& clips = overrides.Controller()->Clips();
    ASSERT_EQ(clips.size(), base->Clips().size());
    EXPECT_EQ(clips[1].name, "MoverRun");
    EXPECT_EQ(clips[3].name, "MoverSwing");
    EXPECT_FLOAT_EQ(clips[3].length, 2.f);
    EXPECT_EQ(base->Clips()[3].name, "Swing"); // the base is untouched

    AnimatorStateMachine machine(overrides.Controller());
    machine.SetLayerWeight(machine.LayerIndex("MiningLayer"), 1.f);
    Recorder recorder;
    // 84 frames reach 1.4 s. The base clip would have reported its hit at 0.5 s, so a count of 0
    // shows that the new clip's events are in use; 12 more frames pass its hit at 1.5 s.
    Play(machine, 1.4f, &recorder);
    EXPECT_EQ(recorder.Count("event:Hit"), 0);
    Play(machine, 0.2f, &recorder);
    EXPECT_EQ(recorder.Count("event:Hit"), 1);
}

TEST(AnimatorController, MalformedControllersAreReported) {
    // Each text should be refused for one reason: no layers, an unknown clip, an unknown
    // parameter, an unknown parameter type, a clip of zero length, and text that is not JSON.
    const char* cases[] = {
        R"({"layers": []})",
        R"({"layers": [{"name": "Base", "states": [{"name": "A", "clip": "Missing"}]}]})",
        R"({"layers": [{"name": "Base", "states": [{"name": "A"}], "transitions": [{"to": "A", "conditions": [{"parameter": "Nope"}]}]}]})",
        R"({"parameters": [{"name": "X", "type": "vector"}], "layers": [{"name": "Base", "states": [{"name": "A"}]}]})",
        R"({"clips": [{"name": "Zero", "length": 0}], "layers": [{"name": "Base", "states": [{"name": "A"}]}]})",
        R"(not json)",
    };
    // Set on the log as a whole and not on one object, so it has to be switched back at the end.
    // The checks in the loop are EXPECTs, which do not return early and skip that.
    engine::Log::SetQuiet(true);
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        // Created inside the loop so that each case counts its own errors: exactly one, with
        // errors still captured while the log is quiet.
        engine::LogCapture capture;
        EXPECT_EQ(AnimatorController::FromText(text, "bad.json"), nullptr);
        EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1);
    }
    engine::Log::SetQuiet(false);
}

TEST(AnimatorController, ClipListGivesNamesAndLengths) {
    auto controller = Character();
    // An ASSERT, because the lines below index into the list and would read past its end if it
    // were shorter. Clips keep their JSON order, so 2 is Jump and 3 is Swing.
    ASSERT_EQ(controller->Clips().size(), 4u);
    EXPECT_EQ(controller->Clips()[3].name, "Swing");
    EXPECT_FLOAT_EQ(controller->Clips()[3].length, 1.f);
    EXPECT_FALSE(controller->Clips()[2].loop);
}

} // namespace
