#pragma once
// Checks shared by the configuration assets' Validate: each adds "Field: what is wrong"
// (the engine prefixes the asset's path and type when it logs them).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Assets.h"

namespace Kestrova::ConfigChecks {

using Problems = std::vector<std::string>;

inline void Add(Problems& problems, const std::string& field, const std::string& what) { problems.push_back(field + ": " + what); }

inline void Positive(Problems& problems, const std::string& field, float value) {
    if (!(value > 0.0f)) Add(problems, field, "must be above 0, is " + std::to_string(value));
}

inline void NotNegative(Problems& problems, const std::string& field, float value) {
    if (!(value >= 0.0f)) Add(problems, field, "must not be negative, is " + std::to_string(value));
}

inline void AtLeast(Problems& problems, const std::string& field, int value, int minimum) {
    if (value < minimum) Add(problems, field, "must be at least " + std::to_string(minimum) + ", is " + std::to_string(value));
}

// The template's root object has a component of the registered type `typeName` (or of a
// type whose name is listed in `alsoAccepted`).
inline bool TemplateHasComponent(const engine::Template& prefab, const std::vector<std::string>& typeNames) {
    const auto& object = prefab.Object();
    if (object.contains("template")) return true; // built on another template: its components are not listed here
    const auto components = object.find("components");
    if (components == object.end() || !components->is_array()) return false;
    for (const auto& component : *components) {
        const auto type = component.find("type");
        if (type == component.end() || !type->is_string()) continue;
        for (const auto& name : typeNames)
            if (*type == name) return true;
    }
    return false;
}

inline void Template(Problems& problems, const std::string& field, const std::shared_ptr<engine::Template>& prefab,
                     const std::vector<std::string>& componentTypes = {}) {
    if (!prefab) {
        Add(problems, field, "no template is set");
        return;
    }
    if (!componentTypes.empty() && !TemplateHasComponent(*prefab, componentTypes))
        Add(problems, field, "the template " + prefab->Path() + " has no " + componentTypes.front() + " component");
}

} // namespace Kestrova::ConfigChecks
