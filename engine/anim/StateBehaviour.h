#pragma once
// Code attached to an animator state, told when the state is entered and left (for example
// to pick a random variant for the next clip). Declared on a state in the controller file:
//   "behaviours": [ {"type": "PickVariant", "fields": {"parameterName": "Variant", "animationsAmount": 3}} ]
// The type name is looked up in StateBehaviourRegistry; each animator gets its own instances.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class Animator;
class Archive;
struct AnimatorState;

class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;
    virtual void Fields(Archive& /*archive*/) {}
    virtual void OnStateEnter(Animator& /*animator*/, int /*layer*/, const AnimatorState& /*state*/) {}
    virtual void OnStateExit(Animator& /*animator*/, int /*layer*/, const AnimatorState& /*state*/) {}
};

// State behaviour classes by name, like the component registry.
class StateBehaviourRegistry {
public:
    static StateBehaviourRegistry& Global();

    template <class T>
    void Register(const std::string& name) {
        factories_[name] = [] { return std::unique_ptr<StateBehaviour>(std::make_unique<T>()); };
    }
    // nullptr for an unknown name.
    std::unique_ptr<StateBehaviour> Create(std::string_view name) const;

private:
    std::unordered_map<std::string, std::function<std::unique_ptr<StateBehaviour>()>> factories_;
};

} // namespace engine
