/*
 * Turns the JSON form of a controller into index-linked parameters, clips, layers, states and
 * transitions, and back. Fields, FromJson and FromText all end in ParseInto, which resolves names
 * to indices and throws on the first problem; its callers turn the exception into a field report
 * or into a log line and a null result. The JSON is kept beside the parsed data and is what gets
 * saved, so code that changes one must change the other, as WithClips does.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// Thrown for content errors. The JSON library's own exceptions also derive from std::exception, so
// the handlers below catch that base and cover both kinds.
struct ParseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

AnimatorParameterType ParseParameterType(const std::string& type) {
    if (type == "float") return AnimatorParameterType::Float;
    if (type == "int") return AnimatorParameterType::Int;
    if (type == "bool") return AnimatorParameterType::Bool;
    if (type == "trigger") return AnimatorParameterType::Trigger;
    throw ParseError(fmt::format("unknown parameter type \"{}\"", type));
}

ConditionMode ParseConditionMode(const std::string& mode) {
    if (mode == "if") return ConditionMode::If;
    if (mode == "ifNot") return ConditionMode::IfNot;
    if (mode == "greater") return ConditionMode::Greater;
    if (mode == "less") return ConditionMode::Less;
    if (mode == "equals") return ConditionMode::Equals;
    if (mode == "notEqual") return ConditionMode::NotEqual;
    throw ParseError(fmt::format("unknown condition mode \"{}\"", mode));
}

// Defaults of all types are held as a float: true becomes 1, and a missing entry is 0. For an int
// the fraction is cut off, so 2.7 gives 2 and -2.7 gives -2. A value that is neither boolean nor
// number, such as a string, makes the JSON library throw.
float ParseDefault(const nlohmann::json& p, AnimatorParameterType type) {
    if (!p.contains("default")) return 0.f;
    const auto& value = p.at("default");
    if (value.is_boolean()) return value.get<bool>() ? 1.f : 0.f;
    const float number = value.get<float>();
    return type == AnimatorParameterType::Int ? static_cast<float>(static_cast<int>(number)) : number;
}

} // namespace

AnimationClip AnimationClipFromJson(const nlohmann::json& c, const std::string& fallbackName) {
    AnimationClip clip;
    clip.name = c.contains("name") ? c.at("name").get<std::string>() : fallbackName;
    clip.length = c.value("length", 1.f);
    clip.loop = c.value("loop", true);
    if (clip.name.empty()) throw ParseError("a clip needs a name");
    // Written as a negated comparison so that NaN is refused too. The clamp of event times below
    // relies on this check, since its upper bound must not lie under its lower one.
    if (!(clip.length > 0.f)) throw ParseError(fmt::format("clip \"{}\" needs a length above 0", clip.name));
    for (const auto& e : c.value("events", nlohmann::json::array())) {
        AnimationEvent event;
        // Times outside the clip are moved to its ends: in a clip of 0.8 seconds, 1.5 becomes 0.8
        // and -0.2 becomes 0.
        event.time = std::clamp(e.value("time", 0.f), 0.f, clip.length);
        event.function = e.at("function").get<std::string>();
        clip.events.push_back(std::move(event));
    }
    // Stable, so events at the same time keep their authored order.
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    return clip;
}

// Writes the keys that AnimationClipFromJson reads, defaults included, with event times as they
// were clamped and sorted.
nlohmann::json AnimationClipToJson(const AnimationClip& clip) {
    nlohmann::json events = nlohmann::json::array();
    for (const AnimationEvent& e : clip.events) events.push_back({{"time", e.time}, {"function", e.function}});
    return {{"name", clip.name}, {"length", clip.length}, {"loop", clip.loop}, {"events", events}};
}

// Builds a controller from JSON; lives here so the controller's fields stay private.
class AnimatorControllerParser {
public:
    // Fills `controller` from JSON; throws on the first problem.
    static void ParseInto(AnimatorController& target, const nlohmann::json& json) {
        // Everything is built in a local object, so an exception leaves `target` as it was.
        AnimatorController parsed;
        parsed.source_ = json;
        parsed.name_ = json.value("name", std::string());
        for (const auto& p : json.value("parameters", nlohmann::json::array())) {
            AnimatorParameter parameter;
            parameter.name = p.at("name").get<std::string>();
            parameter.hash = AnimatorHash(parameter.name);
            parameter.type = ParseParameterType(p.value("type", std::string("float")));
            parameter.defaultValue = ParseDefault(p, parameter.type);
            // Tested before the insertion, or the parameter would find itself. The test goes by
            // hash, so two different names with equal hashes are refused as well; later lookups
            // could not tell them apart.
            if (parsed.FindParameter(parameter.hash) >= 0)
                throw ParseError(fmt::format("parameter \"{}\" is defined twice", parameter.name));
            parsed.parameters_.push_back(std::move(parameter));
        }
        // Parameters and clips must be complete before the layers are read, because states and
        // transitions look them up by name and store the index.
        for (const auto& c : json.value("clips", nlohmann::json::array())) parsed.clips_.push_back(AnimationClipFromJson(c));
        for (const auto& l : json.value("layers", nlohmann::json::array()))
            parsed.layers_.push_back(ParseLayer(parsed, l));
        if (parsed.layers_.empty()) throw ParseError("a controller needs at least one layer");
        // The assignment replaces the whole asset, its path included, so the path is put aside and
        // set again afterwards.
        const std::string path = target.Path();
        target = std::move(parsed);
        target.SetPath(path);
    }

private:
    // Reads the states before the default state and the transitions, since both refer to states by
    // name.
    static AnimatorLayer ParseLayer(const AnimatorController& controller, const nlohmann::json& l) {
        AnimatorLayer layer;
        layer.name = l.at("name").get<std::string>();
        layer.defaultWeight = l.value("weight", 1.f);
        for (const auto& s : l.value("states", nlohmann::json::array()))
            layer.states.push_back(ParseState(controller, s));
        // With at least one state present, the preset default index 0 is valid even when
        // "defaultState" is missing.
        if (layer.states.empty()) throw ParseError(fmt::format("layer \"{}\" has no state", layer.name));
        if (l.contains("defaultState")) layer.defaultState = StateIndex(layer, l.at("defaultState").get<std::string>());

        // Two lists put the any-state transitions in front while keeping the authored order within
        // each group. Idle to Run, Any to Hit, Run to Idle, Any to Die ends up as Any to Hit, Any
        // to Die, Idle to Run, Run to Idle.
        std::vector<AnimatorTransition> anyState, fromState;
        for (const auto& t : l.value("transitions", nlohmann::json::array())) {
            AnimatorTransition transition = ParseTransition(controller, layer, t);
            (transition.from == AnimatorTransition::kAnyState ? anyState : fromState).push_back(std::move(transition));
        }
        layer.transitions = std::move(anyState);
        layer.transitions.insert(layer.transitions.end(), fromState.begin(), fromState.end());
        return layer;
    }

    static AnimatorState ParseState(const AnimatorController& controller, const nlohmann::json& s) {
        AnimatorState state;
        state.name = s.at("name").get<std::string>();
        state.hash = AnimatorHash(state.name);
        state.speed = s.value("speed", 1.f);
        if (s.contains("clip")) {
            const auto clipName = s.at("clip").get<std::string>();
            state.clip = controller.FindClip(clipName);
            // Leaving "clip" out gives an empty state, but naming a clip that isn't there is an
            // error, so a stored index is either -1 or valid.
            if (state.clip < 0) throw ParseError(fmt::format("state \"{}\" plays unknown clip \"{}\"", state.name, clipName));
        }
        if (s.contains("speedParameter")) {
            const auto name = s.at("speedParameter").get<std::string>();
            state.speedParameter = ParameterIndex(controller, name);
            // ParameterIndex throws for an unknown name, so the index can be used here without a
            // test.
            if (controller.Parameters()[static_cast<std::size_t>(state.speedParameter)].type != AnimatorParameterType::Float)
                throw ParseError(fmt::format("speed parameter \"{}\" of state \"{}\" is not a float", name, state.name));
        }
        for (const auto& b : s.value("behaviours", nlohmann::json::array())) state.behaviours.push_back(b);
        return state;
    }

    // Needs the layer's full list of states, because both ends are resolved to indices in it.
    static AnimatorTransition ParseTransition(const AnimatorController& controller, const AnimatorLayer& layer,
                                              const nlohmann::json& t) {
        AnimatorTransition transition;
        const auto from = t.value("from", std::string("Any"));
        // "Any" is a reserved word here and also what a missing "from" means, so a state of that
        // name can't be picked as a source.
        transition.from = from == "Any" ? AnimatorTransition::kAnyState : StateIndex(layer, from);
        transition.to = StateIndex(layer, t.at("to").get<std::string>());
        transition.hasExitTime = t.value("hasExitTime", false);
        transition.exitTime = t.value("exitTime", 1.f);
        // A negative cross-fade is treated as none.
        transition.duration = std::max(0.f, t.value("duration", 0.f));
        transition.canTransitionToSelf = t.value("canTransitionToSelf", false);
        for (const auto& c : t.value("conditions", nlohmann::json::array())) {
            TransitionCondition condition;
            condition.parameter = ParameterIndex(controller, c.at("parameter").get<std::string>());
            condition.mode = ParseConditionMode(c.value("mode", std::string("if")));
            condition.threshold = c.value("threshold", 0.f);
            transition.conditions.push_back(condition);
        }
        // Without a condition and without an exit time a transition would fire every frame.
        if (transition.conditions.empty() && !transition.hasExitTime) {
            Log::Warning("Animator transition to \"{}\" has neither conditions nor exit time; it waits for the end of the state",
                         layer.states[static_cast<std::size_t>(transition.to)].name);
            // exitTime keeps the value read above: 1, the end of the source state, unless the
            // entry gives another. The stored JSON is not altered, so the warning comes back at
            // the next load.
            transition.hasExitTime = true;
        }
        return transition;
    }

    // The first state with the name wins, so a later duplicate can't be reached by name.
    static int StateIndex(const AnimatorLayer& layer, const std::string& name) {
        for (std::size_t i = 0; i < layer.states.size(); ++i)
            if (layer.states[i].name == name) return static_cast<int>(i);
        throw ParseError(fmt::format("layer \"{}\" has no state \"{}\"", layer.name, name));
    }

    static int ParameterIndex(const AnimatorController& controller, const std::string& name) {
        const int index = controller.FindParameter(AnimatorHash(name));
        if (index < 0) throw ParseError(fmt::format("unknown parameter \"{}\"", name));
        return index;
    }
};

// Saving writes the stored JSON as it is, not the parsed fields, so clamped times or reordered
// transitions don't show up in it. On load a failure is reported under "layers" whichever part
// caused it, and the previous content stays.
void AnimatorController::Fields(Archive& archive) {
    if (archive.IsSaving()) {
        archive.Node() = source_;
        return;
    }
    try {
        AnimatorControllerParser::ParseInto(*this, archive.Node());
    } catch (const std::exception& e) {
        archive.ReportError("layers", e.what());
    }
}

// `source` serves only to name the origin in the log message.
std::shared_ptr<const AnimatorController> AnimatorController::FromJson(const nlohmann::json& json, std::string_view source) {
    try {
        auto controller = std::make_shared<AnimatorController>();
        AnimatorControllerParser::ParseInto(*controller, json);
        return controller;
    } catch (const std::exception& e) {
        Log::Error("Animator controller {}: {}", source, e.what());
        return nullptr;
    }
}

std::shared_ptr<const AnimatorController> AnimatorController::FromText(std::string_view text, std::string_view source) {
    // Parsing without exceptions yields a discarded value on a syntax error, which is tested next.
    // Comments in the text are accepted.
    const auto json = nlohmann::json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false, /*ignore_comments=*/true);
    if (json.is_discarded()) {
        Log::Error("Animator controller {}: not valid JSON", source);
        return nullptr;
    }
    return FromJson(json, source);
}

int AnimatorController::FindParameter(int hash) const {
    for (std::size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].hash == hash) return static_cast<int>(i);
    return -1;
}

// Returns the first match, so of two clips with one name the later can't be reached by it.
// ParseState calls this while the controller is still being built.
int AnimatorController::FindClip(std::string_view name) const {
    for (std::size_t i = 0; i < clips_.size(); ++i)
        if (clips_[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindLayer(std::string_view name) const {
    for (std::size_t i = 0; i < layers_.size(); ++i)
        if (layers_[i].name == name) return static_cast<int>(i);
    return -1;
}

// States keep their clip index, so `clips` must have the same count and order as the list it
// replaces; a shorter one would be read past its end below. If clip 1, "Swing", is replaced by
// "Slash", a state with index 1 keeps it and only the name in its JSON changes.
std::shared_ptr<const AnimatorController> AnimatorController::WithClips(std::vector<AnimationClip> clips, std::string name) const {
    auto copy = std::make_shared<AnimatorController>(*this);
    copy->clips_ = std::move(clips);
    copy->name_ = std::move(name);
    // The JSON has to follow the new clips, because it is what gets saved for a controller without
    // a path. The indices used for it below fit because ParseInto and ParseLayer add one layer and
    // one state per JSON entry, in order. States with clip -1 are passed over and gain no "clip"
    // key.
    copy->source_["name"] = copy->name_;
    copy->source_["clips"] = nlohmann::json::array();
    for (const AnimationClip& clip : copy->clips_) copy->source_["clips"].push_back(AnimationClipToJson(clip));
    // States name their clip; a replaced clip may have a new name.
    for (std::size_t l = 0; l < copy->layers_.size(); ++l)
        for (std::size_t s = 0; s < copy->layers_[l].states.size(); ++s)
            if (const int clip = copy->layers_[l].states[s].clip; clip >= 0)
                copy->source_["layers"][l]["states"][s]["clip"] = copy->clips_[static_cast<std::size_t>(clip)].name;
    // An empty path makes the animator save this controller as inline JSON. With the path of the
    // original, a saved object would load the original clips again.
    copy->SetPath({}); // made in code, not a file of its own
    return copy;
}

} // namespace engine
