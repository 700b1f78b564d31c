#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "game/localdb/ProjectData.h"
#include "game/tools/saveload/SaveLoadSystem.h"
#include "game/tools/saveload/encryption/BinaryEncryptor.h"
#include "TempDataFolder.h"

using namespace Kestrova;

namespace {

ProjectData DefaultRecord() {
    ProjectData data;
    data.playerDB = std::make_shared<PlayerDB>();
    return data;
}

std::string SaveFileText() {
    return engine::Files::ReadAll(SaveLoadSystem::GetPath("vorlaconfig.wsls")).value_or("<missing>");
}

void WriteSaveFile(const std::string& text) {
    std::ofstream(SaveLoadSystem::GetPath("vorlaconfig.wsls"), std::ios::binary) << text;
}

std::string Hex(const std::string& json) { return BinaryEncryptor().Encode(json); }

// A record with something in every field, entries deliberately out of key order.
ProjectData FilledRecord() {
    ProjectData data = DefaultRecord();
    PlayerDB& db = *data.playerDB;
    db.isAudioEnable = false;
    db.isTutorialComplete = true;
    db.tutorialIndex = 7;
    db.moneyAmount.SetValue(250);
    db.scoreAmount.SetValue(-3);
    db.purchaseData.Add("Zeta", {100, 40});
    db.purchaseData.Add("Alpha", {5, 0});
    db.upgradesLevelsData.Add("Player_Speed", 3);
    db.serviceOrdersAmountData.Add(ResourceType::Ruby, 2);
    db.serviceOrdersAmountData.Add(ResourceType::Copper, 1);
    db.cacheOrderedResourcesTypes = {ResourceType::Gold, ResourceType::Money};
    db.currentUnlockedMinesAmount = 2;
    db.currentMineIndex = 1;
    db.currentMineLevelIndex = 3;
    db.blockHealthData.Add(42, 0.1f);
    db.blockHealthData.Add(7, 1e-7f);
    db.blockHealthData.Add(-1, 3.4028235e38f);
    db.blockHealthData.Add(3, -0.0f);
    db.blockHealthData.Add(9, 16777217.0f);
    db.minedResourcesData.Add(5, {ResourceType::Silver, {1.5f, -0.333333343f, 2e-3f}});
    db.zonesResourcesData.Add("Furnace_Output", {ResourceType::Gold, ResourceType::Gold});
    db.zonesResourcesData.Add("Déjà_€_Zone", {});
    db.purchasedWorkersAmountByType.Add(WorkerType::Mover, 2);
    db.truckServicedAmountById.Add("OreDepartment", 6);
    db.truckServicedAmountById.Add("Say\"hi\"\\\n\x01", 1); // escapes on the way out and back
    return data;
}

template <class K, class V>
std::vector<K> Keys(const SerializableDictionary<K, V>& map) {
    std::vector<K> keys;
    for (const auto& e : map) keys.push_back(e.key);
    return keys;
}

} // namespace

TEST(SaveFormat, DefaultRecordHasTheKnownSizesAndBeginning) {
    TempDataFolder folder;
    const std::string json = ToJsonText(DefaultRecord());
    EXPECT_EQ(json.size(), 559u);
    EXPECT_EQ(json.substr(0, 60), R"({"playerDB":{"isAudioEnable":true,"isVibrationsEnable":true,)");

    ASSERT_TRUE(SaveLoadSystem::TrySaveData(DefaultRecord()));
    const std::string file = SaveFileText();
    EXPECT_EQ(file.size(), 2236u);
    EXPECT_EQ(file.substr(0, 12), "7B0022007000");
    EXPECT_EQ(file.find_first_not_of("0123456789ABCDEF"), std::string::npos);
    EXPECT_FALSE(engine::Files::Exists(SaveLoadSystem::GetPath("vorlaconfig.wsls.tmp")));
}

TEST(SaveFormat, DefaultRecordTextHasEveryMemberInOrder) {
    const std::string expected = std::string(R"({"playerDB":{)")
        + R"("isAudioEnable":true,"isVibrationsEnable":true,"isTutorialComplete":false,"tutorialIndex":0,)"
        + R"("moneyAmount":{"value":0},"purchaseData":{"values":[]},"upgradesLevelsData":{"values":[]},)"
        + R"("scoreAmount":{"value":0},"serviceOrdersAmountData":{"values":[]},"cacheOrderedResourcesTypes":[],)"
        + R"("currentUnlockedMinesAmount":0,"currentMineIndex":0,"currentMineLevelIndex":0,)"
        + R"("blockHealthData":{"values":[]},"minedResourcesData":{"values":[]},"zonesResourcesData":{"values":[]},)"
        + R"("purchasedWorkersAmountByType":{"values":[]},"truckServicedAmountById":{"values":[]}}})";
    EXPECT_EQ(ToJsonText(DefaultRecord()), expected);
}

// Enumerations as their numbers, records as objects of their fields in order, floats as numbers.
TEST(SaveFormat, ValueFormsOfEachKindOfMember) {
    ProjectData data = DefaultRecord();
    PlayerDB& db = *data.playerDB;
    db.moneyAmount.SetValue(250);
    db.purchaseData.Add("Zeta", {100, 40});
    db.serviceOrdersAmountData.Add(ResourceType::Ruby, 2);
    db.cacheOrderedResourcesTypes = {ResourceType::Gold, ResourceType::Money};
    db.blockHealthData.Add(42, 0.1f);
    db.minedResourcesData.Add(5, {ResourceType::Silver, {1.5f, -0.25f, 2.0f}});
    db.zonesResourcesData.Add("Furnace_Output", {ResourceType::Copper, ResourceType::Opal});
    db.purchasedWorkersAmountByType.Add(WorkerType::Mover, 2);
    const std::string json = ToJsonText(data);
    const char* fragments[] = {
        R"("moneyAmount":{"value":250},)",
        R"("purchaseData":{"values":[{"key":"Zeta","value":{"price":100,"remainingPrice":40}}]},)",
        R"("serviceOrdersAmountData":{"values":[{"key":21,"value":2}]},)",
        R"("cacheOrderedResourcesTypes":[12,1],)",
        R"("blockHealthData":{"values":[{"key":42,"value":0.1}]},)",
        R"("minedResourcesData":{"values":[{"key":5,"value":{"resourceType":11,"position":{"x":1.5,"y":-0.25,"z":2}}}]},)",
        R"("zonesResourcesData":{"values":[{"key":"Furnace_Output","value":[10,28]}]},)",
        R"("purchasedWorkersAmountByType":{"values":[{"key":3,"value":2}]},)",
    };
    for (const char* fragment : fragments) EXPECT_NE(json.find(fragment), std::string::npos) << fragment << "\n" << json;
}

TEST(SaveFormat, WorkedEncodings) {
    struct Case {
        std::string text;
        std::string hex;
    };
    const Case cases[] = {
        {"abc", "610062006300"},
        {"{}", "7B007D00"},
        {"\xC3\xA9", "E900"},                // é
        {"\xE2\x82\xAC", "AC20"},            // €
        {"\xF0\x9F\x98\x80", "3DD800DE"},    // U+1F600, a surrogate pair
        {"", ""},
    };
    for (const auto& c : cases) {
        BinaryEncryptor encryptor;
        EXPECT_EQ(encryptor.Encode(c.text), c.hex) << c.text;
        std::string decoded;
        ASSERT_TRUE(encryptor.Decode(c.hex, decoded));
        EXPECT_EQ(decoded, c.text);
        std::string lower = c.hex;
        for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        ASSERT_TRUE(encryptor.Decode(lower, decoded));
        EXPECT_EQ(decoded, c.text);
    }
}

TEST(SaveFormat, RoundTripKeepsValuesFloatsAndMapOrder) {
    TempDataFolder folder;
    const ProjectData saved = FilledRecord();
    ASSERT_TRUE(SaveLoadSystem::TrySaveData(saved));

    ProjectData loaded;
    ASSERT_EQ(SaveLoadSystem::LoadData(loaded), SaveLoadResult::Loaded);
    ASSERT_TRUE(loaded.playerDB);
    EXPECT_EQ(*loaded.playerDB, *saved.playerDB);
    EXPECT_EQ(Keys(loaded.playerDB->purchaseData), (std::vector<std::string>{"Zeta", "Alpha"}));
    EXPECT_EQ(Keys(loaded.playerDB->blockHealthData), (std::vector<int>{42, 7, -1, 3, 9}));
    EXPECT_EQ(Keys(loaded.playerDB->serviceOrdersAmountData), (std::vector<ResourceType>{ResourceType::Ruby, ResourceType::Copper}));
    for (const auto& e : saved.playerDB->blockHealthData)
        EXPECT_EQ(std::bit_cast<std::uint32_t>(loaded.playerDB->blockHealthData.At(e.key)), std::bit_cast<std::uint32_t>(e.value)) << e.key;
    EXPECT_EQ(ToJsonText(loaded), ToJsonText(saved));
}

TEST(SaveFormat, WrittenFileIsStandardJsonAfterDecoding) {
    TempDataFolder folder;
    ASSERT_TRUE(SaveLoadSystem::TrySaveData(FilledRecord()));
    std::string json;
    ASSERT_TRUE(BinaryEncryptor().Decode(SaveFileText(), json));
    const auto parsed = nlohmann::json::parse(json); // throws when not standard JSON
    const auto& db = parsed.at("playerDB");
    EXPECT_EQ(db.at("moneyAmount").at("value"), 250);
    EXPECT_EQ(db.at("serviceOrdersAmountData").at("values").at(0).at("key"), 21);
    EXPECT_EQ(db.at("minedResourcesData").at("values").at(0).at("value").at("resourceType"), 11);
    EXPECT_FLOAT_EQ(db.at("minedResourcesData").at("values").at(0).at("value").at("position").at("x").get<float>(), 1.5f);
    EXPECT_EQ(db.at("zonesResourcesData").at("values").at(1).at("key"), "Déjà_€_Zone");
    EXPECT_EQ(json.find(' '), std::string::npos);
}

TEST(SaveFormat, HandWrittenEscapesAndSpacingRead) {
    TempDataFolder folder;
    WriteSaveFile(Hex("{ \"playerDB\" : {\n \"truckServicedAmountById\": {\"values\": [ {\"key\": \"\\u00e9\\ud83d\\ude00\\/\", \"value\": 2} ]} } }"));
    ProjectData loaded;
    ASSERT_TRUE(SaveLoadSystem::TryLoadData(loaded));
    EXPECT_EQ(loaded.playerDB->truckServicedAmountById.At("\xC3\xA9\xF0\x9F\x98\x80/"), 2);
}

TEST(SaveFormat, LowerCaseFileLoadsTheSameRecord) {
    TempDataFolder folder;
    std::string hex = Hex(ToJsonText(FilledRecord()));
    for (char& c : hex) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    WriteSaveFile(hex);
    ProjectData loaded;
    ASSERT_TRUE(SaveLoadSystem::TryLoadData(loaded));
    EXPECT_EQ(*loaded.playerDB, *FilledRecord().playerDB);
}

TEST(SaveFormat, NoFileLoadsNothingAndLogsNothing) {
    TempDataFolder folder;
    engine::LogCapture log;
    ProjectData data;
    EXPECT_EQ(SaveLoadSystem::LoadData(data), SaveLoadResult::NoFile);
    EXPECT_FALSE(data.playerDB);
    EXPECT_TRUE(log.Entries().empty());
}

TEST(SaveFormat, MissingMembersKeepDefaultsAndUnknownOnesAreIgnored) {
    TempDataFolder folder;
    WriteSaveFile(Hex(R"({"playerDB":{"tutorialIndex":4,"somethingNew":[1,2]},"extra":true})"));
    ProjectData data;
    ASSERT_TRUE(SaveLoadSystem::TryLoadData(data));
    PlayerDB expected;
    expected.tutorialIndex = 4;
    EXPECT_EQ(*data.playerDB, expected);

    WriteSaveFile(Hex("{}"));
    ASSERT_TRUE(SaveLoadSystem::TryLoadData(data));
    EXPECT_FALSE(data.playerDB); // a file without a player record
}

TEST(SaveFormat, DamagedFilesAreReportedAndLeaveTheRecordAlone) {
    struct Case {
        const char* what;
        std::string file;
    };
    const Case cases[] = {
        {"odd length", Hex("{}") + "7"},
        {"non-hexadecimal character", "7B00ZZ00"},
        {"empty file", ""},
        {"not JSON", Hex("hello")},
        {"not the record", Hex("[1,2,3]")},
        {"wrong kind of value", Hex(R"({"playerDB":{"tutorialIndex":"four"}})")},
        {"int out of range", Hex(R"({"playerDB":{"tutorialIndex":4294967296}})")},
        {"repeated map key", Hex(R"({"playerDB":{"upgradesLevelsData":{"values":[{"key":"a","value":1},{"key":"a","value":2}]}}})")},
        {"repeated member", Hex(R"({"playerDB":{"tutorialIndex":1,"tutorialIndex":2}})")},
        {"truncated", Hex(ToJsonText(DefaultRecord()).substr(0, 300))},
        {"text after the record", Hex(R"({"playerDB":{}} {})")},
        {"trailing comma", Hex(R"({"playerDB":{"tutorialIndex":1,}})")},
        {"control character in a text", Hex("{\"playerDB\":{\"truckServicedAmountById\":{\"values\":[{\"key\":\"a\tb\",\"value\":1}]}}}")},
        {"nesting beyond any record", Hex(R"({"playerDB":{"x":)" + std::string(100000, '[') + std::string(100000, ']') + "}}")},
        {"lone surrogate escape", Hex(R"({"playerDB":{"truckServicedAmountById":{"values":[{"key":"\ud83d","value":1}]}}})")},
    };
    for (const auto& c : cases) {
        TempDataFolder folder;
        WriteSaveFile(c.file);
        engine::LogCapture log;
        ProjectData data = FilledRecord();
        EXPECT_EQ(SaveLoadSystem::LoadData(data), SaveLoadResult::Damaged) << c.what;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "is damaged")) << c.what;
        EXPECT_EQ(*data.playerDB, *FilledRecord().playerDB) << c.what;
    }
}

TEST(SaveFormat, DamagedFileIsKeptAsideUnderNewNames) {
    TempDataFolder folder;
    engine::LogCapture log;
    WriteSaveFile("XYZ");
    const auto first = SaveLoadSystem::SetAsideDamagedFile<ProjectData>();
    WriteSaveFile("QQ");
    const auto second = SaveLoadSystem::SetAsideDamagedFile<ProjectData>();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->filename(), "vorlaconfig.wsls.damaged");
    EXPECT_EQ(second->filename(), "vorlaconfig.wsls.damaged-2");
    EXPECT_EQ(engine::Files::ReadAll(*first), "XYZ");
    EXPECT_FALSE(engine::Files::Exists(SaveLoadSystem::GetPath("vorlaconfig.wsls")));
}

TEST(SaveFormat, RecordWithoutAttributeIsNeitherSavedNorLoaded) {
    TempDataFolder folder;
    engine::LogCapture log;
    PlayerDB notARoot;
    EXPECT_FALSE(SaveLoadSystem::TrySaveData(notARoot));
    EXPECT_FALSE(SaveLoadSystem::TryLoadData(notARoot));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "SaveLoadDataAttribute was not found!"));
}

TEST(SaveFormat, FailedWriteIsLoggedAndKeepsTheOldFile) {
    TempDataFolder folder;
    ASSERT_TRUE(SaveLoadSystem::TrySaveData(DefaultRecord()));
    const std::string before = SaveFileText();
    // A folder where the temporary file should go makes the write fail.
    std::filesystem::create_directories(SaveLoadSystem::GetPath("vorlaconfig.wsls.tmp"));
    engine::LogCapture log;
    EXPECT_FALSE(SaveLoadSystem::TrySaveData(FilledRecord()));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "was not written"));
    EXPECT_EQ(SaveFileText(), before);
}
