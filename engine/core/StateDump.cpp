/*
 * Walks the scene and builds one ordered JSON entry per object. Each component writes its own
 * fields through a saving archive, using the same Fields call whatever its type.
 */
#include "engine/core/StateDump.h"

#include "engine/core/SceneFile.h"
#include "engine/core/World.h"

namespace engine {

nlohmann::ordered_json DumpState(World& world) {
    using Ordered = nlohmann::ordered_json;
    SceneResolver refs(world);
    Ordered objects = Ordered::array();
    world.GetScene().ForEachObject([&](GameObject& o) {
        const Vec3 p = o.GetTransform().Position();
        Ordered components = Ordered::array();
        for (const auto& c : o.Components()) {
            Json fields = Json::object();
            // References are turned into text through refs, the resolver over this same world.
            Archive archive(Archive::Mode::Save, fields, &refs);
            c->Fields(archive);
            Ordered entry;
            entry["type"] = c->TypeName();
            // The archive fills a Json while the entry is an ordered_json, so the fields cross
            // between the two types as text.
            entry["fields"] = Ordered::parse(fields.dump());
            components.push_back(std::move(entry));
        }
        Ordered object;
        object["path"] = o.Path();
        object["name"] = o.Name();
        object["activeSelf"] = o.ActiveSelf();
        object["activeInHierarchy"] = o.ActiveInHierarchy();
        object["position"] = {p.x, p.y, p.z};
        object["components"] = std::move(components);
        objects.push_back(std::move(object));
    });
    return Ordered{{"objects", std::move(objects)}};
}

} // namespace engine
