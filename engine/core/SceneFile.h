#pragma once
// Scenes and templates in JSON.
//
// A scene file: {"objects": [<object>, ...]}, optionally with "base": "scenes/Main.json":
// the base scene's objects (and its own base's, first) are built before the file's own, and
// the file's references may point into them. An object:
//   {
//     "name": "Truck",                      // required
//     "active": true, "layer": 0,           // optional
//     "position": [x, y, z],                // local, optional
//     "rotation": [x, y, z] (Euler degrees) or [x, y, z, w],
//     "scale": [x, y, z],
//     "template": "templates/Truck.json",   // optional: start from a copy of this template;
//                                           // the keys above then override its root, its
//                                           // components' fields are patched by type below,
//                                           // and "children" are added to its own
//     "components": [{"type": "Rigidbody", "enabled": true, "fields": {...}}, ...],
//     "children": [<object>, ...]
//   }
// References inside "fields" are paths of object names from the file's top level
// ("Yard/Zones/Zone1"), optionally "#TypeName" (see Fields.h). Content paths stay inside
// the content folder. Errors name the file, the object and the field; a broken field keeps
// its default and loading goes on. "layer" is 0..31; objects nest at most 128 deep and a
// template may not contain itself.
#include <string>
#include <string_view>

#include "engine/core/Fields.h"

namespace engine {

class World;

struct SceneLoadResult {
    bool loaded = false;          // the file was read and has the scene shape
    int errors = 0;               // problems reported (each logged)
    bool stoppedByFault = false;  // an unexpected exception cut loading short: a loader bug
};

// Loads every object of a scene file of the world's content folder into its scene.
SceneLoadResult LoadScene(World& world, std::string_view contentPath);
// Same, from JSON already in memory; `fileName` only names it in messages.
SceneLoadResult LoadSceneJson(World& world, const Json& scene, std::string_view fileName);
// The text of a scene file, or of a template file (its object is added at the root of the
// scene). Never throws: bad JSON and bad content are logged and counted.
SceneLoadResult LoadContentText(World& world, std::string_view text, std::string_view fileName);

// Resolves references against the scene as it is: full paths from the roots.
class SceneResolver final : public ReferenceResolver {
public:
    explicit SceneResolver(World& world) : world_(world) {}
    GameObject* FindObject(std::string_view path) override;
    std::string PathOf(const GameObject& object) override { return object.Path(); }
    AssetDatabase* Assets() override;

private:
    World& world_;
};

// Writes one object's own data (pose, flags and component fields, not its children) as JSON.
Json DescribeComponents(const GameObject& object, ReferenceResolver& refs);

} // namespace engine
