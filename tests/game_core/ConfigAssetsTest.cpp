#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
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
#include "game/configs/GrinderConfig.h"
#include "game/configs/MinesConfig.h"
#include "game/configs/ResourcesConfig.h"
#include "game/configs/ResourcesPriceConfig.h"
#include "game/configs/ShopLevelConfig.h"
#include "game/configs/VfxsConfig.h"
#include "game/configs/VibrationsConfig.h"
#include "game/configs/WorkerUpgradeConfig.h"
#include "game/productions/shopfloor/CashierUpgradeConfig.h"
#include "TempDataFolder.h"

using namespace Kestrova;
namespace fs = std::filesystem;

namespace {

const fs::path kContent = fs::path(KESTROVA_SOURCE_DIR) / "content";

// Fills the global registry. Several tests call it in the same process, so registering a type
// again has to be harmless.
void RegisterTypes() {
    engine::TypeRegistry& registry = engine::TypeRegistry::Global();
    engine::RegisterAudioTypes(registry);
    engine::RegisterVisualTypes(registry);
    RegisterCoreGameTypes(registry);
    registry.RegisterAsset<CashierUpgradeConfig>("CashierUpgradeConfig"); // the shop floor's counter registers it
}

// Templates that other parts of the game have not added yet stand in as bare objects; an
// item template bears the type and grade its file name gives ("Copper_Ore").
engine::Json StandInTemplate(const fs::path& path) {
    // "templates/resources/Copper_OreClean.json" has the stem "Copper_OreClean", which becomes
    // both the object's name and the source of its type and grade.
    const std::string stem = path.stem().string();
    engine::Json object = {{"name", stem}};
    // Only templates directly inside a "resources" folder are items; others stay bare.
    if (path.parent_path().filename() != "resources") return object;
    if (stem == "Money") {
        // Money has no grade in its name, so the split at the underscore below would leave it
        // without a component.
        object["components"] = engine::Json::array({{{"type", "Money"}, {"fields", {{"resourceType", "Money"}}}}});
    } else if (const auto cut = stem.find('_'); cut != std::string::npos) {
        // Cuts at the first underscore: "Copper_OreClean" gives type Copper and grade OreClean.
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
        // Iterating over a JSON object yields its values, so member names are not mistaken for
        // template paths.
        for (const auto& item : json) AddMissingTemplates(item, assets);
    }
}

// Every member name of the authored text is one the asset reads (a misspelt name would
// otherwise be skipped silently and leave the default).
void ExpectKnownNames(const engine::Json& authored, const engine::Json& read, const std::string& where) {
    if (authored.is_object()) {
        for (const auto& [name, value] : authored.items()) {
            // A failed ASSERT leaves only this call. The rest of this object goes unchecked, while
            // the callers carry on with their own members.
            ASSERT_TRUE(read.is_object() && read.contains(name)) << where << "." << name << " is not a field of the asset";
            ExpectKnownNames(value, read[name], where + "." + name);
        }
    } else if (authored.is_array() && read.is_array()) {
        // Compares up to the shorter length, so an entry missing from the loaded asset does not
        // cause a read past the end. An empty list therefore checks nothing.
        for (std::size_t i = 0; i < authored.size() && i < read.size(); ++i) ExpectKnownNames(authored[i], read[i], where + "[" + std::to_string(i) + "]");
    }
}

} // namespace

TEST(ConfigAssets, EveryBundledAssetLoadsWithItsExactFieldNames) {
    RegisterTypes();
    engine::AssetDatabase assets(kContent);
    int count = 0;
    // Looks at the files directly in the folder and does not descend into subfolders.
    for (const auto& entry : fs::directory_iterator(kContent / "configs")) {
        if (entry.path().extension() != ".json") continue;
        const std::string path = "configs/" + entry.path().filename().string();
        const auto authored = engine::Json::parse(*engine::Files::ReadAll(entry.path()));
        AddMissingTemplates(authored, assets);
        // A new capture per file, so the error count belongs to this asset alone.
        engine::LogCapture log;
        const auto asset = assets.LoadAny(path);
        ASSERT_NE(asset, nullptr) << path << " was refused; see the log";
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << path;

        engine::Json read;
        // Saving runs the same Fields function that describes the asset for loading. `read` thus
        // ends up with the names the class really knows, to hold the authored ones against.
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
    // Collected in iteration order, so the comparison checks the order of the grades as well as
    // their presence.
    for (const auto& entry : grades) order.push_back(entry.key);
    EXPECT_EQ(order, (std::vector<ResourceGradeType>{ResourceGradeType::Ore, ResourceGradeType::OreClean, ResourceGradeType::Production}));
    EXPECT_GE(config->ResourcesPrefabsMap.Count(), 10u); // the ten mined types, and whatever else the content adds
}

namespace {

// A content folder of its own with one synthesised clip, a sound player template and a
// template without components.
struct SmallContent {
    // Gives the cases three good references to choose from. Item.json has a sound player, while
    // Bare.json exists but has no components, for testing a template of the wrong kind.
    // "templates/Gone.json" is never written, so a case can name it as a missing file.
    TempDataFolder folder;

    SmallContent() {
        RegisterTypes();
        for (const char* dir : {"configs", "templates"}) fs::create_directories(folder.Path() / dir);
        Write("configs/pop.json", R"({"type":"AudioClip","fields":{"name":"pop","layers":[{"wave":"sine","frequency":440,"duration":0.05}]}})");
        Write("templates/Item.json", R"({"type":"Template","object":{"name":"Item","components":[{"type":"AudioSourceItem"}]}})");
        Write("templates/Bare.json", R"({"type":"Template","object":{"name":"Bare"}})");
    }
    // The stream is a temporary, so the file is flushed and closed by the end of the statement,
    // before a load reads it.
    void Write(const std::string& path, const std::string& text) const { std::ofstream(folder.Path() / path) << text; }

    // Loads the text as an asset, with the log of the load.
    std::shared_ptr<engine::Asset> Load(const std::string& name, const std::string& text, engine::LogCapture& log) const {
        const std::string path = "configs/" + name + ".json";
        Write(path, text);
        // A new database per load, so nothing cached from an earlier case can answer. The files do
        // stay in the folder: CoinTemplateMissing names configs/RepeatedKey.json, which the first
        // case wrote, so the order of the cases matters.
        engine::AssetDatabase assets(folder.Path());
        // Drops older entries, so what the caller finds afterwards comes from this load.
        log.Clear();
        return assets.LoadAny(path);
    }
};

// Level, path and field must meet in a single entry; an error with the path and another with the
// field do not add up to a match.
bool AnErrorNames(const engine::LogCapture& log, const std::string& path, const std::string& field) {
    for (const auto& e : log.Entries())
        if (e.level == engine::LogLevel::Error && e.message.find(path) != std::string::npos && e.message.find(field) != std::string::npos) return true;
    return false;
}

// Clips and volume are pasted in as raw JSON, so the caller supplies any quotes. Passing
// "\"loud\"" makes the volume a string, which gives an entry that cannot be read, while "2" makes
// a readable number that is out of range.
std::string AudioEntry(const char* action, const char* clips, const char* volume = "1") {
    return std::string(R"({"key":")") + action + R"(","value":{"audioClips":)" + clips + R"(,"volume":)" + volume + R"(,"minPitch":1,"maxPitch":1}})";
}
// Wraps the entries, already joined with commas by the caller, in an otherwise valid config.
std::string Audio(const std::string& entries) {
    return R"({"type":"AudioConfig","fields":{"AudioSourceItemPrefab":"templates/Item.json","ClipsMap":{"values":[)" + entries + "]}}}";
}
const char* kClip = R"(["configs/pop.json"])";

template <class Map>
auto KeysOf(const Map& map) {
    // The key's constness is stripped, since a vector cannot hold const elements. Keys come back
    // in the map's iteration order, so comparing the result also checks order.
    std::vector<std::remove_const_t<decltype(map.begin()->key)>> keys;
    for (const auto& entry : map) keys.push_back(entry.key);
    return keys;
}

} // namespace

// One bad entry never takes the rest of its asset down: the asset loads without it (or,
// for a single value, with a safe one), and the log names the asset and the field.
TEST(ConfigAssets, ABadEntryIsLeftOutAndTheRestOfItsAssetIsUsed) {
    SmallContent content;
    using Actions = std::vector<ActionType>;
    // Some faults cost one entry, others cut the list short. NoClips loses SendResource and keeps
    // the CollectResource after it. In RepeatedKey the expected keys stop before the second
    // SendResource, so the EntityPurchase behind it is gone too. FallingLevel turns 0, 10, 5, 20
    // into 0, 10, although 20 would rise again.
    const struct {
        // Also the file name, so it must be unique among the cases and turns up in the expected
        // error.
        const char* name;
        std::string text;
        // A piece of text the error must contain, usually the path to the faulty value, with map
        // keys or list positions in brackets.
        const char* field;
        // Looks at what is left of the asset. The casts to a reference throw if the loader
        // produced another class, so a wrong type cannot pass unnoticed.
        std::function<void(engine::Asset&)> expect;
    } cases[] = {
        {"RepeatedKey",
         Audio(AudioEntry("SendResource", kClip) + "," + AudioEntry("CollectResource", kClip) + "," + AudioEntry("SendResource", kClip) + "," +
               AudioEntry("EntityPurchase", kClip)),
         "the key SendResource appears twice",
         [](engine::Asset& a) { EXPECT_EQ(KeysOf(dynamic_cast<AudioConfig&>(a).ClipsMap), (Actions{ActionType::SendResource, ActionType::CollectResource})); }},
        {"NoClips", Audio(AudioEntry("SendResource", "[]") + "," + AudioEntry("CollectResource", kClip)), "ClipsMap[SendResource].audioClips",
         [](engine::Asset& a) { EXPECT_EQ(KeysOf(dynamic_cast<AudioConfig&>(a).ClipsMap), (Actions{ActionType::CollectResource})); }},
        {"LoudVolume", Audio(AudioEntry("SendResource", kClip, "2") + "," + AudioEntry("CollectResource", kClip)), "ClipsMap[SendResource].volume",
         [](engine::Asset& a) { EXPECT_EQ(KeysOf(dynamic_cast<AudioConfig&>(a).ClipsMap), (Actions{ActionType::CollectResource})); }},
        {"UnreadableEntry", Audio(AudioEntry("SendResource", kClip, "\"loud\"") + "," + AudioEntry("CollectResource", kClip)), "values[0].value",
         [](engine::Asset& a) { EXPECT_EQ(KeysOf(dynamic_cast<AudioConfig&>(a).ClipsMap), (Actions{ActionType::CollectResource})); }},
        {"MissingClipFile", Audio(AudioEntry("SendResource", R"(["configs/none.json"])") + "," + AudioEntry("CollectResource", kClip)), "configs/none.json",
         [](engine::Asset& a) { EXPECT_EQ(KeysOf(dynamic_cast<AudioConfig&>(a).ClipsMap), (Actions{ActionType::CollectResource})); }},
        {"RepeatedVibration",
         R"({"type":"VibrationsConfig","fields":{"VibrationsMap":{"values":[{"key":"EntityPurchase","value":"Light"},{"key":"EntityPurchase","value":"Heavy"}]}}})",
         "the key EntityPurchase appears twice",
         [](engine::Asset& a) { EXPECT_EQ(dynamic_cast<VibrationsConfig&>(a).VibrationsMap.At(ActionType::EntityPurchase), "Light"); }},
        {"BatchOf0",
         R"({"type":"GrinderConfig","fields":{"RecyclingTime":1,"ResourcesRecyclingCoefficientMap":{"values":[{"key":"Copper","value":0},{"key":"Silver","value":4}]}}})",
         "ResourcesRecyclingCoefficientMap[Copper]",
         [](engine::Asset& a) {
             const auto& grinder = dynamic_cast<GrinderConfig&>(a);
             // The batch of 0 for Copper is dropped, while Silver's 4 and the recycling time next
             // to the map stay as authored.
             EXPECT_EQ(KeysOf(grinder.ResourcesRecyclingCoefficientMap), std::vector<ResourceType>{ResourceType::Silver});
             EXPECT_EQ(grinder.RecyclingTime, 1.0f);
         }},
        {"InnerPrice", R"({"type":"ResourcesPriceConfig","fields":{"PriceMap":{"values":[{"key":"Ore","value":{"values":[{"key":"Copper","value":-2},{"key":"Gold","value":9}]}}]}}})",
         "PriceMap[Ore][Copper]",
         [](engine::Asset& a) {
             // The fault lies one map further in: only Copper's -2 goes, and the Ore prices remain
             // with Gold in them.
             const auto& prices = dynamic_cast<ResourcesPriceConfig&>(a).PriceMap.At(SalesResourcesType::Ore);
             EXPECT_EQ(KeysOf(prices), std::vector<ResourceType>{ResourceType::Gold});
         }},
        {"EffectWithoutVfx", R"({"type":"VfxsConfig","fields":{"VfxsPrefabs":{"values":[{"key":"Mining","value":"templates/Item.json"}]}}})", "VfxsPrefabs[Mining]",
         [](engine::Asset& a) { EXPECT_TRUE(dynamic_cast<VfxsConfig&>(a).VfxsPrefabs.Empty()); }},
        {"NegativeFocusTime", R"({"type":"CameraFocusConfig","fields":{"FocusSpeed":24,"FocusTime":-1}})", "FocusTime",
         [](engine::Asset& a) {
             // A single value has no entry to leave out, so -1 is replaced by 0 and the speed
             // beside it keeps its 24.
             EXPECT_EQ(dynamic_cast<CameraFocusConfig&>(a).FocusTime, 0.0f);
             EXPECT_EQ(dynamic_cast<CameraFocusConfig&>(a).FocusSpeed, 24.0f);
         }},
        {"FallingLevel", R"({"type":"ShopLevelConfig","fields":{"LevelScoreData":[0,10,5,20]}})", "LevelScoreData[2]",
         [](engine::Asset& a) { EXPECT_EQ(dynamic_cast<ShopLevelConfig&>(a).LevelScoreData, (std::vector<int>{0, 10})); }},
        {"SecondMineMissing",
         R"({"type":"MinesConfig","fields":{"MinesData":[{"minePrefab":"templates/Bare.json","mineLevelsPrefabs":["templates/Bare.json","templates/Gone.json"]},)"
         R"({"minePrefab":"templates/Gone.json","mineLevelsPrefabs":["templates/Bare.json"]}]}})",
         "MinesData[1]",
         [](engine::Asset& a) {
             // Two faults at different depths. The second mine goes because its own template is
             // missing; the first stays but loses its second level, whose template is missing.
             const auto& mines = dynamic_cast<MinesConfig&>(a).MinesData;
             ASSERT_EQ(mines.size(), 1u);
             EXPECT_EQ(mines[0].mineLevelsPrefabs.size(), 1u) << "the levels end before the missing one";
         }},
        {"CoinTemplateMissing", R"({"type":"ResourcesConfig","fields":{"MoneyPrefab":"templates/Gone.json","ResourcesPriceConfig":"configs/RepeatedKey.json",)"
                                R"("ResourcesPrefabs":["templates/Bare.json"],"ResourcesByRaceTypes":{"values":[{"key":"Ore","value":["Copper"]}]}}})",
         "MoneyPrefab",
         [](engine::Asset& a) {
             const auto& resources = dynamic_cast<ResourcesConfig&>(a);
             // The missing coin template leaves a null pointer, so code using this config cannot
             // count on MoneyPrefab being set.
             EXPECT_EQ(resources.MoneyPrefab, nullptr);
             EXPECT_TRUE(resources.ResourcesPrefabs().empty()) << "a template without a Resource component is left out";
             EXPECT_EQ(resources.ResourcesByRaceTypes.At(ResourceRaceType::Ore), std::vector<ResourceType>{ResourceType::Copper});
             EXPECT_TRUE(resources.ResourcesByRaceTypes.At(ResourceRaceType::Gem).empty()) << "a family without an entry has no types";
         }},
        {"UnknownUpgrade",
         R"({"type":"WorkerUpgradeConfig","fields":{"Id":"Staff","UpgradeParamsData":[{"UpgradeType":"Unknown"},{"UpgradeType":"Speed","DefaultValue":1}],)"
         R"("Prefab":"templates/Gone.json","PurchasesPriceData":[100,-5,300]}})",
         "UpgradeParamsData[0].UpgradeType",
         [](engine::Asset& a) {
             const auto& staff = dynamic_cast<WorkerUpgradeConfig&>(a);
             // Dropping the unknown upgrade moves Speed from position 1 to 0, so positions in the
             // loaded list need not match those in the file named by the error.
             ASSERT_EQ(staff.UpgradeParamsData.size(), 1u);
             EXPECT_EQ(staff.UpgradeParamsData[0].UpgradeType, UpgradeType::Speed);
             EXPECT_EQ(staff.Prefab, nullptr);
             // 300 is a valid price but comes after the -5, and is dropped with it. Keeping it
             // would make it the price of the second hire.
             EXPECT_EQ(staff.PurchasesPriceData, std::vector<int>{100}) << "hires end before the bad price";
         }},
        {"PriceBeyondInt",
         R"({"type":"UpgradeConfig","fields":{"Id":"Player","UpgradeParamsData":[{"UpgradeType":"Speed","StartPrice":10,"PriceCoefficient":1.5,"UpgradesAmount":10},)"
         R"({"UpgradeType":"Power","StartPrice":1000,"PriceCoefficient":10,"UpgradesAmount":8}]}})",
         "UpgradeParamsData[1].PriceCoefficient: the price of level 8",
         [](engine::Asset& a) {
             const auto& upgrades = dynamic_cast<UpgradeConfig&>(a);
             // Level 8 multiplies the start price seven times: 1000 x 10^7 is 10,000,000,000,
             // against an int limit of 2,147,483,647. Speed stays, since its tenth price is about
             // 10 x 1.5^9 = 384.
             ASSERT_EQ(upgrades.UpgradeParamsData.size(), 1u) << "1000 x 10^7 leaves int at the last level";
             EXPECT_EQ(upgrades.UpgradeParamsData[0].UpgradeType, UpgradeType::Speed);
         }},
    };
    for (const auto& c : cases) {
        engine::LogCapture log;
        const auto asset = content.Load(c.name, c.text, log);
        // Stops the whole test, since `expect` below dereferences the asset; the cases after it
        // are then not run.
        ASSERT_NE(asset, nullptr) << c.name << " was refused as a whole";
        EXPECT_TRUE(AnErrorNames(log, std::string("configs/") + c.name + ".json", c.field)) << c.name << ": no error names the asset and " << c.field;
        // An ASSERT inside one of these functions leaves only that function, so the loop goes on
        // to the next case.
        c.expect(*asset);
    }
}

// Only a value without which nothing in the asset can work refuses the whole asset.
TEST(ConfigAssets, AValueWithoutWhichNothingWorksRefusesTheAsset) {
    SmallContent content;
    // The counterparts of the faults above. A missing second mine is left out, but a missing first
    // mine refuses the config, as an empty list does. A focus time of -1 can be replaced, but a
    // focus speed of 0 cannot. NoSoundPlayer names a template that exists and lacks the sound
    // player component.
    const struct {
        const char* name;
        std::string text;
        const char* field;
    } cases[] = {
        {"FocusSpeed0", R"({"type":"CameraFocusConfig","fields":{"FocusSpeed":0,"FocusTime":1}})", "FocusSpeed"},
        {"NoMines", R"({"type":"MinesConfig","fields":{"MinesData":[]}})", "MinesData"},
        {"FirstMineMissing", R"({"type":"MinesConfig","fields":{"MinesData":[{"minePrefab":"templates/Gone.json","mineLevelsPrefabs":["templates/Bare.json"]}]}})",
         "MinesData[0]"},
        {"NoSoundPlayer", R"({"type":"AudioConfig","fields":{"AudioSourceItemPrefab":"templates/Bare.json"}})", "AudioSourceItemPrefab"},
        {"NoUpgradeId", R"({"type":"UpgradeConfig","fields":{"Id":""}})", "Id"},
    };
    for (const auto& c : cases) {
        engine::LogCapture log;
        // Refusal means a null result, and the error must still say which field caused it.
        EXPECT_EQ(content.Load(c.name, c.text, log), nullptr) << c.name;
        EXPECT_TRUE(AnErrorNames(log, std::string("configs/") + c.name + ".json", c.field)) << c.name << ": no error names the asset and " << c.field;
    }

    // A clean asset logs nothing.
    engine::LogCapture log;
    // The cast gives null both for a refused asset and for one of another class, so the check
    // below covers both.
    const auto good = std::dynamic_pointer_cast<AudioConfig>(content.Load("Good", Audio(AudioEntry("SendResource", kClip)), log));
    ASSERT_NE(good, nullptr);
    EXPECT_EQ(good->ClipsMap.At(ActionType::SendResource).audioClips.size(), 1u);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    // The asset keeps its own list of what was left out, apart from the log, and here both must be
    // empty.
    EXPECT_TRUE(good->LeftOutEntries().empty());
}
