#pragma once
// The running state of one animator: parameter values, layer weights and, per layer, the
// current state and its playhead. Knows nothing of components; the Animator wraps it.
//
// Each Update(dt), per layer in order:
//   1. the current state's playhead advances by dt × state speed (× its speed parameter);
//      animation events whose time the playhead passes are reported, once per loop;
//   2. the layer's transitions are tested (any-state ones first, then the current state's,
//      in authored order); the first whose conditions hold fires: the triggers it tested
//      are consumed, the old state is exited and the new one entered at time 0.
// The logic switches states at once; a transition's duration only tells a renderer how
// long to cross-fade the poses (IsInTransition).
// Events of a layer whose weight is 0 are not reported (the base layer always reports),
// so a swing on a faded-out layer does not hit anything.
// Callbacks are collected during the update and delivered after it, so a handler may set
// parameters or even replace the controller safely; what it changes takes effect next update.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"

namespace engine {

class AnimatorCallbacks {
public:
    virtual ~AnimatorCallbacks() = default;
    virtual void OnStateExited(int /*layer*/, const AnimatorState& /*state*/) {}
    virtual void OnStateEntered(int /*layer*/, const AnimatorState& /*state*/) {}
    virtual void OnAnimationEvent(int /*layer*/, const AnimationEvent& /*event*/) {}
};

struct AnimatorStateInfo {
    int nameHash = 0;
    float normalizedTime = 0.f; // loops + fraction; past 1 for a non-looping state that has ended
    float length = 0.f;         // seconds of the state's clip
    float speed = 1.f;          // state speed × speed parameter
    bool loop = false;
};

class AnimatorStateMachine {
public:
    AnimatorStateMachine() = default;
    explicit AnimatorStateMachine(std::shared_ptr<const AnimatorController> controller);

    // Replaces the controller and starts over: parameters at their defaults, layers at their
    // default weights, each layer entering its default state at the next update.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& Controller() const { return controller_; }

    void Update(float dt, AnimatorCallbacks* callbacks);

    // Parameters by name hash. Setters return false when the controller has no parameter
    // of that name and type; getters then return the zero value.
    bool SetFloat(int hash, float value);
    bool SetInteger(int hash, int value);
    bool SetBool(int hash, bool value);
    bool SetTrigger(int hash);
    bool ResetTrigger(int hash);
    float GetFloat(int hash) const;
    int GetInteger(int hash) const;
    bool GetBool(int hash) const; // also reads a trigger's pending state
    bool HasParameter(int hash) const;

    int LayerCount() const { return static_cast<int>(layers_.size()); }
    int LayerIndex(std::string_view name) const; // -1 when absent
    float LayerWeight(int layer) const;          // 0 for an unknown layer
    void SetLayerWeight(int layer, float weight); // clamped to [0, 1]

    const AnimatorState* CurrentState(int layer) const; // nullptr before the first update
    AnimatorStateInfo CurrentStateInfo(int layer) const;
    bool IsInTransition(int layer) const;

private:
    struct LayerRuntime {
        float weight = 1.f;
        int state = -1; // -1 until the first update enters the default state
        int loops = 0;
        float clipTime = 0.f;
        float previousNormalized = 0.f; // before the last advance, for exit times
        float transitionLeft = 0.f;
    };
    struct Notification {
        enum class Kind { Exit, Enter, Event } kind;
        int layer;
        const AnimatorState* state;
        const AnimationEvent* event;
    };

    int ParameterOf(int hash, AnimatorParameterType type) const;
    const AnimatorLayer& LayerDesc(int layer) const;
    const AnimationClip* ClipOf(const AnimatorState& state) const;
    float Normalized(int layer) const;
    float EffectiveSpeed(const AnimatorState& state) const;
    void Enter(int layer, int state, float duration);
    void Advance(int layer, float dt);
    void ReportEvents(int layer, const AnimationClip& clip, float from, float to, bool includeEnd);
    void TryTransition(int layer);
    bool ExitTimeReached(int layer, float exitTime) const;
    bool ConditionsHold(const AnimatorTransition& transition) const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<float> values_; // per parameter; bools and triggers as 0 / 1
    std::vector<LayerRuntime> layers_;
    std::vector<Notification> pending_;
};

} // namespace engine
