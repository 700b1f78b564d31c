#pragma once
// The authored part of an animator: parameters, clips, layers, states and transitions.
// Shared read-only by every animator that plays it; the per-character state lives in
// AnimatorStateMachine.
//
// As a content file: {"type": "AnimatorController", "fields": {<the JSON form>}}.
// JSON form (every field but the names optional):
//   {
//     "name": "Player",
//     "parameters": [ {"name": "IsMove", "type": "bool", "default": false},
//                     {"name": "SpeedMultiplier", "type": "float", "default": 1},
//                     {"name": "Variant", "type": "int"}, {"name": "Open", "type": "trigger"} ],
//     "clips": [ {"name": "Idle", "length": 2.0},
//                {"name": "Swing", "length": 0.8, "loop": true,
//                 "events": [ {"time": 0.45, "function": "Hit"} ]} ],
//     "layers": [ {"name": "Base", "weight": 1, "defaultState": "Idle",
//                  "states": [ {"name": "Idle", "clip": "Idle"},
//                              {"name": "Run", "clip": "Run", "speed": 1.2, "speedParameter": "SpeedMultiplier",
//                               "behaviours": [ {"type": "SomeStateBehaviour", ...} ]} ],
//                  "transitions": [ {"from": "Idle", "to": "Run", "duration": 0.1,
//                                    "conditions": [ {"parameter": "IsMove", "mode": "if"} ]},
//                                   {"from": "Any", "to": "Idle", "hasExitTime": true, "exitTime": 0.9,
//                                    "conditions": [ {"parameter": "MoveDelta", "mode": "less", "threshold": 0.5} ]} ]} ]
//   }
// Condition modes: "if" / "ifNot" (bool or trigger), "greater", "less", "equals", "notEqual".
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimatorHash.h"
#include "engine/core/Assets.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    int hash = 0;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultValue = 0.f; // bools and triggers: 0 or 1; ints: the whole number
};

// A named method called on the animated object when the playhead passes `time` (seconds).
struct AnimationEvent {
    float time = 0.f;
    std::string function;
};

struct AnimationClip {
    std::string name;
    float length = 1.f;
    bool loop = true;
    std::vector<AnimationEvent> events; // sorted by time
};

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct TransitionCondition {
    int parameter = -1; // index into the controller's parameters
    ConditionMode mode = ConditionMode::If;
    float threshold = 0.f;
};

struct AnimatorTransition {
    static constexpr int kAnyState = -1;
    int from = kAnyState; // state index in the layer
    int to = 0;
    std::vector<TransitionCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.f;  // normalised time of the source state
    float duration = 0.f;  // cross-fade seconds (for the pose; logic switches at once)
    bool canTransitionToSelf = false; // any-state transitions only
};

struct AnimatorState {
    std::string name;
    int hash = 0;
    int clip = -1;            // index into the controller's clips; -1: an empty state
    float speed = 1.f;
    int speedParameter = -1;  // float parameter that multiplies speed; -1: none
    std::vector<nlohmann::json> behaviours; // state-entry behaviours, created by type name
};

struct AnimatorLayer {
    std::string name;
    float defaultWeight = 1.f;
    int defaultState = 0;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions; // any-state ones first, then in authored order
};

// Parses one clip entry ({"name", "length", "loop", "events"}); a missing name takes
// `fallbackName`. Throws std::runtime_error when the entry is malformed.
AnimationClip AnimationClipFromJson(const nlohmann::json& json, const std::string& fallbackName = {});
nlohmann::json AnimationClipToJson(const AnimationClip& clip);

class AnimatorController : public Asset {
public:
    // Loading reads the JSON form above; a malformed one is reported as a field problem.
    void Fields(Archive& archive) override;

    // Parses the JSON form above. Logs the problem and returns nullptr when it is malformed.
    static std::shared_ptr<const AnimatorController> FromJson(const nlohmann::json& json, std::string_view source = {});
    static std::shared_ptr<const AnimatorController> FromText(std::string_view text, std::string_view source = {});

    const std::string& Name() const { return name_; }
    // The JSON form of this controller (written inline when it has no file of its own).
    const nlohmann::json& Source() const { return source_; }
    const std::vector<AnimatorParameter>& Parameters() const { return parameters_; }
    const std::vector<AnimationClip>& Clips() const { return clips_; }
    const std::vector<AnimatorLayer>& Layers() const { return layers_; }

    int FindParameter(int hash) const;             // index, or -1
    int FindClip(std::string_view name) const;     // index, or -1
    int FindLayer(std::string_view name) const;    // index, or -1

    // A copy that plays `clips` in place of its own (same count and order): how an
    // override set replaces clips while keeping the states and transitions.
    std::shared_ptr<const AnimatorController> WithClips(std::vector<AnimationClip> clips, std::string name) const;

private:
    friend class AnimatorControllerParser;
    nlohmann::json source_; // written back when the asset is saved
    std::string name_;
    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimationClip> clips_;
    std::vector<AnimatorLayer> layers_;
};

} // namespace engine
