#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/audio/AudioTypes.h"
#include "engine/core/Assets.h"
#include "engine/core/Fields.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/visual/VisualTypes.h"
#include "game/CoreGameTypes.h"
#include "game/configs/AudioConfig.h"
#include "game/configs/CameraFocusConfig.h"
#include "game/configs/ResourcesConfig.h"
#include "TempDataFolder.h"

using namespace Kestrova;
namespace fs = std::filesystem;

namespace {

const fs::path kContent = fs::path(KESTROVA_SOURCE_DIR) / "content";

void RegisterTypes() {
    engine::TypeRegistry& registry = engine::TypeRegistry::Global();
    engine::RegisterAudioTypes(registry);
    engine::RegisterVisualTypes(registry);
    RegisterCoreGameTypes(registry);
}

// Templates that other parts of the game have not added yet stand in as bare objects; an
// item template bears the type and grade its file name gives ("Copper_Ore").
engine::Json StandInTemplate(const fs::path& path) {
    const std::string stem = path.stem().string();
    engine::Json object = {{"name", stem}};
    if (path.parent_path().filename() != "resources") return object;
    if (stem == "Money") {
        object["components"] = engine::Json::array({{{"type", "Money"}, {"fields", {{"resourceType", "Money"}}}}});
    } else if (const auto cut = stem.find('_'); cut != std::string::npos) {
        object["components"] = engine::Json::array(
            {{{"type", "Resource"}, {"fields", {{"resourceType", stem.substr(0, cut)}, {"resourceGradeType", stem.substr(cut + 1)}}}}});
    }
    return object;
}

void AddMissingTemplates(const engine::Json& json, engine::AssetDatabase& assets) {
    if (json.is_string()) {
        const std::string text = json.get<std::string>();
        if (text.rfind("templates/", 0) == 0 && !fs::exists(kContent / text))
            assets.Add(text, std::make_shared<engine::Template>(StandInTemplate(text)));
    } else if (json.is_structured()) {
        for (const auto& item : json) AddMissingTemplates(item, assets);
    }
}

// Every member name of the authored text is one the asset reads (a misspelt name would
// otherwise be skipped silently and leave the default).
void ExpectKnownNames(const engine::Json& authored, const engine::Json& read, const std::string& where) {
    if (authored.is_object()) {
        for (const auto& [name, value] : authored.items()) {
            ASSERT_TRUE(read.is_object() && read.contains(name)) << where << "." << name << " is not a field of the asset";
            ExpectKnownNames(value, read[name], where + "." + name);
        }
    } else if (authored.is_array() && read.is_array()) {
        for (std::size_t i = 0; i < authored.size() && i < read.size(); ++i) ExpectKnownNames(authored[i], read[i], where + "[" + std::to_string(i) + "]");
    }
}

} // namespace

TEST(ConfigAssets, EveryBundledAssetLoadsWithItsExactFieldNames) {
    RegisterTypes();
    engine::AssetDatabase assets(kContent);
    int count = 0;
    for (const auto& entry : fs::directory_iterator(kContent / "configs")) {
        if (entry.path().extension() != ".json") continue;
        const std::string path = "configs/" + entry.path().filename().string();
        const auto authored = engine::Json::parse(*engine::Files::ReadAll(entry.path()));
        AddMissingTemplates(authored, assets);
        engine::LogCapture log;
        const auto asset = assets.LoadAny(path);
        ASSERT_NE(asset, nullptr) << path << " was refused; see the log";
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << path;

        engine::Json read;
        engine::Archive archive(engine::Archive::Mode::Save, read, nullptr);
        asset->Fields(archive);
        ExpectKnownNames(authored["fields"], read, path);
        ++count;
    }
    EXPECT_GE(count, 17); // at least one per asset class, the upgrade class twice (player and staff)
}

TEST(ConfigAssets, ResourcesConfigBuildsItsLookupByTypeAndGrade) {
    RegisterTypes();
    engine::AssetDatabase assets(kContent);
    AddMissingTemplates(engine::Json::parse(*engine::Files::ReadAll(kContent / "configs/ResourcesConfig.json")), assets);
    const auto config = assets.Load<ResourcesConfig>("configs/ResourcesConfig.json");
    ASSERT_NE(config, nullptr);
    config->Initialize();
    const std::size_t types = config->ResourcesPrefabsMap.Count();
    config->Initialize(); // twice is the same as once
    EXPECT_EQ(config->ResourcesPrefabsMap.Count(), types);
    ASSERT_TRUE(config->ResourcesPrefabsMap.ContainsKey(ResourceType::Copper));
    const auto& grades = config->ResourcesPrefabsMap.At(ResourceType::Copper);
    std::vector<ResourceGradeType> order;
    for (const auto& entry : grades) order.push_back(entry.key);
    EXPECT_EQ(order, (std::vector<ResourceGradeType>{ResourceGradeType::Ore, ResourceGradeType::OreClean, ResourceGradeType::Production}));
    EXPECT_GE(config->ResourcesPrefabsMap.Count(), 10u); // the ten mined types, and whatever else the content adds
}

TEST(ConfigAssets, ValuesThatWouldBreakTheGameAreRefusedNamingAssetAndField) {
    RegisterTypes();
    TempDataFolder folder; // a content folder of its own
    fs::create_directories(folder.Path() / "configs");
    std::ofstream(folder.Path() / "configs/pop.json") << R"({"type":"AudioClip","fields":{"name":"pop","layers":[{"wave":"sine","frequency":440,"duration":0.05}]}})";
    const auto entry = [](const char* action, const char* clips) {
        return std::string(R"({"key":")") + action + R"(","value":{"audioClips":)" + clips + R"(,"volume":1,"minPitch":1,"maxPitch":1}})";
    };
    const std::string audio = R"({"type":"AudioConfig","fields":{"AudioSourceItemPrefab":"templates/Item.json","ClipsMap":{"values":[)";
    fs::create_directories(folder.Path() / "templates");
    std::ofstream(folder.Path() / "templates/Item.json") << R"({"type":"Template","object":{"name":"Item","components":[{"type":"AudioSourceItem"}]}})";

    const struct {
        const char* name;
        std::string text;
        const char* field;
    } cases[] = {
        {"FocusSpeed0", R"({"type":"CameraFocusConfig","fields":{"FocusSpeed":0,"FocusTime":1}})", "FocusSpeed"},
        {"NoClips", audio + entry("SendResource", "[]") + "]}}}", "ClipsMap[SendResource].audioClips"},
        {"DuplicateKey", audio + entry("SendResource", R"(["configs/pop.json"])") + "," + entry("SendResource", R"(["configs/pop.json"])") + "]}}}",
         "the key SendResource appears twice"},
        {"BatchOf0", R"({"type":"GrinderConfig","fields":{"RecyclingTime":1,"ResourcesRecyclingCoefficientMap":{"values":[{"key":"Copper","value":0}]}}})",
         "ResourcesRecyclingCoefficientMap[Copper]"},
        {"EffectWithoutVfx", R"({"type":"VfxsConfig","fields":{"VfxsPrefabs":{"values":[{"key":"Mining","value":"templates/Item.json"}]}}})",
         "VfxsPrefabs[Mining]"},
        {"NoMines", R"({"type":"MinesConfig","fields":{"MinesData":[]}})", "MinesData"},
    };
    for (const auto& c : cases) {
        const std::string path = std::string("configs/") + c.name + ".json";
        std::ofstream(folder.Path() / path) << c.text;
        engine::AssetDatabase assets(folder.Path());
        engine::LogCapture log;
        EXPECT_EQ(assets.LoadAny(path), nullptr) << c.name;
        bool named = false;
        for (const auto& e : log.Entries())
            named = named || (e.level == engine::LogLevel::Error && e.message.find(path) != std::string::npos && e.message.find(c.field) != std::string::npos);
        EXPECT_TRUE(named) << c.name << ": no error names " << path << " and " << c.field;
    }

    // The same audio entry with a clip loads.
    std::ofstream(folder.Path() / "configs/Good.json") << audio + entry("SendResource", R"(["configs/pop.json"])") + "]}}}";
    engine::AssetDatabase assets(folder.Path());
    const auto good = assets.Load<AudioConfig>("configs/Good.json");
    ASSERT_NE(good, nullptr);
    EXPECT_EQ(good->ClipsMap.At(ActionType::SendResource).audioClips.size(), 1u);
}
