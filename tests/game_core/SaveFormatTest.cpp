/*
 * Checks the save format from the record in memory to the bytes on disk and back. ToJsonText turns
 * a ProjectData into compact JSON, BinaryEncryptor turns that into hexadecimal digits of UTF-16
 * units, and SaveLoadSystem writes and reads the file. The tests pin exact texts and sizes, feed
 * in hand-made and damaged files, and look at the result code, the log and the files in the
 * folder. Tests that touch the disk create a TempDataFolder first, because the helpers reach the
 * save file through SaveLoadSystem::GetPath.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <bit>
#include <csignal>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "game/localdb/ProjectData.h"
#include "game/tools/saveload/SaveLoadSystem.h"
#include "game/tools/saveload/encryption/BinaryEncryptor.h"
#include "TempDataFolder.h"

using namespace Kestrova;

namespace {

// Lets the process write files of at most `bytes` bytes (a write beyond fails with EFBIG
// instead of raising SIGXFSZ) while it lives.
class FileSizeLimit {
public:
    // The signal is ignored before the limit goes down, since the default action of SIGXFSZ ends
    // the process. Only the soft limit is lowered: the hard one stays as it was, so the destructor
    // can raise the soft one again without special rights.
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = previous_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Undoes the constructor in reverse: first the limit, then the handler, so there is no moment
    // with a low limit and the default signal action. The limit counts for the whole process, so
    // an object of this class should live only around the write under test.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

// A new ProjectData holds no player record, so one has to be made before the fields can be used.
ProjectData DefaultRecord() {
    ProjectData data;
    data.playerDB = std::make_shared<PlayerDB>();
    return data;
}

// The fallback text contains characters no encoded file has, so a missing file cannot be mistaken
// for an expected content.
std::string SaveFileText() {
    return engine::Files::ReadAll(SaveLoadSystem::GetPath("vorlaconfig.wsls")).value_or("<missing>");
}

// Writes the text as it stands, without encoding it, so tests can store broken digits. Binary mode
// keeps line ends unchanged.
void WriteSaveFile(const std::string& text) {
    std::ofstream(SaveLoadSystem::GetPath("vorlaconfig.wsls"), std::ios::binary) << text;
}

// Encodes JSON the way the game stores it, which lets a damaged record get past the digit stage
// and fail in the reader.
std::string Hex(const std::string& json) { return BinaryEncryptor().Encode(json); }

// A record with something in every field, entries deliberately out of key order.
ProjectData FilledRecord() {
    // Each call builds a new record, so comparing a loaded one with another FilledRecord() never
    // compares an object with itself.
    ProjectData data = DefaultRecord();
    PlayerDB& db = *data.playerDB;
    db.isAudioEnable = false;
    db.isTutorialComplete = true;
    db.tutorialIndex = 7;
    db.moneyAmount.SetValue(250);
    // The score may be negative, while a negative amount of money makes a file damaged.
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
    // These floats are hard to carry through text: 0.1 has no exact binary form, 1e-7 tends to be
    // written with an exponent, 3.4028235e38 is the largest finite float, -0.0 has only its sign
    // to lose, and 16777217 is 2^24 + 1, which already rounds to 16777216 as a float.
    db.blockHealthData.Add(42, 0.1f);
    db.blockHealthData.Add(7, 1e-7f);
    db.blockHealthData.Add(-1, 3.4028235e38f);
    db.blockHealthData.Add(3, -0.0f);
    db.blockHealthData.Add(9, 16777217.0f);
    db.minedResourcesData.Add(5, {ResourceType::Silver, {1.5f, -0.333333343f, 2e-3f}});
    db.zonesResourcesData.Add("Furnace_Output", {ResourceType::Gold, ResourceType::Gold});
    // Characters of two and three UTF-8 bytes in a key, together with an empty list as the value.
    db.zonesResourcesData.Add("Déjà_€_Zone", {});
    db.purchasedWorkersAmountByType.Add(WorkerType::Mover, 2);
    db.truckServicedAmountById.Add("OreDepartment", 6);
    db.truckServicedAmountById.Add("Say\"hi\"\\\n\x01", 1); // escapes on the way out and back
    return data;
}

// Collects the keys in the order the map iterates, so a test can check that order and not only the
// contents.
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
    // The text is plain ASCII, so each of its 559 characters becomes one 16-bit unit of four
    // digits, and 559 * 4 gives the 2236 characters expected of the file below.
    EXPECT_EQ(json.size(), 559u);
    EXPECT_EQ(json.substr(0, 60), R"({"playerDB":{"isAudioEnable":true,"isVibrationsEnable":true,)");

    ASSERT_TRUE(SaveLoadSystem::TrySaveData(DefaultRecord()));
    const std::string file = SaveFileText();
    EXPECT_EQ(file.size(), 2236u);
    // The first three characters, each with its low byte first: { is 7B00, the quotation mark 2200
    // and p 7000.
    EXPECT_EQ(file.substr(0, 12), "7B0022007000");
    EXPECT_EQ(file.find_first_not_of("0123456789ABCDEF"), std::string::npos);
    // The write goes through a temporary file, and none may be left after a successful save.
    EXPECT_FALSE(engine::Files::Exists(SaveLoadSystem::GetPath("vorlaconfig.wsls.tmp")));
}

TEST(SaveFormat, DefaultRecordTextHasEveryMemberInOrder) {
    // Spells out all 18 members. Empty maps and lists are written too, so a member absent from a
    // file always means that the file differs from what the game writes. Reordering or renaming a
    // member of PlayerDB fails here.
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
    // Maps are lists of key and value objects, not JSON objects, which lets keys be numbers: Ruby
    // is stored as 21 and Mover as 3. These numbers are part of the format, so renumbering an
    // enumeration would change the meaning of existing files. A whole float such as 2.0 is written
    // as 2.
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
    // The comma ending each fragment fixes where the value stops, so 250 could not pass as the
    // start of 2500.
    for (const char* fragment : fragments) EXPECT_NE(json.find(fragment), std::string::npos) << fragment << "\n" << json;
}

TEST(SaveFormat, WorkedEncodings) {
    struct Case {
        std::string text;
        std::string hex;
    };
    // Digits stand for UTF-16 units, low byte first. The euro sign is U+20AC and gives AC20.
    // U+1F600 lies above the 16-bit range: taking off 0x10000 leaves 0xF600, whose upper ten bits
    // 0x3D make D83D and whose lower ten bits 0x200 make DE00, so the digits are 3DD8 and 00DE.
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
        // Encoding writes capital digits, but decoding has to accept small ones as well.
        std::string lower = c.hex;
        // The cast to unsigned char is needed because std::tolower is undefined for negative
        // values other than EOF.
        for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        ASSERT_TRUE(encryptor.Decode(lower, decoded));
        EXPECT_EQ(decoded, c.text);
    }
}

TEST(SaveFormat, RoundTripKeepsValuesFloatsAndMapOrder) {
    TempDataFolder folder;
    const ProjectData saved = FilledRecord();
    ASSERT_TRUE(SaveLoadSystem::TrySaveData(saved));

    // Starts without a player record, so the one checked below was made by the load.
    ProjectData loaded;
    ASSERT_EQ(SaveLoadSystem::LoadData(loaded), SaveLoadResult::Loaded);
    ASSERT_TRUE(loaded.playerDB);
    EXPECT_EQ(*loaded.playerDB, *saved.playerDB);
    // The order of adding, not the sorted order, which would put Alpha first.
    EXPECT_EQ(Keys(loaded.playerDB->purchaseData), (std::vector<std::string>{"Zeta", "Alpha"}));
    EXPECT_EQ(Keys(loaded.playerDB->blockHealthData), (std::vector<int>{42, 7, -1, 3, 9}));
    EXPECT_EQ(Keys(loaded.playerDB->serviceOrdersAmountData), (std::vector<ResourceType>{ResourceType::Ruby, ResourceType::Copper}));
    // Compares bits because == treats -0.0 and 0.0 as equal and would miss a lost sign.
    for (const auto& e : saved.playerDB->blockHealthData)
        EXPECT_EQ(std::bit_cast<std::uint32_t>(loaded.playerDB->blockHealthData.At(e.key)), std::bit_cast<std::uint32_t>(e.value)) << e.key;
    // Comparing the texts covers the order of entries in the remaining maps too.
    EXPECT_EQ(ToJsonText(loaded), ToJsonText(saved));
}

TEST(SaveFormat, WrittenFileIsStandardJsonAfterDecoding) {
    TempDataFolder folder;
    ASSERT_TRUE(SaveLoadSystem::TrySaveData(FilledRecord()));
    std::string json;
    ASSERT_TRUE(BinaryEncryptor().Decode(SaveFileText(), json));
    // Reads the text with a general JSON parser instead of the game's own reader, so a mistake
    // shared by the game's writer and reader would still be noticed.
    const auto parsed = nlohmann::json::parse(json); // throws when not standard JSON
    const auto& db = parsed.at("playerDB");
    EXPECT_EQ(db.at("moneyAmount").at("value"), 250);
    // Entry 0 is Ruby because it was added before Copper.
    EXPECT_EQ(db.at("serviceOrdersAmountData").at("values").at(0).at("key"), 21);
    EXPECT_EQ(db.at("minedResourcesData").at("values").at(0).at("value").at("resourceType"), 11);
    EXPECT_FLOAT_EQ(db.at("minedResourcesData").at("values").at(0).at("value").at("position").at("x").get<float>(), 1.5f);
    EXPECT_EQ(db.at("zonesResourcesData").at("values").at(1).at("key"), "Déjà_€_Zone");
    // Holds only while no text in FilledRecord contains a space, so keep that in mind when adding
    // keys there.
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
    // Only the digits change case here. The texts inside the record are already encoded, so their
    // letters stay as they were.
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
    // A result of its own, apart from Damaged, because a first start is not an error and must
    // leave the log empty.
    EXPECT_EQ(SaveLoadSystem::LoadData(data), SaveLoadResult::NoFile);
    EXPECT_FALSE(data.playerDB);
    EXPECT_TRUE(log.Entries().empty());
}

TEST(SaveFormat, MissingMembersKeepDefaultsAndUnknownOnesAreIgnored) {
    TempDataFolder folder;
    // Has unknown members both beside the player record and inside it, and one of them is a list
    // that has to be skipped as a whole.
    WriteSaveFile(Hex(R"({"playerDB":{"tutorialIndex":4,"somethingNew":[1,2]},"extra":true})"));
    ProjectData data;
    ASSERT_TRUE(SaveLoadSystem::TryLoadData(data));
    PlayerDB expected;
    expected.tutorialIndex = 4;
    EXPECT_EQ(*data.playerDB, expected);
}

// A damaged member name resets that part of the record: it loads, but says what it skipped
// and what took its default, with the path to each.
TEST(SaveFormat, UnknownAndMissingMembersAreNamedInAWarning) {
    TempDataFolder folder;
    std::string json = ToJsonText(FilledRecord());
    // The old name has to occur in the text: otherwise find gives npos and replace throws. The
    // quotation marks in the argument make sure that a whole name is matched and not part of a
    // longer one.
    const auto rename = [&](const std::string& from, const std::string& to) { json.replace(json.find(from), from.size(), to); };
    rename("\"moneyAmount\"", "\"mkneyAmount\"");
    rename("\"currentMineIndex\"", "\"currentMineIdx\"");
    WriteSaveFile(Hex(json));
    engine::LogCapture log;
    ProjectData data;
    JsonReadNotes notes;
    ASSERT_EQ(SaveLoadSystem::LoadData(data, &notes), SaveLoadResult::Loaded);
    EXPECT_EQ(data.playerDB->moneyAmount.Value(), 0);
    EXPECT_EQ(data.playerDB->tutorialIndex, 7);
    using Kind = JsonMemberNote::Kind;
    // Unknown members are noted as they are met, but a missing one is certain only when the object
    // has ended, so the missing ones come last. Each group keeps its own order, by file and by
    // record.
    EXPECT_EQ(notes.listed, (std::vector<JsonMemberNote>{{Kind::Unknown, "playerDB.mkneyAmount"},
                                                         {Kind::Unknown, "playerDB.currentMineIdx"},
                                                         {Kind::Missing, "playerDB.moneyAmount"},
                                                         {Kind::Missing, "playerDB.currentMineIndex"}}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "does not know were skipped (playerDB.mkneyAmount, playerDB.currentMineIdx)"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "take their defaults (playerDB.moneyAmount, playerDB.currentMineIndex)"));
    // Skipped names are worth a warning but no error, since the record still loads.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// Notes inside a long list are named by index, and past a hundred only counted.
TEST(SaveFormat, NotesInListsNameTheEntryAndStopAtAHundred) {
    std::string entries;
    // Each entry is complete except for the extra "owner", so it yields exactly one note. The
    // comma goes before every entry but the first, because a trailing comma would make the text
    // damaged.
    for (int i = 0; i < 150; ++i) entries += (i ? "," : "") + std::string(R"({"key":)") + std::to_string(i) + R"(,"value":{"resourceType":1,"position":{"x":0,"y":0,"z":0},"owner":"x"}})";
    ProjectData data;
    // Reads straight from a text, so this test needs no data folder.
    const StoredTextRead read = SaveLoadSystem::ReadStoredText(Hex(R"({"playerDB":{"minedResourcesData":{"values":[)" + entries + "]}}}"), data);
    ASSERT_EQ(read.result, SaveLoadResult::Loaded) << read.problem;
    // The list stops at the limit while count goes on, so a long damaged list cannot make the
    // notes grow without bound.
    ASSERT_EQ(read.notes.listed.size(), JsonReader::kMaxNotes);
    EXPECT_EQ(read.notes.listed[3].path, "playerDB.minedResourcesData.values[3].value.owner");
    // The record has 18 members and the text supplies only minedResourcesData, which leaves 17
    // missing and a total of 167.
    EXPECT_EQ(read.notes.count, 150u + 17u); // and the 17 members of the player record it lacks
}

TEST(SaveFormat, WhiteSpaceAfterTheDigitsIsAccepted) {
    const std::string hex = Hex(ToJsonText(FilledRecord()));
    // An editor may add a line end when saving the file. The tails have one, two and four
    // characters, so the count of digits must be taken without them.
    for (const char* tail : {"\n", "\r\n", " \t\n\n"}) {
        ProjectData data;
        EXPECT_EQ(SaveLoadSystem::ReadStoredText(hex + tail, data).result, SaveLoadResult::Loaded) << tail;
        EXPECT_EQ(ToJsonText(data), ToJsonText(FilledRecord()));
    }
}

// Linear in the number of entries: a million items in one pile read as quickly as the text is long.
TEST(SaveFormat, AMillionItemsInOnePileLoad) {
    ProjectData data = DefaultRecord();
    // Copper is stored as 10, so an item takes three characters with its comma and twelve digits
    // in the file, about 12 million altogether. The size check below keeps this within what a load
    // accepts.
    data.playerDB->zonesResourcesData.Add("Zones_CopperOrePile", std::vector<ResourceType>(1000000, ResourceType::Copper));
    const std::string file = Hex(ToJsonText(data));
    ASSERT_LE(file.size(), SaveLoadSystem::kMaxFileBytes);
    ProjectData loaded;
    ASSERT_EQ(SaveLoadSystem::ReadStoredText(file, loaded).result, SaveLoadResult::Loaded);
    EXPECT_EQ(loaded.playerDB->zonesResourcesData.At("Zones_CopperOrePile").size(), 1000000u);
}

// Whatever is wrong with a file, the result is Damaged, an error is logged, and the caller's
// record keeps its old contents.
TEST(SaveFormat, DamagedFilesAreReportedAndLeaveTheRecordAlone) {
    struct Case {
        const char* what;
        std::string file;
    };
    // The cases run from the digits through the JSON grammar to the rules of the record. Some sit
    // right at a limit: -2147483649 is one below the smallest 32-bit int, 3.5e38 is just above the
    // largest float of about 3.4028235e38, and 41 left to pay is one more than the price of 40.
    // The 100000 nested brackets would exhaust the stack of a reader that recurses without a depth
    // limit.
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
        {"no player record", Hex("{}")},
        {"one damaged digit in the player record's name", Hex(R"({"plbyerDB":{"tutorialIndex":1}})")},
        {"null player record", Hex(R"({"playerDB":null})")},
        {"integer written as 1e400", Hex(R"({"playerDB":{"tutorialIndex":1e400}})")},
        {"float beyond 32 bits", Hex(R"({"playerDB":{"blockHealthData":{"values":[{"key":1,"value":1e400}]}}})")},
        {"float just beyond 32 bits", Hex(R"({"playerDB":{"blockHealthData":{"values":[{"key":1,"value":3.5e38}]}}})")},
        {"integer beyond 32 bits in a map", Hex(R"({"playerDB":{"upgradesLevelsData":{"values":[{"key":"a","value":-2147483649}]}}})")},
        {"integer with a fraction", Hex(R"({"playerDB":{"moneyAmount":{"value":2.5}}})")},
        {"negative money", Hex(R"({"playerDB":{"moneyAmount":{"value":-1}}})")},
        {"negative price", Hex(R"({"playerDB":{"purchaseData":{"values":[{"key":"Lamp","value":{"price":-40,"remainingPrice":-40}}]}}})")},
        {"more left to pay than the price", Hex(R"({"playerDB":{"purchaseData":{"values":[{"key":"Lamp","value":{"price":40,"remainingPrice":41}}]}}})")},
        {"negative count in a map", Hex(R"({"playerDB":{"purchasedWorkersAmountByType":{"values":[{"key":3,"value":-2}]}}})")},
        {"negative mine index", Hex(R"({"playerDB":{"currentMineIndex":-1}})")},
        {"purchase entry without its value", Hex(R"({"playerDB":{"purchaseData":{"values":[{"key":"Lamp"}]}}})")},
        {"purchase entry without its key", Hex(R"({"playerDB":{"purchaseData":{"values":[{"value":{"price":40,"remainingPrice":40}}]}}})")},
        {"purchase without what is left to pay", Hex(R"({"playerDB":{"purchaseData":{"values":[{"key":"Lamp","value":{"price":40}}]}}})")},
        {"money without its value", Hex(R"({"playerDB":{"moneyAmount":{"valeu":5}}})")},
        {"map without its entry list", Hex(R"({"playerDB":{"purchaseData":{"vaLues":[]}}})")},
        {"position without a coordinate", Hex(R"({"playerDB":{"minedResourcesData":{"values":[{"key":1,"value":{"resourceType":10,"position":{"x":1,"y":2}}}]}}})")},
        {"unknown resource type", Hex(R"({"playerDB":{"cacheOrderedResourcesTypes":[12,999]}})")},
    };
    for (const auto& c : cases) {
        TempDataFolder folder;
        WriteSaveFile(c.file);
        engine::LogCapture log;
        // Starts from a filled record on purpose. If the reader wrote into it before finding the
        // damage, the comparison below would show it, whereas an empty record could hide a partial
        // load.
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
    // No path is passed: the type argument tells which save file is meant.
    const auto first = SaveLoadSystem::SetAsideDamagedFile<ProjectData>();
    WriteSaveFile("QQ");
    const auto second = SaveLoadSystem::SetAsideDamagedFile<ProjectData>();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->filename(), "vorlaconfig.wsls.damaged");
    // The second file gets a number, so the one kept first is not overwritten.
    EXPECT_EQ(second->filename(), "vorlaconfig.wsls.damaged-2");
    EXPECT_EQ(engine::Files::ReadAll(*first), "XYZ");
    // The damaged file is moved and not copied, so the next start finds no save file under the
    // usual name.
    EXPECT_FALSE(engine::Files::Exists(SaveLoadSystem::GetPath("vorlaconfig.wsls")));
}

TEST(SaveFormat, RecordWithoutAttributeIsNeitherSavedNorLoaded) {
    TempDataFolder folder;
    engine::LogCapture log;
    PlayerDB notARoot;
    // A PlayerDB is only a part of ProjectData and has no save file of its own. The save and the
    // load each refuse it with one error, which makes the two counted below.
    EXPECT_FALSE(SaveLoadSystem::TrySaveData(notARoot));
    EXPECT_FALSE(SaveLoadSystem::TryLoadData(notARoot));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "SaveLoadDataAttribute was not found!"));
}

TEST(SaveFormat, FailedWriteIsLoggedAndKeepsTheOldFile) {
    TempDataFolder folder;
    ASSERT_TRUE(SaveLoadSystem::TrySaveData(DefaultRecord()));
    // Remembers the good file, to be compared after the failed write.
    const std::string before = SaveFileText();
    engine::LogCapture log;
    {
        // Even a default record takes 2236 bytes, so this write is sure to hit the limit. The
        // block ends the limit before the checks, because it would also apply to other files the
        // process writes.
        FileSizeLimit limit(100); // the disk is full after 100 bytes
        EXPECT_FALSE(SaveLoadSystem::TrySaveData(FilledRecord()));
    }
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "was not written"));
    EXPECT_EQ(SaveFileText(), before);
    // A default-constructed directory_iterator is the end, so this counts the entries in the
    // folder. The one left is the old save file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1) << "the temporary file is gone";
}

// What an interrupted write left behind: its temporary file goes at the next load, and a
// folder of the temporary file's old fixed name no longer blocks a save.
TEST(SaveFormat, LeftoversOfAnInterruptedWriteNeitherStayNorBlock) {
    TempDataFolder folder;
    ASSERT_TRUE(SaveLoadSystem::TrySaveData(FilledRecord()));
    // Two kinds of leftover, one with a random-looking ending and one with the plain name, and the
    // load has to remove both.
    std::ofstream(SaveLoadSystem::GetPath("vorlaconfig.wsls.tmp-Ab12Cd")) << "7B00";
    std::ofstream(SaveLoadSystem::GetPath("vorlaconfig.wsls.tmp")) << "7B00";
    // A folder whose name begins like a temporary file. It must not keep the load from succeeding.
    std::filesystem::create_directories(SaveLoadSystem::GetPath("vorlaconfig.wsls.tmp-folder"));
    engine::LogCapture log;
    ProjectData data;
    ASSERT_EQ(SaveLoadSystem::LoadData(data), SaveLoadResult::Loaded);
    EXPECT_FALSE(engine::Files::Exists(SaveLoadSystem::GetPath("vorlaconfig.wsls.tmp-Ab12Cd")));
    EXPECT_FALSE(engine::Files::Exists(SaveLoadSystem::GetPath("vorlaconfig.wsls.tmp")));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "left over from an interrupted write"));

    // Now a folder holds the plain temporary name, so a save that insisted on that name could not
    // open its file.
    std::filesystem::create_directories(SaveLoadSystem::GetPath("vorlaconfig.wsls.tmp"));
    EXPECT_TRUE(SaveLoadSystem::TrySaveData(DefaultRecord()));
    EXPECT_EQ(SaveFileText(), Hex(ToJsonText(DefaultRecord())));
}

// Only a regular file of a size a record can have is read; nothing blocks or fills memory.
TEST(SaveFormat, WhatIsNotASaveFileIsDamagedUnread) {
    struct Case {
        const char* what;
        // Returns nothing, which the FIFO case needs: ASSERT_EQ leaves the function with a plain
        // return and does not compile in one that returns a value.
        std::function<void(const std::filesystem::path&)> make;
        const char* problem;
    };
    // The kind of file has to be checked before anything is read. Opening a FIFO for reading waits
    // until somebody writes to it, and /dev/zero never comes to an end. The first case is two
    // characters over the size limit.
    const Case cases[] = {
        {"larger than any record", [](const auto& path) { std::ofstream(path) << std::string(SaveLoadSystem::kMaxFileBytes + 2, '0'); },
         "larger than"},
        {"a FIFO", [](const auto& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }, "not a regular file"},
        {"a link to an endless device", [](const auto& path) { std::filesystem::create_symlink("/dev/zero", path); }, "not a regular file"},
        {"a folder", [](const auto& path) { std::filesystem::create_directories(path); }, "not a regular file"},
    };
    for (const auto& c : cases) {
        TempDataFolder folder;
        c.make(SaveLoadSystem::GetPath("vorlaconfig.wsls"));
        engine::LogCapture log;
        ProjectData data = FilledRecord();
        EXPECT_EQ(SaveLoadSystem::LoadData(data), SaveLoadResult::Damaged) << c.what;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.problem)) << c.what;
        EXPECT_EQ(*data.playerDB, *FilledRecord().playerDB) << c.what;
        // Setting aside has to work for links, folders and FIFOs too, or the path would stay
        // blocked for the next save.
        const auto kept = SaveLoadSystem::SetAsideDamagedFile<ProjectData>();
        EXPECT_TRUE(kept) << c.what;
        // symlink_status looks at the link itself. A plain exists would follow a link to its
        // target and so answer a different question.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(SaveLoadSystem::GetPath("vorlaconfig.wsls")))) << c.what;
    }
}
