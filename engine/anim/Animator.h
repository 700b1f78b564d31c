#pragma once
// The animator of an animated object: plays an AnimatorController (or an override set of
// one) and advances each frame after the components' Update, by the scaled frame time.
//
//   static constexpr int IsMove = engine::Animator::StringToHash("IsMove");
//   animator.SetBool(IsMove, true);
//   animator.SetLayerWeight(animator.GetLayerIndex("HandLayer"), 1.f);
//
// Animation events call a parameterless method by name (Component::InvokeMethod) on every
// component of the animator's object, as the playhead passes the event's time, once per loop.
// Serialised fields: "controller" (content path of an AnimatorController), "speed".
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorStateMachine.h"
#include "engine/anim/StateBehaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {

class AnimatorOverrideController;

class Animator : public Component {
public:
    static constexpr int StringToHash(std::string_view name) { return AnimatorHash(name); }

    Animator() = default;

    void Fields(Archive& archive) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Starts the controller over (parameters at defaults, default states next frame).
    void SetController(std::shared_ptr<const AnimatorController> controller);
    // Plays the override set's controller: the base machine with the replaced clips.
    void SetController(const AnimatorOverrideController& overrides);
    const AnimatorController* Controller() const { return machine_.Controller().get(); }
    // The clips of the playing controller, with names and lengths (empty without one).
    const std::vector<AnimationClip>& Clips() const;

    void SetFloat(int hash, float value);
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    void SetInteger(int hash, int value);
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
    void SetBool(int hash, bool value);
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    void SetTrigger(int hash);
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void ResetTrigger(int hash);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    float GetFloat(int hash) const { return machine_.GetFloat(hash); }
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    int GetInteger(int hash) const { return machine_.GetInteger(hash); }
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    bool GetBool(int hash) const { return machine_.GetBool(hash); }
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }

    int LayerCount() const { return machine_.LayerCount(); }
    int GetLayerIndex(std::string_view name) const { return machine_.LayerIndex(name); } // -1 when absent
    float GetLayerWeight(int layer) const { return machine_.LayerWeight(layer); }
    void SetLayerWeight(int layer, float weight) { machine_.SetLayerWeight(layer, weight); }

    AnimatorStateInfo GetCurrentStateInfo(int layer) const { return machine_.CurrentStateInfo(layer); }
    bool IsInState(int layer, std::string_view stateName) const;
    bool IsInTransition(int layer) const { return machine_.IsInTransition(layer); }

    // Playback rate of the whole animator (1 = authored speed).
    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }

    // Adds a behaviour to every state of that name (in any layer) of the playing controller.
    // Behaviours added here are dropped when the controller changes.
    void AddStateBehaviour(std::string_view stateName, std::shared_ptr<StateBehaviour> behaviour);

    // Raised after a state's behaviours were told: (layer, state name hash).
    Event<int, int> OnStateEntered;

    // Advances the machine by `dt` seconds (× Speed) and delivers its callbacks.
    // AnimatorSystem calls it every frame for each enabled animator.
    void Advance(float dt);

    const AnimatorStateMachine& Machine() const { return machine_; }

private:
    struct AttachedBehaviour {
        int layer;
        int state;
        std::shared_ptr<StateBehaviour> behaviour;
    };

    // Receives the machine's callbacks for this animator.
    struct Relay final : AnimatorCallbacks {
        explicit Relay(Animator& owner) : owner(owner) {}
        void OnStateExited(int layer, const AnimatorState& state) override { owner.StateExited(layer, state); }
        void OnStateEntered(int layer, const AnimatorState& state) override { owner.StateEntered(layer, state); }
        void OnAnimationEvent(int, const AnimationEvent& event) override { owner.SendEvent(event); }
        Animator& owner;
    };

    void StateExited(int layer, const AnimatorState& state);
    void StateEntered(int layer, const AnimatorState& state);
    void SendEvent(const AnimationEvent& event);
    void CreateAuthoredBehaviours();
    void WarnMissingParameter(int hash, const char* type);
    int StateIndex(int layer, const AnimatorState& state) const;

    std::shared_ptr<const AnimatorController> controller_; // the authored field
    float speed_ = 1.f;
    AnimatorStateMachine machine_;
    Relay relay_{*this};
    const AnimatorController* advancing_ = nullptr; // the controller of the update being delivered
    std::vector<AttachedBehaviour> behaviours_;
    std::set<int> warnedParameters_;
    std::set<std::string> warnedEvents_;
};

} // namespace engine
