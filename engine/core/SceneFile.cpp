/*
 * Turns JSON into live objects for scene files, templates and copies of existing objects. Each of
 * these uses a Builder: Build creates objects and components and notes their field data, and
 * ApplyFields loads that data once the objects it may refer to exist. A scene batch around both
 * steps holds activation back until the end. A copy takes the same road, with DescribeTree saving
 * the original to JSON and a CloneResolver turning its references towards the new tree. Faults in
 * the content are logged and counted, and loading goes on with the rest.
 */
#include "engine/core/SceneFile.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

namespace engine {
namespace {

constexpr int kMaxTemplateDepth = 16;
// Deeper hierarchies are refused; every walk over the tree (transforms, tear-down) recurses.
constexpr int kMaxObjectDepth = 128;
constexpr int kLayerCount = 32;

// Names of the objects of one file (or one template copy), by their path in that file.
class FileResolver final : public ReferenceResolver {
public:
    explicit FileResolver(World& world) : world_(world) {}
    // emplace keeps the first entry, so when two siblings share a name, references reach the one
    // built earlier.
    void Add(const std::string& path, GameObject& object) { paths_.emplace(path, &object); }
    GameObject* FindObject(std::string_view path) override {
        auto it = paths_.find(std::string(path));
        // The Ref reads as empty once its object is destroyed, so the result is null then as well
        // as for an unknown path.
        return it == paths_.end() ? nullptr : it->second.Get();
    }
    std::string PathOf(const GameObject& object) override { return object.Path(); }
    AssetDatabase* Assets() override { return &world_.Assets(); }

private:
    World& world_;
    std::map<std::string, Ref<GameObject>> paths_;
};

// Index paths inside a copied tree ("." is the root, "./0/2" its first child's third
// child) and "@id" for anything outside it.
class CloneResolver final : public ReferenceResolver {
public:
    CloneResolver(World& world, const GameObject& root) : world_(world), root_(root) {}
    void SetTargetRoot(GameObject& root) { target_ = &root; }

    std::string PathOf(const GameObject& object) override {
        std::vector<int> siblingIndices; // from the object up to the root
        for (const Transform* t = &object.GetTransform(); t; t = t->Parent()) {
            if (t == &root_.GetTransform()) {
                std::string path = ".";
                // The walk goes upwards, so the third child of the first child gathers 2, then 0;
                // reading backwards gives "./0/2".
                for (auto it = siblingIndices.rbegin(); it != siblingIndices.rend(); ++it) path.append("/").append(std::to_string(*it));
                return path;
            }
            siblingIndices.push_back(t->GetSiblingIndex());
        }
        // The walk passed the top without meeting the root, so the object lies outside the copied
        // tree. Its instance id makes the copy refer to that same object.
        return std::string("@").append(std::to_string(object.GetInstanceID()));
    }
    // Uses the position in the component list, so two components of one type on the same object
    // get different keys.
    std::string ComponentKey(const Component& component) override {
        const auto& list = component.GetGameObject().Components();
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i].get() == &component) return std::to_string(i);
        return component.TypeName();
    }
    GameObject* FindObject(std::string_view path) override {
        if (!path.empty() && path.front() == '@') {
            int id = 0;
            std::from_chars(path.data() + 1, path.data() + path.size(), id);
            // Components share the id table with game objects; the cast gives null for an id that
            // belongs to a component.
            return dynamic_cast<GameObject*>(world_.GetScene().FindByInstanceId(id));
        }
        if (path.empty() || path.front() != '.' || !target_) return nullptr;
        path.remove_prefix(1);
        Transform* t = &target_->GetTransform();
        // For "./0/2" the loop starts with "/0/2": it drops the slash, reads 0 and steps to the
        // first child, then does the same with "/2" and ends at that child's third child. For "."
        // it does not run, and the root itself is returned.
        while (!path.empty()) {
            path.remove_prefix(1); // '/'
            std::size_t index = 0;
            const auto [end, ec] = std::from_chars(path.data(), path.data() + path.size(), index);
            if (ec != std::errc() || index >= t->ChildCount()) return nullptr;
            t = t->GetChild(index);
            path.remove_prefix(static_cast<std::size_t>(end - path.data()));
        }
        return &t->GetGameObject();
    }
    AssetDatabase* Assets() override { return &world_.Assets(); }

private:
    World& world_;
    const GameObject& root_;
    // The copy, looked up while fields load, whereas root_ is the original, used while saving. As
    // long as this is null, paths that begin with "." resolve to null.
    GameObject* target_ = nullptr;
};

// Builds objects from JSON in two passes: create everything, then set fields (so
// references may point forward), then wake everything up (Awake/OnEnable) in order.
class Builder {
public:
    Builder(World& world, std::string file) : world_(world), file_(std::move(file)) {}

    // Creates one object with its components and children, and returns null when the entry is
    // refused. names, if given, records each path so that references can find it. refs is kept by
    // address for ApplyFields and must live until then. depth counts templates inside templates,
    // while nesting_ counts object levels, straight through template borders.
    GameObject* Build(const Json& object, Transform* parent, ReferenceResolver& refs, FileResolver* names,
                      const std::string& namePrefix, int depth) {
        if (!object.is_object()) {
            Error(namePrefix, "", "an object entry must be a JSON object");
            return nullptr;
        }
        // A root is checked at nesting 0, so 128 levels are built and the 129th is refused.
        if (nesting_ >= kMaxObjectDepth) {
            Error(namePrefix, "children", "objects nest deeper than " + std::to_string(kMaxObjectDepth) + " levels");
            return nullptr;
        }
        // Lowers the count when Build returns by whichever way, an exception included, so siblings
        // start from the same level.
        const NestingLevel level(nesting_);
        const std::string name = ReadName(object, namePrefix);
        const std::string path = namePrefix.empty() ? name : namePrefix + "/" + name;

        GameObject* result = nullptr;
        if (object.contains("template")) {
            result = BuildFromTemplate(object, parent, path, depth);
            if (!result) return nullptr;
            // The template recorded its objects under paths of its own. Here they are entered
            // again under this file's paths: a template with a child Wheel, placed as Car, can be
            // reached as Car and Car/Wheel.
            if (names) RegisterSubtree(*names, *result, path);
            // The name in the placing entry wins; if that is missing, the template's name stays.
            if (!name.empty()) result->SetName(name);
        } else {
            result = &world_.GetScene().CreateObject(name, parent);
            if (names) names->Add(path, *result);
        }
        // Runs after the template's own content is in place, so keys given in the placing entry
        // override those of the template.
        ApplyObjectKeys(object, *result, path);
        AddComponents(object, *result, refs, path);
        if (const auto it = object.find("children"); it != object.end()) {
            if (!it->is_array()) Error(path, "children", "expected an array");
            else
                for (const Json& child : *it) Build(child, &result->GetTransform(), refs, names, path, depth);
        }
        return result;
    }

    // The object's "name"; an error when it is missing or not a text.
    std::string ReadName(const Json& object, const std::string& namePrefix) {
        const auto it = object.find("name");
        if (it != object.end() && it->is_string() && !it->get_ref<const std::string&>().empty()) return it->get<std::string>();
        // An empty text is reported like a missing name, and any other JSON kind by its type.
        // Either way the caller goes on with an empty name, so the object is still built.
        if (it == object.end() || it->is_string()) Error(namePrefix, "", "object without a \"name\"");
        else Error(namePrefix, "name", "expected a text, not " + std::string(it->type_name()));
        return {};
    }

    // Builds a template with a resolver of its own, so its references are looked up among the
    // paths of its own tree and not those of the placing file. file_ is switched meanwhile, so
    // faults are logged under the template's path.
    GameObject* BuildTemplate(const Template& prefab, Transform* parent, int depth) {
        // The outermost template has depth 0, so depths 0 to 16 are built and depth 17 is refused.
        if (depth > kMaxTemplateDepth) {
            Error(prefab.Path(), "", "templates nest too deep");
            return nullptr;
        }
        templatesInProgress_.push_back(&prefab);
        // Owned by the builder rather than by this call, because the noted fields point to the
        // resolver until ApplyFields has run.
        resolvers_.push_back(std::make_unique<FileResolver>(world_));
        FileResolver& names = *resolvers_.back();
        const std::string savedFile = file_;
        file_ = prefab.Path();
        GameObject* root = Build(prefab.Object(), parent, names, &names, "", depth + 1);
        file_ = savedFile;
        templatesInProgress_.pop_back();
        return root;
    }

    void SetFile(std::string file) { file_ = std::move(file); }

    // Loads the noted fields in the order they were noted. For a template copy, the template's own
    // fields come before the patch from the placing entry, so the patch is loaded last. Nothing
    // may look up references before all objects are built, hence the separate step.
    void ApplyFields() {
        for (auto& p : pending_) {
            Component* c = p.component.Get();
            // The component may have been destroyed since it was noted.
            if (!c) continue;
            std::vector<std::string> problems;
            // The archive takes a Json it could change, while p.fields points into the file's or
            // template's own tree; the copy keeps that tree as it was read.
            Json fields = *p.fields;
            Archive archive(Archive::Mode::Load, fields, p.refs, &problems);
            try {
                c->Fields(archive);
            } catch (const std::exception& e) {
                // A component's own field code (reading its JSON by hand) stops at its first fault.
                problems.push_back(e.what());
            }
            // file_ may name another file by now, so the one noted with the entry is used.
            for (const auto& problem : problems) Error(p.objectPath, p.type, problem, p.file);
        }
        pending_.clear();
    }

    int Errors() const { return errors_; }

private:
    // One component's field data, noted during Build. fields and refs are borrowed: both the JSON
    // tree and the resolver must stay in place until ApplyFields has run. The three texts serve
    // error messages.
    struct PendingFields {
        Ref<Component> component;
        const Json* fields;
        ReferenceResolver* refs;
        std::string objectPath;
        std::string type;
        std::string file;
    };

    GameObject* BuildFromTemplate(const Json& object, Transform* parent, const std::string& path, int depth) {
        const Json& ref = object["template"];
        if (!ref.is_string()) {
            Error(path, "template", "expected a content path");
            return nullptr;
        }
        auto prefab = world_.Assets().LoadTemplate(ref.get<std::string>());
        if (!prefab) {
            Error(path, "template", "cannot load template '" + ref.get<std::string>() + "'");
            return nullptr;
        }
        // The list holds just the templates still being built, so a template may be placed many
        // times side by side but not within itself. The match is by address; a loop it does not
        // catch ends at kMaxTemplateDepth.
        if (std::find(templatesInProgress_.begin(), templatesInProgress_.end(), prefab.get()) != templatesInProgress_.end()) {
            Error(path, "template", "'" + prefab->Path() + "' contains itself");
            return nullptr;
        }
        // Keeps the template alive with the builder, as noted fields point into its JSON.
        prefabs_.push_back(prefab);
        return BuildTemplate(*prefab, parent, depth);
    }

    static void RegisterSubtree(FileResolver& names, GameObject& root, const std::string& path) {
        names.Add(path, root);
        for (Transform* child : root.GetTransform().Children())
            RegisterSubtree(names, child->GetGameObject(), path + "/" + child->GetGameObject().Name());
    }

    // An absent key leaves the target as it is, so a template copy keeps the template's value for
    // it.
    void ApplyObjectKeys(const Json& object, GameObject& target, const std::string& path) {
        Transform& t = target.GetTransform();
        ReadKey<Vec3>(object, "position", path, [&](const Vec3& p) { t.SetLocalPosition(p); });
        ReadKey<Quat>(object, "rotation", path, [&](const Quat& q) { t.SetLocalRotation(q); });
        ReadKey<Vec3>(object, "scale", path, [&](const Vec3& s) { t.SetLocalScale(s); });
        ReadKey<int>(object, "layer", path, [&](int layer) {
            if (layer >= 0 && layer < kLayerCount) target.SetLayer(layer);
            else Error(path, "layer", fmt::format("{} is outside the layers 0 to {}", layer, kLayerCount - 1));
        });
        ReadKey<bool>(object, "active", path, [&](bool active) { target.SetActive(active); });
    }

    // Reads one key of an object or component entry with its field codec and hands it on;
    // a bad value is an error naming the key.
    template <class T, class Use>
    void ReadKey(const Json& entry, const std::string& key, const std::string& path, Use use, const std::string& where = {}) {
        const auto it = entry.find(key);
        if (it == entry.end()) return;
        try {
            T value{};
            Archive archive(Archive::Mode::Load, const_cast<Json&>(*it), nullptr);
            FieldCodec<T>::Read(*it, value, archive);
            // Reached only when Read did not throw, so a value that cannot be read leaves the
            // target unchanged.
            use(value);
        } catch (const std::exception& e) {
            Error(path, where.empty() ? key : where + "." + key, e.what());
        }
    }

    void AddComponents(const Json& object, GameObject& target, ReferenceResolver& refs, const std::string& path) {
        const auto it = object.find("components");
        if (it == object.end()) return;
        if (!it->is_array()) {
            Error(path, "components", "expected an array");
            return;
        }
        // Takes entries in order: if a template has two components of one type and the placing
        // entry lists three, the first two patch those and the third creates a new one.
        std::set<const Component*> used; // each existing component is patched by one entry at most
        for (std::size_t index = 0; index < it->size(); ++index) {
            const Json& entry = (*it)[index];
            const std::string where = "components" + IndexLabel(index);
            if (!entry.is_object()) {
                Error(path, where, "expected an object");
                // A bad entry is skipped on its own; the ones after it are still handled.
                continue;
            }
            const auto typeKey = entry.find("type");
            if (typeKey == entry.end() || !typeKey->is_string()) {
                Error(path, where + ".type", "expected a component type name");
                continue;
            }
            const std::string type = typeKey->get<std::string>();
            Component* component = nullptr;
            // On a template copy, an entry of a type the copy already has patches that one.
            for (const auto& existing : target.Components())
                if (existing->TypeName() == type && !used.count(existing.get())) {
                    component = existing.get();
                    break;
                }
            if (!component) {
                auto created = TypeRegistry::Global().CreateComponent(type);
                if (!created) {
                    Error(path, type, "unknown component type '" + type + "'");
                    continue;
                }
                component = &target.AttachComponent(std::move(created));
            }
            // A component just created counts as used too; otherwise a second entry of its type
            // would patch it instead of adding another.
            used.insert(component);
            ReadKey<bool>(entry, "enabled", path, [&](bool enabled) { component->SetEnabled(enabled); }, where);
            if (const auto f = entry.find("fields"); f != entry.end()) {
                // Stores the address of the fields inside the source JSON, not a copy, so that
                // tree must not be changed or moved before ApplyFields.
                if (f->is_object()) pending_.push_back({Ref<Component>(component), &*f, &refs, path, type, file_});
                else Error(path, where + ".fields", "expected an object");
            }
        }
    }

    // Logs one fault and counts it for the load result. Without a file argument the fault is put
    // down to the file being built now, which fits Build but not ApplyFields.
    void Error(const std::string& objectPath, const std::string& where, const std::string& message, const std::string& file = {}) {
        ++errors_;
        const std::string& f = file.empty() ? file_ : file;
        if (where.empty()) Log::Error("{}: object '{}': {}", f, objectPath, message);
        else Log::Error("{}: object '{}': {}: {}", f, objectPath, where, message);
    }

    // Counts one level of object nesting while alive.
    class NestingLevel {
    public:
        explicit NestingLevel(int& nesting) : nesting_(nesting) { ++nesting_; }
        ~NestingLevel() { --nesting_; }
        NestingLevel(const NestingLevel&) = delete;
        NestingLevel& operator=(const NestingLevel&) = delete;

    private:
        int& nesting_;
    };

    World& world_;
    std::string file_;
    int errors_ = 0;
    int nesting_ = 0;
    std::vector<const Template*> templatesInProgress_;
    std::vector<PendingFields> pending_;
    std::vector<std::unique_ptr<FileResolver>> resolvers_;
    std::vector<std::shared_ptr<Template>> prefabs_;
};

// Children already waiting for destruction are left out, each with its whole subtree; the object
// passed in is described whatever its state.
Json DescribeTree(const GameObject& object, ReferenceResolver& refs) {
    Json j = DescribeComponents(object, refs);
    Json children = Json::array();
    for (const Transform* child : object.GetTransform().Children())
        if (!child->GetGameObject().IsDestroyPending()) children.push_back(DescribeTree(child->GetGameObject(), refs));
    if (!children.empty()) j["children"] = std::move(children);
    return j;
}

// Runs `build` inside a scene batch. The loader checks every value it reads; should an
// exception get through anyway, it is logged and the objects built so far still wake up.
template <class Build>
bool BuildBatch(World& world, std::string_view fileName, Build build) {
    Scene& scene = world.GetScene();
    bool finished = true;
    scene.BeginBatch();
    try {
        build();
    } catch (const std::exception& e) {
        Log::Error("{}: loading stopped by an unexpected error: {}", std::string(fileName), e.what());
        finished = false;
    }
    // Reached after a caught exception too. Without it the batch depth would stay raised, and no
    // later batch would wake its components.
    scene.EndBatch();
    return finished;
}

// rotation is read whenever position is given, so pass both or neither. The parent is set first,
// so that the pose applies to the object in its final place.
void PlaceRoot(GameObject& root, Transform* parent, const Vec3* position, const Quat* rotation) {
    Transform& t = root.GetTransform();
    if (parent) t.SetParent(parent, false);
    if (position) t.SetPositionAndRotation(*position, *rotation);
}

} // namespace

GameObject* SceneResolver::FindObject(std::string_view path) { return world_.GetScene().Find(path); }
AssetDatabase* SceneResolver::Assets() { return &world_.Assets(); }

// Writes one object, without its children, under the keys that Build reads, so the result can be
// fed back to a Builder.
Json DescribeComponents(const GameObject& object, ReferenceResolver& refs) {
    const Transform& t = object.GetTransform();
    Json j;
    j["name"] = object.Name();
    j["active"] = object.ActiveSelf();
    j["layer"] = object.Layer();
    const Vec3 p = t.LocalPosition(), s = t.LocalScale();
    const Quat r = t.LocalRotation();
    j["position"] = {p.x, p.y, p.z};
    // The order is x, y, z, w, although the Quat constructor takes w first.
    j["rotation"] = {r.x, r.y, r.z, r.w};
    j["scale"] = {s.x, s.y, s.z};
    Json components = Json::array();
    for (const auto& c : object.Components()) {
        if (c->IsDestroyPending()) continue;
        Json fields = Json::object();
        Archive archive(Archive::Mode::Save, fields, &refs);
        // The same Fields method serves saving and loading; in Save mode it fills the fields
        // object, with refs supplying the text for references.
        c->Fields(archive);
        components.push_back({{"type", c->TypeName()}, {"enabled", c->Enabled()}, {"fields", std::move(fields)}});
    }
    j["components"] = std::move(components);
    return j;
}

namespace {

bool HasSceneShape(const Json& scene) { return scene.is_object() && scene.contains("objects") && scene["objects"].is_array(); }

constexpr int kMaxBaseSceneDepth = 8;

// The files of a scene and of its chain of bases, the deepest base first. A base that cannot
// be read or has no scene shape is reported and left out; the scene itself still loads.
struct SceneLayer {
    std::string file;
    std::shared_ptr<const Json> json;
};

// Follows "base" from file to file until one has none or a fault ends the chain, then turns the
// list round. For scene S on base B on base A, it gathers S, B, A and returns A, B, S, so the
// objects of A are built first.
std::vector<SceneLayer> SceneLayers(World& world, const Json& scene, std::string_view fileName, int& errors) {
    // The caller owns the scene, so its pointer gets a deleter that does nothing; the bases read
    // below are owned by their layers.
    std::vector<SceneLayer> layers{{std::string(fileName), std::shared_ptr<const Json>(&scene, [](const Json*) {})}};
    while (layers.back().json->contains("base")) {
        const Json& base = (*layers.back().json)["base"];
        // Refers to an element of layers, so it holds only up to the push_back below, which may
        // move the elements.
        const std::string& from = layers.back().file;
        const auto fail = [&](const std::string& message) {
            Log::Error("{}: base: {}", from, message);
            ++errors;
        };
        if (!base.is_string()) {
            fail("expected the content path of a scene file");
            break;
        }
        const std::string path = base.get<std::string>();
        const bool repeated = std::any_of(layers.begin(), layers.end(), [&](const SceneLayer& l) { return l.file == path; });
        // layers counts the scene itself, so eight bases fit: with nine entries in the list, a
        // further base is refused. The check for repeats compares path texts and ends a chain that
        // leads back to itself.
        if (repeated || layers.size() > kMaxBaseSceneDepth) {
            fail("'" + path + (repeated ? "' is already part of this scene" : "': bases nest too deep"));
            break;
        }
        std::unique_ptr<Json> json = world.Assets().ReadJson(path);
        if (!json || !HasSceneShape(*json)) {
            fail(json ? "'" + path + "' needs an \"objects\" array" : "cannot load '" + path + "'");
            break;
        }
        layers.push_back({path, std::shared_ptr<const Json>(std::move(json))});
    }
    std::reverse(layers.begin(), layers.end());
    return layers;
}

} // namespace

// Builds all layers in one batch, so no component wakes before the fields of every layer are
// loaded. loaded says only that the file had the shape of a scene; faults in single entries show
// up in errors.
SceneLoadResult LoadSceneJson(World& world, const Json& scene, std::string_view fileName) {
    SceneLoadResult result;
    if (!HasSceneShape(scene)) {
        Log::Error("{}: a scene file needs an \"objects\" array", std::string(fileName));
        result.errors = 1;
        return result;
    }
    result.loaded = true;
    int baseErrors = 0;
    // Holds the JSON of the bases, into which the builder's noted fields point, and so must
    // outlive ApplyFields.
    const std::vector<SceneLayer> layers = SceneLayers(world, scene, fileName, baseErrors);
    Builder builder(world, std::string(fileName));
    // One set of names for every layer: the scene's references reach the objects of its bases.
    FileResolver names(world);
    result.stoppedByFault = !BuildBatch(world, fileName, [&] {
        for (const SceneLayer& layer : layers) {
            builder.SetFile(layer.file);
            for (const Json& object : (*layer.json)["objects"]) builder.Build(object, nullptr, names, &names, "", 0);
        }
        // Comes after the last layer, so a field in a base may also name an object that a later
        // layer adds.
        builder.ApplyFields();
    });
    result.errors = baseErrors + builder.Errors() + (result.stoppedByFault ? 1 : 0);
    return result;
}

SceneLoadResult LoadContentText(World& world, std::string_view text, std::string_view fileName) {
    // With exceptions turned off, malformed text comes back as a discarded value.
    const Json content = Json::parse(text, nullptr, false);
    if (content.is_discarded()) {
        Log::Error("{}: not valid JSON", std::string(fileName));
        return SceneLoadResult{false, 1};
    }
    // Text without a "type" key is treated as a scene; if it is not one either, LoadSceneJson
    // reports that.
    if (!content.is_object() || content.find("type") == content.end()) return LoadSceneJson(world, content, fileName);
    const auto object = content.find("object");
    if (content["type"] != "Template" || object == content.end() || !object->is_object()) {
        Log::Error("{}: a template file needs \"type\": \"Template\" and an \"object\"", std::string(fileName));
        return SceneLoadResult{false, 1};
    }
    // Declared outside the batch because the noted fields point into its JSON until ApplyFields
    // has run.
    Template prefab(*object);
    prefab.SetPath(std::string(fileName));
    SceneLoadResult result;
    result.loaded = true;
    Builder builder(world, std::string(fileName));
    result.stoppedByFault = !BuildBatch(world, fileName, [&] {
        builder.BuildTemplate(prefab, nullptr, 0);
        builder.ApplyFields();
    });
    result.errors = builder.Errors() + (result.stoppedByFault ? 1 : 0);
    return result;
}

SceneLoadResult LoadScene(World& world, std::string_view contentPath) {
    auto json = world.Assets().ReadJson(contentPath);
    // Counts as one error, with nothing added to the world.
    if (!json) return SceneLoadResult{false, 1};
    return LoadSceneJson(world, *json, contentPath);
}

GameObject& Scene::Instantiate(const GameObject& original, Transform* parent) {
    CloneResolver refs(*world_, original);
    // Must stay unchanged until ApplyFields, as the noted fields point into it. It is complete
    // before the first new object is made, so a parent inside the original does not make the copy
    // contain itself.
    const Json description = DescribeTree(original, refs);
    Builder builder(*world_, "copy of '" + original.Name() + "'");
    BeginBatch();
    // Build under no parent and move afterwards, so the copy keeps the original's local pose.
    GameObject* root = builder.Build(description, nullptr, refs, nullptr, "", 0);
    // Needed before ApplyFields, the step that looks references up; otherwise those inside the
    // tree would come out null.
    refs.SetTargetRoot(*root);
    // Name and parent are set within the batch, so components find both in place when they wake.
    root->SetName(original.Name() + "(Clone)");
    if (parent) root->GetTransform().SetParent(parent, false);
    builder.ApplyFields();
    EndBatch();
    return *root;
}

GameObject& Scene::Instantiate(const GameObject& original, Transform* parent, const Vec3& position, const Quat& rotation) {
    GameObject& copy = Instantiate(original, parent);
    // The inner call has closed its batch by now, so unless an outer batch is open, active
    // components wake before this pose is set.
    copy.GetTransform().SetPositionAndRotation(position, rotation);
    return copy;
}

GameObject* Scene::Instantiate(const Template& prefab, Transform* parent) {
    Builder builder(*world_, prefab.Path());
    BeginBatch();
    GameObject* root = builder.BuildTemplate(prefab, nullptr, 0);
    if (root) {
        root->SetName(prefab.Name() + "(Clone)");
        PlaceRoot(*root, parent, nullptr, nullptr);
        builder.ApplyFields();
    }
    // Stands outside the check on root, so a refused template closes its batch as well.
    EndBatch();
    return root;
}

GameObject* Scene::Instantiate(const Template& prefab, Transform* parent, const Vec3& position, const Quat& rotation) {
    GameObject* root = Instantiate(prefab, parent);
    // A refused template gives null, which is passed on to the caller.
    if (root) root->GetTransform().SetPositionAndRotation(position, rotation);
    return root;
}

} // namespace engine
