#pragma once
// Checks shared by the configuration assets. Each problem is one line "Field: what is wrong".
//
// Validate (the whole asset is refused) uses Add and the value checks' messages directly;
// CheckEntries (only the bad entry is left out, see ConfigAsset.h) uses:
//   NotNegative      a single value below 0 falls back to 0
//   MapEntries       a map entry that fails its check is removed
//   ListEntries      a list item that fails its check is removed, the others keep their order
//   ListPrefix       a list whose positions mean something (levels, hires) keeps the items
//                    before the first bad one
// The check of an entry adds "subfield: what" lines (or ": what") to `why`; an entry is bad
// when it added any.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Assets.h"
#include "game/tools/containers/SerializableDictionary.h"

namespace Kestrova::ConfigChecks {

using Problems = std::vector<std::string>;

inline void Add(Problems& problems, const std::string& field, const std::string& what) { problems.push_back(field + ": " + what); }

inline std::string Number(float value) { return fmt::format("{}", value); }

inline void Positive(Problems& problems, const std::string& field, float value) {
    if (!(value > 0.0f)) Add(problems, field, "must be above 0, is " + Number(value));
}

// A negative (or not-a-number) value is left out: the field falls back to 0.
inline void NotNegative(Problems& leftOut, const std::string& field, float& value) {
    if (value >= 0.0f) return;
    Add(leftOut, field, "must not be negative, is " + Number(value) + "; 0 is used");
    value = 0.0f;
}

// For an entry's check: a whole number below the minimum.
inline void AtLeast(Problems& why, const std::string& subfield, int value, int minimum) {
    if (value < minimum) why.push_back(subfield + ": must be at least " + std::to_string(minimum) + ", is " + std::to_string(value));
}

// The template's root object has a component of one of the registered types `typeNames`.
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

// What is wrong with a template reference ("" when it is set and, when component types are
// given, its root has one of them).
inline std::string TemplateProblem(const std::shared_ptr<engine::Template>& prefab, const std::vector<std::string>& componentTypes = {}) {
    if (!prefab) return "no template is set";
    if (!componentTypes.empty() && !TemplateHasComponent(*prefab, componentTypes))
        return "the template " + prefab->Path() + " has no " + componentTypes.front() + " component";
    return {};
}

inline void Template(Problems& problems, const std::string& field, const std::shared_ptr<engine::Template>& prefab,
                     const std::vector<std::string>& componentTypes = {}) {
    if (const std::string problem = TemplateProblem(prefab, componentTypes); !problem.empty()) Add(problems, field, problem);
}

// A template that is left out when it is bad (it is reset to none).
inline void OptionalTemplate(Problems& leftOut, const std::string& field, std::shared_ptr<engine::Template>& prefab,
                             const std::vector<std::string>& componentTypes = {}) {
    if (const std::string problem = TemplateProblem(prefab, componentTypes); !problem.empty()) {
        Add(leftOut, field, problem);
        prefab.reset();
    }
}

// For an entry's check: the template must be set (and bear one of the components).
inline void TemplateEntry(Problems& why, const std::shared_ptr<engine::Template>& prefab, const std::vector<std::string>& componentTypes = {}) {
    if (const std::string problem = TemplateProblem(prefab, componentTypes); !problem.empty()) why.push_back(": " + problem);
}

namespace detail {
inline void AddEntryProblems(Problems& leftOut, const std::string& entry, const Problems& why) {
    for (const std::string& line : why) leftOut.push_back(entry + line + "; the entry is left out");
}
} // namespace detail

// Reports what the map's load left out, then removes each entry that fails `check(value, why)`.
template <class TKey, class TValue, class Hash, class Check>
void MapEntries(Problems& leftOut, const std::string& field, SerializableDictionary<TKey, TValue, Hash>& map, Check check) {
    for (const std::string& problem : map.LoadProblems()) leftOut.push_back(field + "." + problem);
    std::vector<TKey> bad;
    for (auto& [key, value] : map) {
        Problems why;
        check(value, why);
        if (why.empty()) continue;
        detail::AddEntryProblems(leftOut, field + "[" + KeyToText(key) + "]", why);
        bad.push_back(key);
    }
    for (const TKey& key : bad) map.Remove(key);
}

// Only reports what the map's load left out (a map whose values need no check).
template <class TKey, class TValue, class Hash>
void MapEntries(Problems& leftOut, const std::string& field, SerializableDictionary<TKey, TValue, Hash>& map) {
    MapEntries(leftOut, field, map, [](const TValue&, Problems&) {});
}

// Removes each item that fails `check(item, index, why)`; the others keep their order.
template <class T, class Check>
void ListEntries(Problems& leftOut, const std::string& field, std::vector<T>& list, Check check) {
    std::vector<T> kept;
    kept.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        Problems why;
        check(list[i], i, why);
        if (why.empty()) kept.push_back(std::move(list[i]));
        else detail::AddEntryProblems(leftOut, field + "[" + std::to_string(i) + "]", why);
    }
    list = std::move(kept);
}

// Keeps the items before the first that fails `check(item, index, why)`.
template <class T, class Check>
void ListPrefix(Problems& leftOut, const std::string& field, std::vector<T>& list, Check check) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        Problems why;
        check(list[i], i, why);
        if (why.empty()) continue;
        const std::string entry = field + "[" + std::to_string(i) + "]";
        for (const std::string& line : why)
            leftOut.push_back(entry + line + "; the list ends before it (" + std::to_string(list.size() - i) + " entries left out)");
        list.resize(i);
        return;
    }
}

} // namespace Kestrova::ConfigChecks
