/*
 * Feeds broken and borderline content to the loader and checks the error count, the logged message
 * and what the world holds afterwards. Bad input sits in two tables, each walked by one test, so
 * another fault is covered by adding a row. A LogCapture has to exist before the load to collect
 * its messages, and Gauge, the component that takes the field errors, must be registered before a
 * scene names it. The last tests write real files, because templates and bases are looked up under
 * the asset root.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/SceneFile.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Starts at 1, so a number in a file can be a valid int and still match no enumerator.
enum class Dial { Low = 1, High = 2 };

} // namespace

// Ties each Dial value to its text in content files. "Medium" and 7 are refused below because
// neither is in this table, while the number 2 loads as High.
template <>
struct engine::EnumNames<Dial> {
    static constexpr std::pair<Dial, const char*> table[] = {{Dial::Low, "Low"}, {Dial::High, "High"}};
};

namespace {

// A record with no base class: its Fields method is enough for it to be read as a list element,
// and errors inside it carry the whole path, such as 'steps.[0].at'.
struct Step {
    Vec3 at{0.f};
    void Fields(Archive& a) { a("at", at); }
};

// One field of each kind the loader reads.
struct Gauge : Component {
    float level = 1.f;
    int count = 0;
    std::uint8_t small = 0;
    unsigned int tally = 0;
    std::int64_t big = 0;
    // Starts at 1 to meet the AtLeast(1) rule in Fields, so a refused value leaves a valid one
    // behind.
    int rows = 1;
    Dial dial = Dial::Low;
    bool on = false;
    std::string label;
    Quat turn = math::Identity();
    std::vector<Step> steps;
    Ref<GameObject> target;
    // Each string is both the key in the JSON and the name shown in error messages. A key that the
    // file leaves out keeps the member's initial value, which the checks on defaults rely on.
    void Fields(Archive& a) override {
        a("level", level);
        a("count", count);
        a("small", small);
        a("tally", tally);
        a("big", big);
        a("rows", rows, AtLeast(1));
        a("dial", dial);
        a("on", on);
        a("label", label);
        a("turn", turn);
        a("steps", steps);
        a("target", target);
    }
};

// A row of the tables below. In kBadScenes the text is a whole file; in kBadNumbers it is only the
// fields object of a Gauge, which the test wraps into a scene. The error is matched as a part of a
// message, so a row may give just the start of a long one.
struct Case {
    const char* name;
    const char* text;  // the whole file
    const char* error; // a part of the logged error
};

// The file name, the object and the field each show in the message.
const Case kBadScenes[] = {
    {"NumberAsName", R"({"objects": [{"name": 5}]})", "bad.json: object '': name: expected a text, not number"},
    {"NumberAsType", R"({"objects": [{"name": "A", "components": [{"type": 3}]}]})",
     "bad.json: object 'A': components[0].type: expected a component type name"},
    {"ComponentNotObject", R"({"objects": [{"name": "A", "components": [7]}]})",
     "bad.json: object 'A': components[0]: expected an object"},
    {"StringForActive", R"({"objects": [{"name": "A", "active": "yes"}]})", "bad.json: object 'A': active: expected true or false"},
    {"StringForEnabled", R"({"objects": [{"name": "A", "components": [{"type": "Gauge", "enabled": "no"}]}]})",
     "bad.json: object 'A': components[0].enabled: expected true or false"},
    {"ObjectForChildren", R"({"objects": [{"name": "A", "children": {}}]})", "bad.json: object 'A': children: expected an array"},
    {"ObjectForComponents", R"({"objects": [{"name": "A", "components": {}}]})",
     "bad.json: object 'A': components: expected an array"},
    {"ArrayForFields", R"({"objects": [{"name": "A", "components": [{"type": "Gauge", "fields": []}]}]})",
     "bad.json: object 'A': components[0].fields: expected an object"},
    {"ChildNotObject", R"({"objects": [{"name": "A", "children": ["B"]}]})", "bad.json: object 'A': an object entry must be a JSON object"},
    {"ShortPosition", R"({"objects": [{"name": "A", "position": [1, 2]}]})", "bad.json: object 'A': position: expected an array of 3 numbers"},
    {"ZeroQuaternion", R"({"objects": [{"name": "A", "rotation": [0, 0, 0, 0]}]})", "bad.json: object 'A': rotation: a quaternion"},
    {"StringForLayer", R"({"objects": [{"name": "A", "layer": "1"}]})", "bad.json: object 'A': layer: expected a number"},
    {"LayerOutOfRange", R"({"objects": [{"name": "A", "layer": 32}]})", "bad.json: object 'A': layer: 32 is outside the layers 0 to 31"},
    {"NumberForTemplate", R"({"objects": [{"name": "A", "template": 1}]})", "bad.json: object 'A': template: expected a content path"},
    {"ObjectForList", R"({"objects": [{"name": "A", "components": [{"type": "Gauge", "fields": {"steps": {}}}]}]})",
     "bad.json: object 'A': Gauge: field 'steps': expected an array"},
    {"StringInNestedRecord",
     R"({"objects": [{"name": "A", "components": [{"type": "Gauge", "fields": {"steps": [{"at": "x"}]}}]}]})",
     "bad.json: object 'A': Gauge: field 'steps.[0].at': expected an array of 3 numbers"},
    {"NumberForReference", R"({"objects": [{"name": "A", "components": [{"type": "Gauge", "fields": {"target": 4}}]}]})",
     "bad.json: object 'A': Gauge: field 'target': expected a reference"},
    {"ObjectsNotArray", R"({"objects": {}})", "bad.json: a scene file needs an \"objects\" array"},
    {"NotJson", R"({"objects": [)", "bad.json: not valid JSON"},
    {"NumberBeyondDouble", R"({"objects": [{"name": "A", "position": [1e400, 0, 0]}]})", "bad.json: not valid JSON"},
    {"TemplateWithoutObject", R"({"type": "Template", "object": []})", "bad.json: a template file needs"},
    {"BadTemplateRootName", R"({"type": "Template", "object": {"name": []}})", "bad.json: object '': name: expected a text, not array"},
};

// Numbers the field's C++ type cannot hold, and enumeration values it does not know.
const Case kBadNumbers[] = {
    {"IntAbove", R"({"count": 2147483648})", "field 'count': 2147483648 is out of range (-2147483648 to 2147483647)"},
    {"IntBelow", R"({"count": -2147483649})", "field 'count': -2147483649 is out of range"},
    {"FractionForInt", R"({"count": 1.5})", "field 'count': expected a whole number"},
    {"ByteAbove", R"({"small": 256})", "field 'small': 256 is out of range (0 to 255)"},
    {"NegativeUnsigned", R"({"tally": -1})", "field 'tally': -1 is out of range (0 to 4294967295)"},
    {"Int64Above", R"({"big": 9223372036854775808})", "field 'big': 9223372036854775808 is out of range"},
    {"FloatAbove", R"({"level": 1e39})", "field 'level': 1e+39 is out of range"},
    {"QuaternionBeyondFloat", R"({"turn": [0, 0, 0, 1e39]})", "field 'turn': 1e+39 is out of range"},
    {"UnknownEnumNumber", R"({"dial": 7})", "field 'dial': unknown value 7"},
    {"UnknownEnumName", R"({"dial": "Medium"})", "field 'dial': unknown name 'Medium'"},
    {"EnumOfWrongType", R"({"dial": true})", "field 'dial': expected an enumeration value"},
    {"RuleBroken", R"({"rows": 0})", "field 'rows': 0 is below the least allowed value 1"},
};

// Gives a test one world of its own. The tests that walk the tables make a world for each row
// instead and use the fixture only for the registration.
class ContentErrors : public ::testing::Test {
protected:
    // Runs before each test of the fixture, so the same name is registered repeatedly in the
    // global registry, which has to accept that.
    void SetUp() override { TypeRegistry::Global().RegisterComponent<Gauge>("Gauge"); }

    SceneLoadResult Load(const std::string& text) { return LoadContentText(world_, text, "bad.json"); }

    World world_;
};

std::string Listed(const LogCapture& capture) {
    std::string all;
    for (const auto& e : capture.Entries()) all += e.message + "\n";
    return all;
}

} // namespace

TEST_F(ContentErrors, BadScenesNameFileObjectAndField) {
    for (const Case& c : kBadScenes) {
        // A new world for each row, since the rows reuse the object name A and would otherwise
        // find each other's objects.
        World world;
        LogCapture capture;
        const SceneLoadResult result = LoadContentText(world, c.text, "bad.json");
        EXPECT_GE(result.errors, 1) << c.name;
        // Even text that is not JSON has to end as a reported error and not as a fault that stops
        // the load.
        EXPECT_FALSE(result.stoppedByFault) << c.name;
        EXPECT_TRUE(capture.Contains(LogLevel::Error, c.error)) << c.name << " logged:\n" << Listed(capture);
    }
}

TEST_F(ContentErrors, OutOfRangeNumbersAndUnknownEnumValuesAreRefused) {
    for (const Case& c : kBadNumbers) {
        World world;
        LogCapture capture;
        // The tail closes, in order, the component, the components array, the object, the objects
        // array and the file.
        const std::string scene =
            std::string(R"({"objects": [{"name": "A", "components": [{"type": "Gauge", "fields": )") + c.text + "}]}]}";
        EXPECT_EQ(LoadContentText(world, scene, "bad.json").errors, 1) << c.name << " logged:\n" << Listed(capture);
        EXPECT_TRUE(capture.Contains(LogLevel::Error, std::string("bad.json: object 'A': Gauge: ") + c.error))
            << c.name << " logged:\n" << Listed(capture);
        // The refused value leaves the field at its default.
        const Gauge* gauge = world.GetScene().Find("A")->GetComponent<Gauge>();
        // Refused means neither clamped nor rounded: 2147483648 must not turn into the largest
        // int, nor 1.5 into 1.
        EXPECT_EQ(gauge->count, 0) << c.name;
        EXPECT_EQ(gauge->rows, 1) << c.name;
        EXPECT_EQ(gauge->dial, Dial::Low) << c.name;
        EXPECT_FLOAT_EQ(gauge->level, 1.f) << c.name;
    }
}

TEST_F(ContentErrors, LoadingGoesOnAfterABadKey) {
    LogCapture capture;
    const auto result = Load(R"({"objects": [
        {"name": "A", "position": "here", "rotation": [0, 90, 0], "active": false,
         "components": [{"type": 1}, {"type": "Gauge", "fields": {"count": 1e10, "rows": 3}}]},
        {"name": "B"}]})");
    // The three are the text given as position, the number given as type, and 1e10, which is above
    // the int limit of 2147483647. What follows each bad key still loads: the rotation, the second
    // component, its rows field and object B.
    EXPECT_EQ(result.errors, 3);
    GameObject* a = world_.GetScene().Find("A");
    ASSERT_TRUE(a && world_.GetScene().Find("B"));
    EXPECT_FALSE(a->ActiveSelf());
    // A turn of 90 degrees about y has a quaternion y of sin(45 degrees), about 0.7071.
    EXPECT_NEAR(a->GetTransform().LocalRotation().y, 0.7071f, 1e-4f);
    EXPECT_EQ(a->GetComponent<Gauge>()->rows, 3);
}

TEST_F(ContentErrors, GoodValuesAtTheEdgesLoad) {
    // Values at or near the last one each type can hold; for count and small, one step further is
    // refused in kBadNumbers. -3.4e38 stays just inside the float limit of about 3.403e38, and
    // dial is given by number instead of by name.
    const auto result = Load(R"({"objects": [{"name": "A", "layer": 31, "components": [{"type": "Gauge", "fields":
        {"count": -2147483648, "small": 255, "tally": 4294967295, "big": -9223372036854775808, "dial": 2, "level": -3.4e38}}]}]})");
    EXPECT_EQ(result.errors, 0);
    const Gauge* gauge = world_.GetScene().Find("A")->GetComponent<Gauge>();
    EXPECT_EQ(gauge->count, INT32_MIN);
    EXPECT_EQ(gauge->small, 255);
    EXPECT_EQ(gauge->tally, 4294967295u);
    EXPECT_EQ(gauge->big, INT64_MIN);
    EXPECT_EQ(gauge->dial, Dial::High);
    EXPECT_EQ(world_.GetScene().Find("A")->Layer(), 31);
}

TEST_F(ContentErrors, DeepNestingIsRefusedNotRecursedInto) {
    std::string text = R"({"objects": [)";
    // Each object is the only child of the one before it, so the depth equals the count; the
    // second loop closes the arrays and objects again.
    for (int i = 0; i < 1000; ++i) text += R"({"name": "N", "children": [)";
    for (int i = 0; i < 1000; ++i) text += "]}";
    text += "]}";
    LogCapture capture;
    const auto result = Load(text);
    EXPECT_EQ(result.errors, 1);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "children: objects nest deeper than 128 levels"));
    // The objects down to the limit stay, and the cut is reported once, not once for each of the
    // 872 objects left out.
    EXPECT_EQ(world_.GetScene().ObjectCount(), 128u);
}

TEST_F(ContentErrors, TemplateTextLoadsAtTheRoot) {
    // A template file holds one root under "object" instead of an "objects" array. The target is a
    // path from the scene root and stands before the children in the text, so it has to resolve
    // whatever the order of the keys.
    const auto result = Load(R"({"type": "Template", "object": {"name": "Cart", "components": [{"type": "Gauge", "fields":
        {"target": "Cart/Wheel", "count": 2}}], "children": [{"name": "Wheel"}]}})");
    EXPECT_EQ(result.errors, 0);
    GameObject* cart = world_.GetScene().Find("Cart");
    ASSERT_TRUE(cart);
    EXPECT_EQ(cart->GetComponent<Gauge>()->target.Get(), world_.GetScene().Find("Cart/Wheel"));
}

TEST(ContentFiles, ATemplateThatContainsItselfIsRefused) {
    const fs::path root = fs::temp_directory_path() / ("kestrova-self-template-" + std::to_string(::getpid()));
    fs::create_directories(root);
    std::ofstream(root / "Loop.json") << R"({"type": "Template", "object": {"name": "Loop", "children": [
        {"name": "Again", "template": "Loop.json"}, {"name": "AndAgain", "template": "Loop.json"}]}})";
    World world;
    world.Assets().SetRoot(root);
    LogCapture capture;
    const auto result = LoadContentText(world, R"({"objects": [{"name": "L", "template": "Loop.json"}]})", "s.json");
    // Loading L opens Loop.json, whose two children both ask for Loop.json again. Each is refused
    // on its own, which makes two errors, and neither child is created, so L is the only object.
    EXPECT_EQ(result.errors, 2);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Loop.json: object 'Loop/Again': template: 'Loop.json' contains itself"));
    EXPECT_EQ(world.GetScene().ObjectCount(), 1u);
    fs::remove_all(root);
}

// A scene built on a base: the base's objects first, references across the two, and a
// bad base reported without stopping the scene's own objects.
TEST(ContentFiles, ASceneOnABaseBuildsBothAndRefusesBadBases) {
    // This test stands outside the fixture, so it registers the type itself and also passes when
    // it is run alone.
    TypeRegistry::Global().RegisterComponent<Gauge>("Gauge");
    const fs::path root = fs::temp_directory_path() / ("kestrova-base-scene-" + std::to_string(::getpid()));
    fs::create_directories(root);
    std::ofstream(root / "Main.json") << R"({"objects": [{"name": "Yard", "components": [{"type": "Gauge", "fields": {"count": 3}}]}]})";
    // Names itself as its base. The loop is met only while this file is being read as the base of
    // s.json, so the message starts with Cycle.json and not with s.json.
    std::ofstream(root / "Cycle.json") << R"({"base": "Cycle.json", "objects": []})";
    std::ofstream(root / "Shapeless.json") << R"({"things": []})";
    struct BaseCase {
        // Raw JSON including its quotes, so that a row can also give a number.
        const char* base;
        int errors;
        const char* error;
    };
    const BaseCase cases[] = {
        {R"("Main.json")", 0, ""},
        {R"("Missing.json")", 1, "s.json: base: cannot load 'Missing.json'"},
        {R"("Shapeless.json")", 1, "s.json: base: 'Shapeless.json' needs an \"objects\" array"},
        {R"("Cycle.json")", 1, "Cycle.json: base: 'Cycle.json' is already part of this scene"},
        {"7", 1, "s.json: base: expected the content path of a scene file"},
    };
    for (const BaseCase& c : cases) {
        SCOPED_TRACE(c.base);
        World world;
        world.Assets().SetRoot(root);
        LogCapture capture;
        // Debug refers to Yard, which exists only in Main.json. With a bad base nothing creates
        // Yard, so those rows check only a lower bound on the errors, while Debug itself must
        // still be built.
        const std::string scene = std::string(R"({"base": )") + c.base +
                                  R"(, "objects": [{"name": "Debug", "components": [{"type": "Gauge", "fields": {"target": "Yard"}}]}]})";
        const auto result = LoadContentText(world, scene, "s.json");
        GameObject* debug = world.GetScene().Find("Debug");
        ASSERT_TRUE(debug);
        if (c.errors == 0) {
            EXPECT_EQ(result.errors, 0) << Listed(capture);
            GameObject* yard = world.GetScene().Find("Yard");
            ASSERT_TRUE(yard);
            EXPECT_EQ(yard->GetComponent<Gauge>()->count, 3);
            EXPECT_EQ(debug->GetComponent<Gauge>()->target.Get(), yard);
            // Sibling 0 shows that the base's objects were created ahead of Debug.
            EXPECT_EQ(yard->GetTransform().GetSiblingIndex(), 0);
        } else {
            EXPECT_GE(result.errors, c.errors);
            EXPECT_TRUE(capture.Contains(LogLevel::Error, c.error)) << Listed(capture);
        }
    }
    fs::remove_all(root);
}
