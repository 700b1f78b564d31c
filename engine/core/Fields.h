#pragma once
// Serialised fields. Each component, asset or plain record lists its fields once:
//
//   void Fields(engine::Archive& a) override {
//       a("speed", speed);        // numbers, bools, strings, enums, glm vectors, quaternions
//       a("target", target);      // engine::Ref<T>: a path to an object of the same file
//       a("config", config);      // std::shared_ptr<SomeAsset>: a content path
//       a("levels", levels);      // std::vector<T>, nested records with their own Fields()
//   }
//
// The same list loads from JSON, writes JSON (state dump, cloning) and copies.
// Missing keys keep the field's default. A bad value is reported (with the field's name)
// and the field keeps its value; loading goes on. Bad means of the wrong JSON type, a
// number the field's C++ type cannot hold, an enum value not in its EnumNames (every enum
// field needs them), or a value refused by a rule:
//
//       a("rows", rows, engine::AtLeast(1));   // also engine::InRange(min, max)
//
// Reference strings: "Root/Child/Object" (a game object or its transform, or the first
// component of the wanted class on it), "Root/Child/Object#TypeName" (a component of that
// registered type) or "...#2" (the component at index 2). Clones use index paths ("./0/1")
// and "@<instance id>" for objects outside the copied tree.
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Asset;
class AssetDatabase;
using Json = nlohmann::json;

class FieldError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Turns reference strings into objects and back.
class ReferenceResolver {
public:
    virtual ~ReferenceResolver() = default;
    virtual GameObject* FindObject(std::string_view path) = 0;
    virtual std::string PathOf(const GameObject& object) = 0;
    virtual std::string ComponentKey(const Component& component) { return component.TypeName(); }
    virtual AssetDatabase* Assets() { return nullptr; }
};

// "[i]", the label of a list item in field error messages.
std::string IndexLabel(std::size_t index);

class Archive {
public:
    enum class Mode { Load, Save };

    Archive(Mode mode, Json& node, ReferenceResolver* refs, std::vector<std::string>* errors = nullptr,
            std::string prefix = {})
        : mode_(mode), node_(&node), refs_(refs), errors_(errors), prefix_(std::move(prefix)) {}

    bool IsLoading() const { return mode_ == Mode::Load; }
    bool IsSaving() const { return mode_ == Mode::Save; }
    ReferenceResolver* Refs() const { return refs_; }
    Json& Node() const { return *node_; }

    template <class T>
    Archive& operator()(const char* name, T& value);
    // The same, refusing a loaded value that breaks `rule` (see AtLeast, InRange below).
    template <class T, class Rule>
    Archive& operator()(const char* name, T& value, const Rule& rule);

    // An archive over a nested JSON node that reports errors under "prefix.name".
    Archive Nested(Json& node, std::string_view name) const {
        return Archive(mode_, node, refs_, errors_, prefix_.empty() ? std::string(name) : prefix_ + "." + std::string(name));
    }
    void ReportError(std::string_view field, std::string_view message) const;
    // Errors reported so far through this archive's list (0 when errors go to the log).
    int ErrorCount() const { return errors_ ? static_cast<int>(errors_->size()) : 0; }

private:
    // Reads one field; false when it is missing or was refused (the error is reported).
    template <class T>
    bool Load(const char* name, T& value);

    Mode mode_;
    Json* node_;
    ReferenceResolver* refs_;
    std::vector<std::string>* errors_;
    std::string prefix_;
};

// Converts one field type to and from JSON. Specialise for new types, or give the type a
// `void Fields(engine::Archive&)` member.
template <class T, class Enable = void>
struct FieldCodec;

// Optional enum names: specialise to accept and write names instead of numbers.
//   template <> struct engine::EnumNames<Color> { static constexpr std::pair<Color, const char*> table[] = {...}; };
template <class E>
struct EnumNames;

template <class T>
concept HasFieldsMember = requires(T& t, Archive& a) { t.Fields(a); };

template <class T>
concept HasEnumNames = requires { EnumNames<T>::table; };

template <class T>
Archive& Archive::operator()(const char* name, T& value) {
    if (IsLoading()) {
        Load(name, value);
    } else {
        Archive inner = Nested((*node_)[name], name);
        FieldCodec<T>::Write((*node_)[name], value, inner);
    }
    return *this;
}

template <class T, class Rule>
Archive& Archive::operator()(const char* name, T& value, const Rule& rule) {
    if (!IsLoading()) return (*this)(name, value);
    T loaded = value;
    if (!Load(name, loaded)) return *this;
    if (const std::string problem = rule(loaded); !problem.empty()) ReportError(name, problem);
    else value = std::move(loaded);
    return *this;
}

template <class T>
bool Archive::Load(const char* name, T& value) {
    if (!node_->is_object()) return false;
    auto it = node_->find(name);
    if (it == node_->end()) return false;
    try {
        Archive inner = Nested(*it, name);
        const int errorsBefore = ErrorCount();
        FieldCodec<T>::Read(*it, value, inner);
        return ErrorCount() == errorsBefore;
    } catch (const std::exception& e) {
        ReportError(name, e.what());
        return false;
    }
}

// Rules for a("field", value, rule): a loaded value that breaks the rule is reported and
// not taken, so the field keeps its default.
template <class N>
auto AtLeast(N min) {
    return [min](const auto& v) { return v >= min ? std::string() : fmt::format("{} is below the least allowed value {}", v, min); };
}
template <class N>
auto InRange(N min, N max) {
    return [min, max](const auto& v) {
        return v >= min && v <= max ? std::string() : fmt::format("{} is outside the allowed range {} to {}", v, min, max);
    };
}

template <>
struct FieldCodec<bool> {
    static void Read(const Json& j, bool& v, Archive&) {
        if (!j.is_boolean()) throw FieldError("expected true or false");
        v = j.get<bool>();
    }
    static void Write(Json& j, const bool& v, Archive&) { j = v; }
};

namespace detail {
// A JSON whole number as T; throws FieldError when T cannot hold it.
template <class T>
T ReadInteger(const Json& j) {
    if (!j.is_number_integer()) throw FieldError("expected a whole number");
    const bool fits = j.is_number_unsigned() ? std::in_range<T>(j.get<std::uint64_t>()) : std::in_range<T>(j.get<std::int64_t>());
    if (!fits)
        throw FieldError(fmt::format("{} is out of range ({} to {})", j.dump(), +std::numeric_limits<T>::min(), +std::numeric_limits<T>::max()));
    return j.get<T>();
}

// A JSON number as a finite float or double; throws FieldError when it is out of range.
template <class T>
T ReadReal(const Json& j) {
    if (!j.is_number()) throw FieldError("expected a number");
    const double d = j.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<T>::max()))
        throw FieldError(fmt::format("{} is out of range", j.dump()));
    return static_cast<T>(d);
}
} // namespace detail

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
    static void Read(const Json& j, T& v, Archive&) {
        if (!j.is_number()) throw FieldError("expected a number");
        if constexpr (std::is_integral_v<T>) v = detail::ReadInteger<T>(j);
        else v = detail::ReadReal<T>(j);
    }
    static void Write(Json& j, const T& v, Archive&) { j = v; }
};

template <>
struct FieldCodec<std::string> {
    static void Read(const Json& j, std::string& v, Archive&) {
        if (!j.is_string()) throw FieldError("expected a text");
        v = j.get<std::string>();
    }
    static void Write(Json& j, const std::string& v, Archive&) { j = v; }
};

template <>
struct FieldCodec<Json> {
    static void Read(const Json& j, Json& v, Archive&) { v = j; }
    static void Write(Json& j, const Json& v, Archive&) { j = v; }
};

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static_assert(HasEnumNames<E>, "an enum field needs EnumNames, so unknown values can be refused");
    using U = std::underlying_type_t<E>;
    static void Read(const Json& j, E& v, Archive&) {
        if (j.is_number_integer()) {
            const E value = static_cast<E>(detail::ReadInteger<U>(j));
            if constexpr (HasEnumNames<E>) {
                if (!IsNamed(value)) throw FieldError("unknown value " + j.dump());
            }
            v = value;
            return;
        }
        if constexpr (HasEnumNames<E>) {
            if (j.is_string()) {
                for (const auto& [value, text] : EnumNames<E>::table)
                    if (j.get<std::string>() == text) {
                        v = value;
                        return;
                    }
                throw FieldError("unknown name '" + j.get<std::string>() + "'");
            }
        }
        throw FieldError("expected an enumeration value");
    }
    static void Write(Json& j, const E& v, Archive&) {
        if constexpr (HasEnumNames<E>) {
            for (const auto& [value, text] : EnumNames<E>::table)
                if (value == v) {
                    j = text;
                    return;
                }
        }
        j = static_cast<U>(v);
    }

private:
    static bool IsNamed(E value) {
        for (const auto& entry : EnumNames<E>::table)
            if (entry.first == value) return true;
        return false;
    }
};

namespace detail {
template <int N>
void ReadFloats(const Json& j, float* out) {
    if (!j.is_array() || j.size() != N) throw FieldError("expected an array of " + std::to_string(N) + " numbers");
    for (int i = 0; i < N; ++i) {
        if (!j[i].is_number()) throw FieldError("expected an array of " + std::to_string(N) + " numbers");
        out[i] = ReadReal<float>(j[i]);
    }
}
} // namespace detail

template <int N>
struct FieldCodec<glm::vec<N, float, glm::defaultp>> {
    using V = glm::vec<N, float, glm::defaultp>;
    static void Read(const Json& j, V& v, Archive&) { detail::ReadFloats<N>(j, &v[0]); }
    static void Write(Json& j, const V& v, Archive&) {
        j = Json::array();
        for (int i = 0; i < N; ++i) j.push_back(v[i]);
    }
};

// Rotations: three numbers are Euler angles in degrees, four are x, y, z, w.
template <>
struct FieldCodec<Quat> {
    static void Read(const Json& j, Quat& q, Archive&);
    static void Write(Json& j, const Quat& q, Archive&);
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static void Read(const Json& j, std::vector<T>& v, Archive& a) {
        if (!j.is_array()) throw FieldError("expected an array");
        std::vector<T> result(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            Json& item = const_cast<Json&>(j[i]);
            Archive inner = a.Nested(item, IndexLabel(i));
            FieldCodec<T>::Read(item, result[i], inner);
        }
        v = std::move(result);
    }
    static void Write(Json& j, const std::vector<T>& v, Archive& a) {
        j = Json::array();
        for (std::size_t i = 0; i < v.size(); ++i) {
            j.push_back(Json());
            Archive inner = a.Nested(j.back(), IndexLabel(i));
            FieldCodec<T>::Write(j.back(), v[i], inner);
        }
    }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<HasFieldsMember<T> && !std::is_base_of_v<Component, T> && !std::is_base_of_v<Asset, T>>> {
    static void Read(const Json& j, T& v, Archive& a) {
        if (!j.is_object()) throw FieldError("expected an object");
        v.Fields(a);
    }
    static void Write(Json& j, const T& v, Archive& a) {
        j = Json::object();
        const_cast<T&>(v).Fields(a);
    }
};

namespace detail {
// Resolves "path", "path#Type" or "path#index" to an object; throws FieldError when missing.
GameObject& ResolveObject(std::string_view ref, Archive& a, std::string_view* componentKey);
Component* FindComponent(GameObject& object, std::string_view key);
std::string WriteReference(const Object& target, Archive& a);
std::shared_ptr<Asset> LoadAssetReference(std::string_view path, Archive& a);
} // namespace detail

template <class T>
struct FieldCodec<Ref<T>> {
    static void Read(const Json& j, Ref<T>& v, Archive& a) {
        if (j.is_null()) {
            v.Reset();
            return;
        }
        if (!j.is_string()) throw FieldError("expected a reference (an object path) or null");
        std::string_view key;
        GameObject& object = detail::ResolveObject(j.get_ref<const std::string&>(), a, &key);
        if constexpr (std::is_same_v<T, GameObject>) {
            v = &object;
        } else if constexpr (std::is_same_v<T, Transform>) {
            v = &object.GetTransform();
        } else {
            T* found = nullptr;
            if (!key.empty()) found = dynamic_cast<T*>(detail::FindComponent(object, key));
            else found = object.GetComponent<T>();
            if (!found) throw FieldError("'" + j.get<std::string>() + "' has no component of the wanted type");
            v = found;
        }
    }
    static void Write(Json& j, const Ref<T>& v, Archive& a) {
        T* target = v.Get();
        if (!target) {
            j = nullptr;
            return;
        }
        j = detail::WriteReference(*detail::ObjectOf(target), a);
    }
};

template <class T>
struct FieldCodec<std::shared_ptr<T>, std::enable_if_t<std::is_base_of_v<Asset, T>>> {
    static void Read(const Json& j, std::shared_ptr<T>& v, Archive& a) {
        if (j.is_null()) {
            v.reset();
            return;
        }
        if (!j.is_string()) throw FieldError("expected a content path or null");
        auto asset = detail::LoadAssetReference(j.get_ref<const std::string&>(), a);
        auto typed = std::dynamic_pointer_cast<T>(asset);
        if (!typed) throw FieldError("'" + j.get<std::string>() + "' is not an asset of the wanted type");
        v = std::move(typed);
    }
    static void Write(Json& j, const std::shared_ptr<T>& v, Archive&);
};

} // namespace engine

#include "engine/core/Assets.h"

template <class T>
void engine::FieldCodec<std::shared_ptr<T>, std::enable_if_t<std::is_base_of_v<engine::Asset, T>>>::Write(
    Json& j, const std::shared_ptr<T>& v, Archive&) {
    if (!v) j = nullptr;
    else j = v->Path();
}
