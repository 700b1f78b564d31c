/*
 * Creates state behaviours by type name from one process-wide registry, which is built on first
 * use and shared by its callers.
 */
#include "engine/anim/StateBehaviour.h"

namespace engine {

StateBehaviourRegistry& StateBehaviourRegistry::Global() {
    static StateBehaviourRegistry registry;
    return registry;
}

std::unique_ptr<StateBehaviour> StateBehaviourRegistry::Create(std::string_view name) const {
    auto it = factories_.find(std::string(name));
    return it == factories_.end() ? nullptr : it->second();
}

} // namespace engine
