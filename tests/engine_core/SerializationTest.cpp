/*
 * Checks that fields, references and assets pass correctly between JSON and live components. The
 * test types list their fields in a Fields method and are registered under the type names that the
 * JSON uses; LoadSceneJson then builds objects from it, and DumpState turns a world back into
 * JSON. Assets and templates are read from real files, which the fixture writes into a temporary
 * content folder set as the asset root.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/SceneFile.h"
#include "engine/core/StateDump.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Starts at 1, so a zero would match neither value. The scene JSON below gives the mood as a
// number.
enum class Mood { Calm = 1, Busy = 2 };

} // namespace

// Specializes a template of the engine namespace, so the unnamed namespace is closed before it and
// opened again after. It must come before code that would instantiate the template for Mood.
template <>
struct engine::EnumNames<Mood> {
    static constexpr std::pair<Mood, const char*> table[] = {{Mood::Calm, "Calm"}, {Mood::Busy, "Busy"}};
};

namespace {

struct Waypoint {
    Vec3 at{0.f};
    float wait = 0.f;
    // A plain value inside a vector needs no base class, just this method, to be read as a nested
    // JSON object.
    void Fields(Archive& a) {
        a("at", at);
        a("wait", wait);
    }
};

struct SpeedConfig : Asset {
    float speed = 1.f;
    void Fields(Archive& a) override { a("speed", speed); }
    // Reporting a problem here makes the loader refuse the asset, so the field that names it stays
    // null. Zero is refused as well as negative values.
    void Validate(std::vector<std::string>& problems) const override {
        if (speed <= 0.f) problems.push_back("field 'speed': must be above 0");
    }
};

// Carries one field of each kind the loader has to handle: numbers, text, an enum, references to
// an object, a transform and a component, a list of structs and a shared asset.
struct Walker : Component {
    float speed = 1.f;
    int count = 0;
    std::string label;
    Mood mood = Mood::Calm;
    Ref<GameObject> target;
    Ref<Transform> anchor;
    Ref<Walker> buddy;
    std::vector<Waypoint> route;
    std::shared_ptr<SpeedConfig> config;
    bool awokeWithFields = false;
    // Records whether loaded values were already in place when Awake ran. With the defaults all
    // three conditions are false.
    void Awake() override { awokeWithFields = speed != 1.f || count != 0 || target; }
    // The names given here are the keys in scene files and state dumps, and they also appear in
    // error messages, so renaming one breaks existing files.
    void Fields(Archive& a) override {
        a("speed", speed);
        a("count", count);
        a("label", label);
        a("mood", mood);
        a("target", target);
        a("anchor", anchor);
        a("buddy", buddy);
        a("route", route);
        a("config", config);
    }
};

class SceneFiles : public ::testing::Test {
protected:
    void SetUp() override {
        TypeRegistry::Global().RegisterComponent<Walker>("Walker");
        TypeRegistry::Global().RegisterAsset<SpeedConfig>("SpeedConfig");
        // The process id keeps test runs that overlap apart. Tests within one process share the
        // path, so the folder is emptied before use.
        root_ = fs::temp_directory_path() / ("kestrova-content-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "templates");
        world_.Assets().SetRoot(root_);
    }
    void TearDown() override { fs::remove_all(root_); }
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // loader opens it. Directories are not created here; the path must lie in the root or in
    // templates.
    void Write(const std::string& path, const Json& j) { std::ofstream(root_ / path) << j.dump(2); }

    World world_;
    fs::path root_;
};

} // namespace

TEST_F(SceneFiles, LoadsFieldsAndReferencesBeforeAwake) {
    Write("fast.json", {{"type", "SpeedConfig"}, {"fields", {{"speed", 4.5}}}});
    // A comes before B in the file yet refers to it, so references can be resolved only after both
    // objects exist, and still before Awake. A path names an object or its transform, depending on
    // the field; "#Walker" picks a component on it.
    const Json scene = Json::parse(R"({"objects": [
      {"name": "Yard", "children": [
        {"name": "A", "position": [1, 2, 3], "components": [{"type": "Walker", "fields": {
           "speed": 2.5, "count": 3, "label": "hi", "mood": 2, "target": "Yard/B", "anchor": "Yard/B",
           "buddy": "Yard/B#Walker", "route": [{"at": [1, 0, 0], "wait": 0.5}], "config": "fast.json"}}]},
        {"name": "B", "active": false, "components": [{"type": "Walker"}]}
      ]}]})");
    const auto result = LoadSceneJson(world_, scene, "test.json");
    EXPECT_TRUE(result.loaded);
    EXPECT_EQ(result.errors, 0);
    GameObject* a = world_.GetScene().Find("Yard/A");
    GameObject* b = world_.GetScene().Find("Yard/B");
    ASSERT_TRUE(a && b);
    auto* w = a->GetComponent<Walker>();
    EXPECT_TRUE(w->awokeWithFields);
    EXPECT_FLOAT_EQ(w->speed, 2.5f);
    EXPECT_EQ(w->mood, Mood::Busy);
    // B is inactive, but it can still be found by path and referred to.
    EXPECT_EQ(w->target.Get(), b);
    EXPECT_EQ(w->anchor.Get(), &b->GetTransform());
    EXPECT_EQ(w->buddy.Get(), b->GetComponent<Walker>());
    ASSERT_EQ(w->route.size(), 1u);
    EXPECT_FLOAT_EQ(w->route[0].wait, 0.5f);
    ASSERT_TRUE(w->config);
    EXPECT_FLOAT_EQ(w->config->speed, 4.5f);
    EXPECT_FALSE(b->ActiveSelf());
    // Yard has no position of its own, so A's world z equals the 3 in the file.
    EXPECT_NEAR(a->GetTransform().Position().z, 3.f, 1e-5f);
}

TEST_F(SceneFiles, ErrorsNameFileObjectAndFieldAndLoadingGoesOn) {
    // Zero has the right type but fails Validate, which tests a refused asset rather than one that
    // cannot be read.
    Write("bad.json", {{"type", "SpeedConfig"}, {"fields", {{"speed", 0}}}});
    const Json scene = Json::parse(R"({"objects": [
      {"name": "A", "components": [{"type": "Walker", "fields": {"speed": "fast", "count": 2, "target": "Nowhere",
        "config": "bad.json"}}, {"type": "NoSuchThing"}]},
      {"name": "B", "template": "../outside.json"}]})");
    // Created before the load so that it sees the messages the load writes.
    LogCapture capture;
    const auto result = LoadSceneJson(world_, scene, "yard.json");
    EXPECT_TRUE(result.loaded);
    // The scene holds five mistakes, but just a lower bound on the count is checked; the message
    // checks below cover them one by one.
    EXPECT_GE(result.errors, 4);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "yard.json: object 'A': Walker: field 'speed'"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "field 'target': no object 'Nowhere'"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "unknown component type 'NoSuchThing'"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Asset 'bad.json' (SpeedConfig): field 'speed': must be above 0"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "not inside the content folder"));
    auto* w = world_.GetScene().Find("A")->GetComponent<Walker>();
    EXPECT_FLOAT_EQ(w->speed, 1.f); // bad value keeps the default
    EXPECT_EQ(w->count, 2);         // the rest still loads
    EXPECT_FALSE(w->config);        // refused asset
}

TEST_F(SceneFiles, TemplateCopiesPointIntoThemselves) {
    // The target path starts at the template's own root, "Cart", so it has to be resolved inside
    // the copy being made and not in the scene.
    Write("templates/Cart.json", Json::parse(R"({"type": "Template", "object":
      {"name": "Cart", "components": [{"type": "Walker", "fields": {"speed": 3, "target": "Cart/Wheel"}}],
       "children": [{"name": "Wheel", "position": [0, 0.5, 0]}]}})"));
    auto prefab = world_.Assets().LoadTemplate("templates/Cart.json");
    ASSERT_TRUE(prefab);
    GameObject& parent = world_.GetScene().CreateObject("Parent");
    GameObject* one = world_.GetScene().Instantiate(*prefab, &parent.GetTransform(), {5, 0, 0}, math::Identity());
    GameObject* two = world_.GetScene().Instantiate(*prefab, &parent.GetTransform(), {9, 0, 0}, math::Identity());
    ASSERT_TRUE(one && two);
    EXPECT_EQ(one->Name(), "Cart(Clone)");
    // Both copies have a child called Wheel, and each must point at its own. Comparing object
    // pointers tells them apart where names could not.
    EXPECT_EQ(one->GetComponent<Walker>()->target.Get(), &one->GetTransform().GetChild(0)->GetGameObject());
    EXPECT_EQ(two->GetComponent<Walker>()->target.Get(), &two->GetTransform().GetChild(0)->GetGameObject());
    EXPECT_NEAR(two->GetTransform().GetChild(0)->Position().x, 9.f, 1e-5f);

    // A scene object made from the template, with a field patched.
    const Json scene = Json::parse(R"({"objects": [{"name": "Mine", "template": "templates/Cart.json",
        "position": [1, 0, 0], "components": [{"type": "Walker", "fields": {"count": 4}}]}]})");
    EXPECT_EQ(LoadSceneJson(world_, scene, "s.json").errors, 0);
    GameObject* mine = world_.GetScene().Find("Mine");
    ASSERT_TRUE(mine);
    auto* w = mine->GetComponent<Walker>();
    // The scene's Walker entry patches the one that came from the template instead of adding a
    // second: count becomes 4 and speed keeps the template's 3.
    EXPECT_EQ(mine->GetComponents<Walker>().size(), 1u);
    EXPECT_EQ(w->count, 4);
    EXPECT_FLOAT_EQ(w->speed, 3.f);
    // The root is now called "Mine", yet the template's "Cart/Wheel" still leads to the wheel in
    // this copy.
    EXPECT_EQ(w->target.Get(), world_.GetScene().Find("Mine/Wheel"));
}

TEST_F(SceneFiles, InstantiateCopiesObjectsKeepingOutsideReferences) {
    Scene& scene = world_.GetScene();
    GameObject& outside = scene.CreateObject("Outside");
    GameObject& original = scene.CreateObject("Orig");
    GameObject& child = scene.CreateObject("Child", &original.GetTransform());
    auto& w = original.AddComponent<Walker>();
    w.speed = 6.f;
    // The target and buddy lie inside the copied tree and must be redirected to their counterparts
    // in the copy. The anchor lies outside it and must stay as it is.
    w.target = &child;
    w.anchor = &outside.GetTransform();
    w.buddy = &child.AddComponent<Walker>();
    GameObject& copy = scene.Instantiate(original, nullptr, {0, 0, 10}, math::Identity());
    auto* cw = copy.GetComponent<Walker>();
    EXPECT_EQ(copy.Name(), "Orig(Clone)");
    EXPECT_FLOAT_EQ(cw->speed, 6.f);
    EXPECT_EQ(cw->target.Get(), &copy.GetTransform().GetChild(0)->GetGameObject());
    EXPECT_EQ(cw->buddy.Get(), copy.GetTransform().GetChild(0)->GetGameObject().GetComponent<Walker>());
    EXPECT_EQ(cw->anchor.Get(), &outside.GetTransform());
}

TEST_F(SceneFiles, StateDumpListsObjectsInHierarchyOrder) {
    const Json scene = Json::parse(R"({"objects": [
      {"name": "R", "children": [{"name": "X", "position": [0, 1, 0], "components": [{"type": "Walker", "fields": {"count": 9, "target": "R"}}]}]},
      {"name": "S", "active": false}]})");
    LoadSceneJson(world_, scene, "s.json");
    const Json dump = DumpState(world_);
    const auto& objects = dump["objects"];
    // The dump is one flat list with parents before their children: R, R/X, S.
    ASSERT_EQ(objects.size(), 3u);
    EXPECT_EQ(objects[0]["path"], "R");
    EXPECT_EQ(objects[1]["path"], "R/X");
    EXPECT_EQ(objects[1]["position"][1], 1.0);
    EXPECT_EQ(objects[1]["components"][0]["type"], "Walker");
    EXPECT_EQ(objects[1]["components"][0]["fields"]["count"], 9);
    // A reference is written back as the path of its object, the same form that scene files use.
    EXPECT_EQ(objects[1]["components"][0]["fields"]["target"], "R");
    // Inactive objects are listed too, so the dump shows the whole scene.
    EXPECT_EQ(objects[2]["activeInHierarchy"], false);
}
