/*
 * Binds a game object to an animator state machine: SetController hands the controller to the
 * machine, the parameter setters forward to it, and Advance moves it on by scaled time. During
 * that update the machine calls back through the relay, which reaches the attached state
 * behaviours, the OnStateEntered listeners and methods on the object's components. Controller()
 * reads from the machine, while loading changes only controller_, so Awake has to bring the two in
 * line. Attached behaviours are stored by layer and state index, so they fit only the controller
 * they were made for.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/AnimatorOverrideController.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

namespace {

// "controller" is a content path, or the controller's JSON itself for one made in code
// (an override set applied at run time), so copies of the object keep playing it.
void ControllerField(Archive& archive, std::shared_ptr<const AnimatorController>& controller) {
    if (archive.IsSaving()) {
        if (!controller) archive.Node()["controller"] = nullptr;
        else if (controller->Path().empty()) archive.Node()["controller"] = controller->Source();
        else archive.Node()["controller"] = controller->Path();
        return;
    }
    // An object under the key is an inline controller; a path or a missing key falls through to
    // the ordinary field handling. If the inline JSON is malformed, the controller held before
    // stays and the problem is reported.
    const auto it = archive.Node().find("controller");
    if (it != archive.Node().end() && it->is_object()) {
        auto inlineController = AnimatorController::FromJson(*it, "(inline)");
        if (inlineController) controller = std::move(inlineController);
        else archive.ReportError("controller", "not a valid controller");
        return;
    }
    archive("controller", controller);
}

} // namespace

void Animator::Fields(Archive& archive) {
    ControllerField(archive, controller_);
    archive("speed", speed_);
}

// Compares pointers, so a controller already set by code before Awake is not started again, which
// would lose its parameter values and added behaviours. After loading, the machine still lacks
// controller_ and is started here.
void Animator::Awake() {
    if (controller_ != machine_.Controller()) SetController(controller_);
}

void Animator::OnEnable() { GetWorld().GetOrAddSystem<AnimatorSystem>().Add(*this); }

void Animator::OnDisable() {
    // Looks the system up without creating it, so disabling in a world that has none does nothing.
    if (auto* system = GetWorld().GetSystem<AnimatorSystem>()) system->Remove(*this);
}

// The machine must get the controller before CreateAuthoredBehaviours runs, because that reads
// Controller(). Old behaviours go first, as their indices refer to the previous layers and states.
// Clearing warnedParameters_ lets a missing parameter be reported anew for the new controller.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    machine_.SetController(controller_);
    behaviours_.clear();
    warnedParameters_.clear();
    CreateAuthoredBehaviours();
}

void Animator::SetController(const AnimatorOverrideController& overrides) { SetController(overrides.Controller()); }

const std::vector<AnimationClip>& Animator::Clips() const {
    // Static, so that the returned reference stays valid when no controller is playing.
    static const std::vector<AnimationClip> none;
    return Controller() ? Controller()->Clips() : none;
}

void Animator::SetFloat(int hash, float value) {
    if (!machine_.SetFloat(hash, value)) WarnMissingParameter(hash, "float");
}
void Animator::SetInteger(int hash, int value) {
    if (!machine_.SetInteger(hash, value)) WarnMissingParameter(hash, "int");
}
void Animator::SetBool(int hash, bool value) {
    if (!machine_.SetBool(hash, value)) WarnMissingParameter(hash, "bool");
}
void Animator::SetTrigger(int hash) {
    if (!machine_.SetTrigger(hash)) WarnMissingParameter(hash, "trigger");
}
void Animator::ResetTrigger(int hash) {
    if (!machine_.ResetTrigger(hash)) WarnMissingParameter(hash, "trigger");
}

bool Animator::IsInState(int layer, std::string_view stateName) const {
    const AnimatorState* state = machine_.CurrentState(layer);
    return state && state->name == stateName;
}

// Does nothing without a playing controller or with a null behaviour. The matching states share
// the one instance, so data it holds is common to them, unlike authored behaviours, which get an
// instance per entry.
void Animator::AddStateBehaviour(std::string_view stateName, std::shared_ptr<StateBehaviour> behaviour) {
    if (!Controller() || !behaviour) return;
    const auto& layers = Controller()->Layers();
    for (std::size_t l = 0; l < layers.size(); ++l)
        for (std::size_t s = 0; s < layers[l].states.size(); ++s)
            if (layers[l].states[s].name == stateName)
                behaviours_.push_back({static_cast<int>(l), static_cast<int>(s), behaviour});
}

void Animator::Advance(float dt) {
    // Marks which controller this update belongs to. If a callback swaps it, Controller() no
    // longer equals advancing_ and the callbacks still to come are dropped.
    advancing_ = Controller();
    machine_.Update(dt * speed_, &relay_);
    advancing_ = nullptr;
}

void Animator::CreateAuthoredBehaviours() {
    if (!Controller()) return;
    const auto& layers = Controller()->Layers();
    for (std::size_t l = 0; l < layers.size(); ++l) {
        for (std::size_t s = 0; s < layers[l].states.size(); ++s) {
            for (const Json& entry : layers[l].states[s].behaviours) {
                const std::string type = entry.value("type", std::string());
                auto behaviour = StateBehaviourRegistry::Global().Create(type);
                // An unknown type costs only its own entry; the remaining behaviours are still
                // created.
                if (!behaviour) {
                    Log::Error("Animator controller {}: state \"{}\" has unknown behaviour \"{}\"", Controller()->Name(),
                               layers[l].states[s].name, type);
                    continue;
                }
                // Without "fields" the behaviour loads from an empty object. Problems found while
                // loading are logged, but the behaviour is attached all the same.
                Json fields = entry.value("fields", Json::object());
                std::vector<std::string> problems;
                Archive archive(Archive::Mode::Load, fields, nullptr, &problems);
                behaviour->Fields(archive);
                for (const auto& problem : problems)
                    Log::Error("Animator controller {}: behaviour \"{}\": {}", Controller()->Name(), type, problem);
                behaviours_.push_back({static_cast<int>(l), static_cast<int>(s), std::move(behaviour)});
            }
        }
    }
}

// Gets the index from the address, so `state` must be the element inside the playing controller's
// vector, not a copy. The callers compare with advancing_ first for this reason. For the third
// state of a layer the difference is 2.
int Animator::StateIndex(int layer, const AnimatorState& state) const {
    const auto& states = Controller()->Layers()[static_cast<std::size_t>(layer)].states;
    return static_cast<int>(&state - states.data());
}

void Animator::StateExited(int layer, const AnimatorState& state) {
    if (Controller() != advancing_) return; // a callback replaced the controller: the rest is stale
    const int index = StateIndex(layer, state);
    // Copies of the shared handles: a behaviour may replace the controller.
    const auto behaviours = behaviours_;
    for (const AttachedBehaviour& b : behaviours)
        if (b.layer == layer && b.state == index) b.behaviour->OnStateExit(*this, layer, state);
}

void Animator::StateEntered(int layer, const AnimatorState& state) {
    if (Controller() != advancing_) return;
    const int index = StateIndex(layer, state);
    const auto behaviours = behaviours_;
    for (const AttachedBehaviour& b : behaviours)
        if (b.layer == layer && b.state == index) b.behaviour->OnStateEnter(*this, layer, state);
    OnStateEntered.Invoke(layer, state.hash);
}

void Animator::SendEvent(const AnimationEvent& event) {
    if (Controller() != advancing_) return;
    bool received = false;
    const auto& components = GetGameObject().Components();
    // By index: a receiver may add components to the object.
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component& c = *components[i];
        if (c.IsDestroyPending()) continue;
        // The call stands left of `||` so that it runs even after an earlier component has
        // received the event; swapped, the first receiver would end delivery.
        received = c.InvokeMethod(event.function) || received;
    }
    // The name is inserted only when nothing received the event, so each one is logged once per
    // animator, even across controller changes.
    if (!received && warnedEvents_.insert(event.function).second)
        Log::Warning("Animation event \"{}\" on {} has no receiver", event.function, GetGameObject().Name());
}

// Keyed by hash alone: once a hash was reported as a missing float, a missing bool with the same
// hash stays silent until the controller changes.
void Animator::WarnMissingParameter(int hash, const char* type) {
    if (!warnedParameters_.insert(hash).second) return;
    Log::Warning("Animator on {}: controller {} has no {} parameter with hash {}", GetGameObject().Name(),
                 Controller() ? Controller()->Name() : std::string("(none)"), type, hash);
}

} // namespace engine
