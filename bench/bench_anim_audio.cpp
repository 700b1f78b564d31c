// Animator and mixer costs per frame. Goals: 50 animated characters and 32 voices for a
// 10 ms buffer each take at most 0.3 ms.
#include <benchmark/benchmark.h>

#include <string_view>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/audio/ClipSynth.h"
#include "engine/audio/Mixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace {

// Shaped like a character's machine: base movement, the carrying layer and the mining
// swing with its hit event.
const char* kCharacterController = R"({
  "name": "BenchCharacter",
  "parameters": [{"name": "IsMove", "type": "bool"}, {"name": "MoveDelta", "type": "float", "default": 1},
                 {"name": "SpeedMultiplier", "type": "float", "default": 1}, {"name": "IsMining", "type": "bool"},
                 {"name": "IsWaitMining", "type": "bool"}, {"name": "IsMiningMode", "type": "bool"}],
  "clips": [{"name": "Idle", "length": 2.0}, {"name": "Run", "length": 0.6},
            {"name": "Carry", "length": 1.0}, {"name": "Swing", "length": 0.8, "events": [{"time": 0.4, "function": "Hit"}]}],
  "layers": [
    {"name": "Base", "states": [{"name": "Idle", "clip": "Idle"}, {"name": "Run", "clip": "Run", "speedParameter": "SpeedMultiplier"}],
     "transitions": [{"from": "Idle", "to": "Run", "duration": 0.1, "conditions": [{"parameter": "IsMove", "mode": "if"}]},
                     {"from": "Run", "to": "Idle", "duration": 0.1, "conditions": [{"parameter": "IsMove", "mode": "ifNot"}]},
                     {"from": "Run", "to": "Idle", "conditions": [{"parameter": "MoveDelta", "mode": "less", "threshold": 0.5}]}]},
    {"name": "HandLayer", "weight": 1, "states": [{"name": "Carry", "clip": "Carry"}]},
    {"name": "MiningLayer", "weight": 1, "defaultState": "Rest",
     "states": [{"name": "Rest"}, {"name": "Swing", "clip": "Swing"}],
     "transitions": [{"from": "Rest", "to": "Swing", "conditions": [{"parameter": "IsMining", "mode": "if"}]},
                     {"from": "Swing", "to": "Rest", "conditions": [{"parameter": "IsMining", "mode": "ifNot"}]}]}
  ]
})";

// Answers to "Hit", the name the Swing clip's event carries, so that event has something to call
// on the character's own object. The return value tells the caller whether the name was taken:
// true after counting it, false for any other name, which changes nothing.
struct HitCounter : engine::Component {
    int hits = 0;
    bool InvokeMethod(std::string_view method) override {
        if (method != "Hit") return false;
        ++hits;
        return true;
    }
};

void BM_AnimatorUpdate50Characters(benchmark::State& state) {
    engine::World world;
    auto controller = engine::AnimatorController::FromText(kCharacterController, "bench");
    // The index spreads the characters over the machine's states. Of the 50, 25 run (even i) and
    // 17 mine (i = 0, 3, ..., 48); 9 do both (multiples of 6) and 17 do neither, so idle, running
    // and swinging layers are all in the measured mix.
    for (int i = 0; i < 50; ++i) {
        engine::GameObject& character = world.GetScene().CreateObject("Character");
        auto& animator = character.AddComponent<engine::Animator>();
        character.AddComponent<HitCounter>();
        animator.SetController(controller);
        animator.SetBool("IsMove", i % 2 == 0);
        animator.SetBool("IsMining", i % 3 == 0);
    }
    world.Tick(1.f / 60.f); // sets the frame time the system advances by
    auto& animators = *world.GetSystem<engine::AnimatorSystem>();
    // Calls the system directly, so the rest of a world tick stays out of the figure. The frame
    // time is still the 1/60 s of the one tick above, since nothing in the loop ticks the world.
    for (auto _ : state) animators.Update();
}
BENCHMARK(BM_AnimatorUpdate50Characters)->Unit(benchmark::kMicrosecond);

void BM_Mix32VoicesFor10ms(benchmark::State& state) {
    // Synthesis happens once, before the timed loop; all 32 voices then share the one clip.
    const auto samples = engine::SynthesizeClip(nlohmann::json::parse(
        R"({"layers": [{"wave": "triangle", "notes": [220, 330], "duration": 1.0}]})"));
    auto clip = std::make_shared<engine::AudioClip>("tone", samples);
    engine::Mixer mixer;
    // Pitches run from 0.75 to 1.37 (0.75 + 0.02 * 31), so the voices step through the clip at
    // different rates. They loop because a voice that reached its end would leave fewer than 32 to
    // mix in later iterations.
    for (int i = 0; i < 32; ++i)
        mixer.Play(clip, {.volume = 0.05f, .pitch = 0.75f + 0.02f * static_cast<float>(i), .loop = true});
    // A hundredth of a second in frames, whatever the mixer's rate is; at 48000 Hz it would be
    // 480. Mix takes this frame count, while the buffer needs one float for each channel of each
    // frame.
    constexpr int kFrames = engine::Mixer::kSampleRate / 100;
    std::vector<float> out(kFrames * engine::Mixer::kChannels);
    for (auto _ : state) {
        mixer.Mix(out.data(), kFrames);
        // Makes the compiler treat the mixed buffer as used, so the work cannot be dropped as
        // having no effect.
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_Mix32VoicesFor10ms)->Unit(benchmark::kMicrosecond);

} // namespace
