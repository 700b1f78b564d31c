/*
 * Runs the layers of a shared, read-only controller on state of its own: parameter values and one
 * runtime record per layer. Update moves each layer's playhead, then tests its transitions, and
 * both steps queue notifications that are delivered after the last layer. Parameters are shared by
 * the layers, so a trigger consumed by one layer is already cleared when the next is tested. Until
 * the first Update a layer has no current state, and the helpers that index the state list rely on
 * one having been entered.
 */
#include "engine/anim/AnimatorStateMachine.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// An empty state (no clip) lasts this long, so exit-time transitions out of it still work.
constexpr float kEmptyStateLength = 1.f;
// A huge step (a stalled frame) skips whole loops beyond this many, reporting their events once.
constexpr int kMaxLoopsPerUpdate = 16;
} // namespace

AnimatorStateMachine::AnimatorStateMachine(std::shared_ptr<const AnimatorController> controller) {
    SetController(std::move(controller));
}

// Rebuilds values_ and layers_ in the order of the controller's own lists, so one index serves
// both sides. With a null controller both stay empty: there are no layers, setters return false
// and getters give zero.
void AnimatorStateMachine::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    values_.clear();
    layers_.clear();
    if (!controller_) return;
    for (const AnimatorParameter& p : controller_->Parameters()) values_.push_back(p.defaultValue);
    for (const AnimatorLayer& l : controller_->Layers()) {
        LayerRuntime layer;
        layer.weight = std::clamp(l.defaultWeight, 0.f, 1.f);
        layers_.push_back(layer);
    }
}

void AnimatorStateMachine::Update(float dt, AnimatorCallbacks* callbacks) {
    if (!controller_) return;
    pending_.clear();
    for (int layer = 0; layer < LayerCount(); ++layer) {
        // True only for a layer not yet entered. The default state is entered before Advance,
        // which needs a valid state, and then plays for this same step.
        if (layers_[static_cast<std::size_t>(layer)].state < 0) Enter(layer, LayerDesc(layer).defaultState, 0.f);
        // A negative dt counts as 0, so time cannot run backwards.
        Advance(layer, std::max(0.f, dt));
        TryTransition(layer);
    }
    if (!callbacks) return;
    // Handlers may replace the controller; keep the one the notifications point into alive.
    const auto keepAlive = controller_;
    // Deliver from a local list: a handler that calls Update again would clear pending_ while it
    // is being walked.
    std::vector<Notification> notifications;
    notifications.swap(pending_);
    for (const Notification& n : notifications) {
        switch (n.kind) {
        case Notification::Kind::Exit: callbacks->OnStateExited(n.layer, *n.state); break;
        case Notification::Kind::Enter: callbacks->OnStateEntered(n.layer, *n.state); break;
        case Notification::Kind::Event: callbacks->OnAnimationEvent(n.layer, *n.event); break;
        }
    }
    // Hand the buffer back so steady updates do not allocate.
    notifications.clear();
    if (pending_.empty()) pending_.swap(notifications);
}

// Queues the exit before the entry, so handlers hear them in that order. On a layer's first entry
// there is no old state and no exit. The queued pointers lead into the controller's state list,
// which must outlive delivery.
void AnimatorStateMachine::Enter(int layer, int state, float duration) {
    LayerRuntime& runtime = layers_[static_cast<std::size_t>(layer)];
    const auto& states = LayerDesc(layer).states;
    if (runtime.state >= 0)
        pending_.push_back({Notification::Kind::Exit, layer, &states[static_cast<std::size_t>(runtime.state)], nullptr});
    runtime.state = state;
    runtime.loops = 0;
    runtime.clipTime = 0.f;
    runtime.previousNormalized = 0.f;
    // Only a countdown for IsInTransition; the new state is current from here on.
    runtime.transitionLeft = duration;
    pending_.push_back({Notification::Kind::Enter, layer, &states[static_cast<std::size_t>(state)], nullptr});
}

void AnimatorStateMachine::Advance(int layer, float dt) {
    LayerRuntime& runtime = layers_[static_cast<std::size_t>(layer)];
    const AnimatorState& state = LayerDesc(layer).states[static_cast<std::size_t>(runtime.state)];
    const AnimationClip* clip = ClipOf(state);
    const float length = clip ? clip->length : kEmptyStateLength;
    // Must be taken before the playhead moves, since ExitTimeReached compares the positions before
    // and after this step.
    runtime.previousNormalized = Normalized(layer);
    // Counts down in plain dt, not scaled by the state's speed, and before the early return below,
    // so a cross-fade still ends in a state whose speed is 0.
    runtime.transitionLeft = std::max(0.f, runtime.transitionLeft - dt);

    float remaining = dt * EffectiveSpeed(state);
    if (remaining <= 0.f) return;
    // Without looping the playhead runs on past the clip's end, so normalized time passes 1 and
    // exit times above 1 can be reached. An empty state takes this path too, with no events to
    // report.
    if (!clip || !clip->loop) {
        const float from = runtime.clipTime;
        runtime.clipTime += remaining;
        if (clip) ReportEvents(layer, *clip, from, runtime.clipTime, false);
        return;
    }
    // With a length of 1 and 20.5 to play, 20 - 16 = 4 loops are skipped: loops grows by 4 and
    // 16.5 remains to be stepped through. The skipped loops still count in normalized time, but
    // their events are not reported.
    if (remaining > length * kMaxLoopsPerUpdate) {
        const int skipped = static_cast<int>(remaining / length) - kMaxLoopsPerUpdate;
        runtime.loops += skipped;
        remaining -= static_cast<float>(skipped) * length;
    }
    // Example with length 0.5, playhead 0.4 and 0.3 to play: the first pass reports 0.4 to 0.5,
    // leaves 0.2 and wraps to 0, and the second reports 0 to 0.2 and stops there. A step that
    // lands exactly on the end wraps at once.
    while (remaining > 0.f) {
        const float end = runtime.clipTime + remaining;
        if (end < length) {
            ReportEvents(layer, *clip, runtime.clipTime, end, false);
            runtime.clipTime = end;
            return;
        }
        // The playhead wraps: this loop's remaining events, its end included, then loop again.
        ReportEvents(layer, *clip, runtime.clipTime, length, true);
        remaining -= length - runtime.clipTime;
        runtime.clipTime = 0.f;
        ++runtime.loops;
    }
}

// Reports the clip's events with from <= time < to (or <= to when includeEnd).
void AnimatorStateMachine::ReportEvents(int layer, const AnimationClip& clip, float from, float to, bool includeEnd) {
    if (clip.events.empty()) return;
    // A muted layer still plays and changes state; only its events are dropped, and they are not
    // made up for when the weight rises again.
    if (layer != 0 && !(layers_[static_cast<std::size_t>(layer)].weight > 0.f)) return;
    for (const AnimationEvent& event : clip.events) {
        if (event.time < from) continue;
        // Stopping here relies on the events being sorted by time. An event exactly at the end of
        // a step is left to the next step, which starts there, so it is reported once.
        if (event.time > to || (event.time == to && !includeEnd)) break;
        pending_.push_back({Notification::Kind::Event, layer, nullptr, &event});
    }
}

// Fires at most one transition per call, the first in list order that passes all tests. The state
// it enters is first advanced in the next Update.
void AnimatorStateMachine::TryTransition(int layer) {
    const LayerRuntime& runtime = layers_[static_cast<std::size_t>(layer)];
    for (const AnimatorTransition& t : LayerDesc(layer).transitions) {
        if (t.from == AnimatorTransition::kAnyState) {
            // Otherwise an any-state transition would restart its own target on each update for as
            // long as its conditions hold.
            if (t.to == runtime.state && !t.canTransitionToSelf) continue;
        } else if (t.from != runtime.state) {
            continue;
        }
        if (t.hasExitTime && !ExitTimeReached(layer, t.exitTime)) continue;
        if (!ConditionsHold(t)) continue;
        // Triggers are cleared only once the whole transition has passed, so one that fails on
        // another condition or on its exit time leaves them set for a later update.
        for (const TransitionCondition& c : t.conditions)
            if (controller_->Parameters()[static_cast<std::size_t>(c.parameter)].type == AnimatorParameterType::Trigger)
                values_[static_cast<std::size_t>(c.parameter)] = 0.f;
        Enter(layer, t.to, t.duration);
        return;
    }
}

// A looping state with an exit time below 1 may leave each time its playhead passes that
// point of a loop; otherwise it may leave any time once the exit time is reached.
bool AnimatorStateMachine::ExitTimeReached(int layer, float exitTime) const {
    const LayerRuntime& runtime = layers_[static_cast<std::size_t>(layer)];
    const float now = Normalized(layer);
    const AnimationClip* clip = ClipOf(LayerDesc(layer).states[static_cast<std::size_t>(runtime.state)]);
    if (!clip || !clip->loop || exitTime >= 1.f) return now >= exitTime;
    // The floor rises when the playhead passes the exit point. With exit time 0.75, a step from
    // 1.5 to 1.875 gives floor(0.75) = 0 and floor(1.125) = 1, so it may leave; the next step to
    // 2.25 gives 1 and 1, so it may not.
    return std::floor(runtime.previousNormalized - exitTime) < std::floor(now - exitTime);
}

// All conditions must hold, and an empty list holds at once. Each type is compared as a float,
// with bools and triggers as 0 or 1.
bool AnimatorStateMachine::ConditionsHold(const AnimatorTransition& transition) const {
    for (const TransitionCondition& c : transition.conditions) {
        const float value = values_[static_cast<std::size_t>(c.parameter)];
        bool holds = false;
        switch (c.mode) {
        case ConditionMode::If: holds = value != 0.f; break;
        case ConditionMode::IfNot: holds = value == 0.f; break;
        case ConditionMode::Greater: holds = value > c.threshold; break;
        case ConditionMode::Less: holds = value < c.threshold; break;
        case ConditionMode::Equals: holds = value == c.threshold; break;
        case ConditionMode::NotEqual: holds = value != c.threshold; break;
        }
        if (!holds) return false;
    }
    return true;
}

// A parameter of another type counts as absent, so SetFloat on an Int parameter returns false and
// changes nothing.
int AnimatorStateMachine::ParameterOf(int hash, AnimatorParameterType type) const {
    if (!controller_) return -1;
    const int index = controller_->FindParameter(hash);
    if (index < 0 || controller_->Parameters()[static_cast<std::size_t>(index)].type != type) return -1;
    return index;
}

bool AnimatorStateMachine::SetFloat(int hash, float value) {
    const int i = ParameterOf(hash, AnimatorParameterType::Float);
    if (i < 0) return false;
    values_[static_cast<std::size_t>(i)] = value;
    return true;
}

bool AnimatorStateMachine::SetInteger(int hash, int value) {
    const int i = ParameterOf(hash, AnimatorParameterType::Int);
    if (i < 0) return false;
    // Stored as a float, which is exact for whole numbers up to 16777216; beyond that neighbouring
    // integers can become equal.
    values_[static_cast<std::size_t>(i)] = static_cast<float>(value);
    return true;
}

bool AnimatorStateMachine::SetBool(int hash, bool value) {
    const int i = ParameterOf(hash, AnimatorParameterType::Bool);
    if (i < 0) return false;
    values_[static_cast<std::size_t>(i)] = value ? 1.f : 0.f;
    return true;
}

// The trigger stays set until a transition that tests it fires or ResetTrigger clears it. Setting
// it twice before then has the same effect as once.
bool AnimatorStateMachine::SetTrigger(int hash) {
    const int i = ParameterOf(hash, AnimatorParameterType::Trigger);
    if (i < 0) return false;
    values_[static_cast<std::size_t>(i)] = 1.f;
    return true;
}

bool AnimatorStateMachine::ResetTrigger(int hash) {
    const int i = ParameterOf(hash, AnimatorParameterType::Trigger);
    if (i < 0) return false;
    values_[static_cast<std::size_t>(i)] = 0.f;
    return true;
}

float AnimatorStateMachine::GetFloat(int hash) const {
    const int i = ParameterOf(hash, AnimatorParameterType::Float);
    return i < 0 ? 0.f : values_[static_cast<std::size_t>(i)];
}

int AnimatorStateMachine::GetInteger(int hash) const {
    const int i = ParameterOf(hash, AnimatorParameterType::Int);
    return i < 0 ? 0 : static_cast<int>(values_[static_cast<std::size_t>(i)]);
}

bool AnimatorStateMachine::GetBool(int hash) const {
    int i = ParameterOf(hash, AnimatorParameterType::Bool);
    if (i < 0) i = ParameterOf(hash, AnimatorParameterType::Trigger);
    return i >= 0 && values_[static_cast<std::size_t>(i)] != 0.f;
}

bool AnimatorStateMachine::HasParameter(int hash) const { return controller_ && controller_->FindParameter(hash) >= 0; }

int AnimatorStateMachine::LayerIndex(std::string_view name) const { return controller_ ? controller_->FindLayer(name) : -1; }

float AnimatorStateMachine::LayerWeight(int layer) const {
    if (layer < 0 || layer >= LayerCount()) return 0.f;
    return layers_[static_cast<std::size_t>(layer)].weight;
}

void AnimatorStateMachine::SetLayerWeight(int layer, float weight) {
    if (layer < 0 || layer >= LayerCount()) return;
    layers_[static_cast<std::size_t>(layer)].weight = std::clamp(weight, 0.f, 1.f);
}

// The pointer leads into the controller's own data, so it is good only while that controller is
// alive.
const AnimatorState* AnimatorStateMachine::CurrentState(int layer) const {
    if (layer < 0 || layer >= LayerCount()) return nullptr;
    const int state = layers_[static_cast<std::size_t>(layer)].state;
    return state < 0 ? nullptr : &LayerDesc(layer).states[static_cast<std::size_t>(state)];
}

AnimatorStateInfo AnimatorStateMachine::CurrentStateInfo(int layer) const {
    AnimatorStateInfo info;
    const AnimatorState* state = CurrentState(layer);
    // An unknown layer, or one not yet entered, gives the default info with a zero hash and
    // length.
    if (!state) return info;
    const AnimationClip* clip = ClipOf(*state);
    info.nameHash = state->hash;
    info.normalizedTime = Normalized(layer);
    info.length = clip ? clip->length : kEmptyStateLength;
    info.speed = EffectiveSpeed(*state);
    info.loop = clip && clip->loop;
    return info;
}

bool AnimatorStateMachine::IsInTransition(int layer) const {
    return layer >= 0 && layer < LayerCount() && layers_[static_cast<std::size_t>(layer)].transitionLeft > 0.f;
}

// Needs a controller and a valid layer index; the public methods check the range before they come
// here.
const AnimatorLayer& AnimatorStateMachine::LayerDesc(int layer) const {
    return controller_->Layers()[static_cast<std::size_t>(layer)];
}

// A negative clip index marks an empty state, for which callers use kEmptyStateLength.
const AnimationClip* AnimatorStateMachine::ClipOf(const AnimatorState& state) const {
    return state.clip < 0 ? nullptr : &controller_->Clips()[static_cast<std::size_t>(state.clip)];
}

// Whole loops plus the fraction of the current one: 2 loops and 0.25 s into a 0.5 s clip give 2.5.
float AnimatorStateMachine::Normalized(int layer) const {
    const LayerRuntime& runtime = layers_[static_cast<std::size_t>(layer)];
    const AnimationClip* clip = ClipOf(LayerDesc(layer).states[static_cast<std::size_t>(runtime.state)]);
    const float length = clip ? clip->length : kEmptyStateLength;
    return static_cast<float>(runtime.loops) + runtime.clipTime / length;
}

// Playback never runs backwards: a negative speed holds the playhead.
float AnimatorStateMachine::EffectiveSpeed(const AnimatorState& state) const {
    float speed = state.speed;
    // The parameter scales the state's speed: 2 with a parameter of 0.25 plays at 0.5, and with -1
    // it holds at 0.
    if (state.speedParameter >= 0) speed *= values_[static_cast<std::size_t>(state.speedParameter)];
    return std::max(0.f, speed);
}

} // namespace engine
