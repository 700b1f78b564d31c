#include "engine/core/StateDump.h"

#include "engine/core/SceneFile.h"
#include "engine/core/World.h"

namespace engine {

nlohmann::json DumpState(World& world) {
    SceneResolver refs(world);
    Json objects = Json::array();
    world.GetScene().ForEachObject([&](GameObject& o) {
        const Vec3 p = o.GetTransform().Position();
        Json components = Json::array();
        for (const auto& c : o.Components()) {
            Json fields = Json::object();
            Archive archive(Archive::Mode::Save, fields, &refs);
            c->Fields(archive);
            components.push_back({{"type", c->TypeName()}, {"fields", std::move(fields)}});
        }
        objects.push_back({{"path", o.Path()},
                           {"name", o.Name()},
                           {"activeSelf", o.ActiveSelf()},
                           {"activeInHierarchy", o.ActiveInHierarchy()},
                           {"position", {p.x, p.y, p.z}},
                           {"components", std::move(components)}});
    });
    return Json{{"objects", std::move(objects)}};
}

} // namespace engine
