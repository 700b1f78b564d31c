/*
 * Holds the parts of field loading and saving that need no template. The codecs in the header call
 * in here: reading splits a reference string into an object path and a component key and looks
 * both up, while writing builds the same kind of string through the archive's resolver. Bad input
 * throws FieldError, which Archive::Load catches and turns into a report under the field's full
 * name, so one bad value does not stop the rest from loading.
 */
#include "engine/core/Fields.h"

#include <charconv>
#include <cmath>

namespace engine {

std::string IndexLabel(std::size_t index) {
    std::string label = "[";
    label.append(std::to_string(index)).append("]");
    return label;
}

// Nested archives carry the outer names in prefix_, so field "speed" in the third item of "levels"
// is reported as "levels.[2].speed".
void Archive::ReportError(std::string_view field, std::string_view message) const {
    const std::string name = prefix_.empty() ? std::string(field) : prefix_ + "." + std::string(field);
    if (errors_) errors_->push_back("field '" + name + "': " + std::string(message));
    else Log::Error("field '{}': {}", name, message);
}

void FieldCodec<Quat>::Read(const Json& j, Quat& q, Archive&) {
    if (j.is_array() && j.size() == 3) {
        Vec3 euler;
        detail::ReadFloats<3>(j, &euler[0]);
        q = math::FromEuler(euler);
    } else if (j.is_array() && j.size() == 4) {
        float v[4];
        detail::ReadFloats<4>(j, v);
        // The constructor takes w first, while the JSON order is x, y, z, w.
        const Quat raw(v[3], v[0], v[1], v[2]);
        const float length = glm::length(raw);
        // The negated comparison also refuses NaN, for which every comparison is false. Other
        // lengths are scaled to 1: [0, 0, 0, 2] becomes [0, 0, 0, 1].
        if (!(length > 1e-6f) || !std::isfinite(length)) throw FieldError("a quaternion [x, y, z, w] of zero or unusable length");
        q = raw / length;
    } else {
        throw FieldError("expected Euler angles [x, y, z] in degrees or a quaternion [x, y, z, w]");
    }
}

void FieldCodec<Quat>::Write(Json& j, const Quat& q, Archive&) { j = Json::array({q.x, q.y, q.z, q.w}); }

namespace detail {

GameObject& ResolveObject(std::string_view ref, Archive& a, std::string_view* componentKey) {
    std::string_view path = ref;
    *componentKey = {};
    // "Root/Door#2" splits into path "Root/Door" and key "2". The key is a view into `ref`, so the
    // caller's string must outlive it.
    if (const auto hash = ref.find('#'); hash != std::string_view::npos) {
        path = ref.substr(0, hash);
        *componentKey = ref.substr(hash + 1);
    }
    GameObject* object = a.Refs() ? a.Refs()->FindObject(path) : nullptr;
    if (!object) throw FieldError("no object '" + std::string(path) + "'");
    return *object;
}

Component* FindComponent(GameObject& object, std::string_view key) {
    const auto& components = object.Components();
    std::size_t index = 0;
    const auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), index);
    // A key counts as an index only when all of it was parsed: "2" is an index, "2D" a type name.
    // An index past the end gives null and is not retried as a name.
    if (ec == std::errc() && end == key.data() + key.size()) return index < components.size() ? components[index].get() : nullptr;
    for (const auto& c : components)
        if (c->TypeName() == key) return c.get();
    return nullptr;
}

std::string WriteReference(const Object& target, Archive& a) {
    if (!a.Refs()) return {};
    if (const auto* object = dynamic_cast<const GameObject*>(&target)) return a.Refs()->PathOf(*object);
    if (const auto* component = dynamic_cast<const Component*>(&target))
        return a.Refs()->PathOf(component->GetGameObject()) + "#" + a.Refs()->ComponentKey(*component);
    return {};
}

std::shared_ptr<Asset> LoadAssetReference(std::string_view path, Archive& a) {
    AssetDatabase* db = a.Refs() ? a.Refs()->Assets() : nullptr;
    if (!db) throw FieldError("no content folder to load '" + std::string(path) + "' from");
    auto asset = db->LoadAny(path);
    if (!asset) throw FieldError("cannot load '" + std::string(path) + "'");
    return asset;
}

} // namespace detail
} // namespace engine
