/*
 * Checks the life of the player record around LocalDB: loaded or made on the first frame, written
 * on a pause or on SaveImmediate, and kept aside when the file is damaged. LocalDBScene puts
 * LocalDB, Level and analytics into one test world whose data folder holds both the save file and
 * the event log. Tests place a file in that folder before Start, since the first frame is what
 * reads it, and afterwards look at the record, the log and the files left behind.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "game/Level.h"
#include "game/localdb/LocalDB.h"
#include "game/managers/AnalyticsManager.h"
#include "game/services/AnalyticsService.h"
#include "game/tools/saveload/SaveLoadSystem.h"
#include "game/tools/saveload/encryption/BinaryEncryptor.h"
#include "GameTestWorld.h"

using namespace Kestrova;

namespace {

// A scene with the record holder, analytics and the level (steps of later subsystems absent).
struct LocalDBScene {
    GameTestWorld t;
    LocalDB* localDB = nullptr;
    Level* level = nullptr;
    std::vector<std::string> hooks;

    // Taking the folder as an argument lets two scenes, one after the other, work on the same
    // files, which is how a restart is played. The event log goes into that folder too, so it
    // survives the first scene along with the save file.
    explicit LocalDBScene(GameTestWorld::DataFolder folder = {}) : t(std::move(folder)) {
        AnalyticsService::Instance().Activate({}, t.Folder() / "events.log");
        t.Add<AnalyticsManager>("Analytics");
        localDB = &t.Add<LocalDB>("LocalDB");
        level = &t.Add<Level>("Level");
        // Has to be set before the first frame, because the start-up steps of Level load the
        // record through it.
        level->localDB = localDB;
        level->Sequence().prepareSave = [this](Level&) { hooks.push_back("prepare"); };
        level->Sequence().resetCacheSave = [this](Level&) { hooks.push_back("reset"); };
    }
    void Start() { t.Frames(1); }
    PlayerDB& Player() { return *t.mediator->Get<PlayerDB>(); }
    // A log that was never written reads as an empty text, so a test for no events passes whether
    // or not the file exists.
    std::string Events() { return engine::Files::ReadAll(t.Folder() / "events.log").value_or(""); }
    std::filesystem::path SaveFile() const { return t.Folder() / "vorlaconfig.wsls"; }
};

} // namespace

TEST(LocalDB, FirstStartMakesADefaultRecordAndReportsTheFirstLaunch) {
    LocalDBScene s;
    s.Start();
    EXPECT_EQ(s.Player(), PlayerDB());
    EXPECT_TRUE(s.Player().isAudioEnable && s.Player().isVibrationsEnable);
    EXPECT_EQ(s.Events(), "first_launch\t{\"value\":\"first_launch\", }\n");
    EXPECT_FALSE(engine::Files::Exists(s.SaveFile())); // nothing is written at start
}

TEST(LocalDB, PauseWritesAfterPrepareAndARestartLoadsTheSameRecord) {
    std::string saved;
    std::string eventsBefore;
    GameTestWorld::DataFolder folder;
    {
        LocalDBScene s(folder);
        s.Start();
        s.Player().moneyAmount.SetValue(1234);
        s.Player().zonesResourcesData["Furnace_Output"] = {ResourceType::Gold};
        // Replaces the hook set by the constructor, so it has to record its own "prepare". The
        // Truck_Money entry it adds exists only from this moment, and finding it after the restart
        // proves that the write came after the hook.
        s.level->Sequence().prepareSave = [&](Level&) {
            s.hooks.push_back("prepare");
            EXPECT_FALSE(engine::Files::Exists(s.SaveFile())); // bookings come before the write
            s.Player().zonesResourcesData["Truck_Money"].push_back(ResourceType::Money);
        };
        s.t.world.SetPaused(true);
        s.t.world.SetPaused(false);
        EXPECT_EQ(s.hooks, (std::vector<std::string>{"prepare", "reset"}));
        // Taken after the pause, so the text includes the Truck_Money entry booked by the hook as
        // well as the 1234 money and the Furnace_Output entry.
        saved = ToJsonText(s.Player());
        eventsBefore = s.Events();
    }
    // The first scene ended with its block, so nothing but the files in the folder can carry the
    // record over.
    LocalDBScene restarted(folder);
    restarted.Start();
    EXPECT_EQ(ToJsonText(restarted.Player()), saved);
    EXPECT_EQ(restarted.Events(), eventsBefore); // the file was there: no second first launch
}

TEST(LocalDB, SaveImmediateWritesWithoutTheBookingsAndNothingBeforeInit) {
    LocalDBScene s;
    s.localDB->SaveImmediate();
    s.t.world.SetPaused(true); // before start-up: nothing is written
    EXPECT_FALSE(engine::Files::Exists(s.SaveFile()));
    s.t.world.SetPaused(false);
    // The early pause and resume may have run the hooks, so the list is emptied to count only what
    // SaveImmediate causes.
    s.hooks.clear();
    s.Start();
    s.localDB->SaveImmediate();
    EXPECT_TRUE(engine::Files::Exists(s.SaveFile()));
    EXPECT_TRUE(s.hooks.empty());
}

// One damaged digit in "playerDB" used to read as a fresh record, which the next pause then
// wrote over the player's progress.
TEST(LocalDB, FileWithoutAPlayerRecordIsKeptAsideAndGetsADefaultOneWithoutAFirstLaunch) {
    LocalDBScene s;
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before Start reads it.
    std::ofstream(s.SaveFile()) << "7B007D00"; // {}
    engine::LogCapture log;
    s.Start();
    EXPECT_EQ(s.Player(), PlayerDB());
    // An existing file means the player has been here before, even when no record can be read from
    // it.
    EXPECT_EQ(s.Events(), "");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"playerDB\" is missing"));
    EXPECT_EQ(engine::Files::ReadAll(s.t.Folder() / "vorlaconfig.wsls.damaged"), "7B007D00");
}

// A file from another version of the game (or with a damaged member name) is played on, but
// the first write keeps it as it was, once.
TEST(LocalDB, FileWithUnknownMembersIsCopiedAsideBeforeTheFirstWrite) {
    LocalDBScene s;
    // The misspelt money member is unknown to the record, so the 500 is skipped and money stays at
    // its default, while tutorialIndex still loads as 3.
    const std::string original = BinaryEncryptor().Encode(R"({"playerDB":{"tutorialIndex":3,"mkneyAmount":{"value":500}}})");
    std::ofstream(s.SaveFile(), std::ios::binary) << original;
    engine::LogCapture log;
    s.Start();
    EXPECT_EQ(s.Player().tutorialIndex, 3);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "playerDB.mkneyAmount"));
    EXPECT_FALSE(engine::Files::Exists(s.t.Folder() / "vorlaconfig.wsls.original")); // nothing is copied until it would be lost

    s.localDB->SaveImmediate();
    EXPECT_EQ(engine::Files::ReadAll(s.t.Folder() / "vorlaconfig.wsls.original"), original);
    // The new file is written from the record in memory, which has no place for the unknown
    // member. Only the copy still holds the 500.
    EXPECT_NE(engine::Files::ReadAll(s.SaveFile()), original);
    s.t.world.SetPaused(true);
    // The pause writes a second time. The copy was already made, so no numbered second one may
    // appear.
    EXPECT_FALSE(engine::Files::Exists(s.t.Folder() / "vorlaconfig.wsls.original-2"));
}

TEST(LocalDB, FileThatLoadsWholeIsNeverCopied) {
    LocalDBScene s;
    // A complete default record in the game's own encoding has no unknown member, so a write loses
    // nothing and no copy is due.
    std::ofstream(s.SaveFile(), std::ios::binary) << BinaryEncryptor().Encode(ToJsonText(ProjectData{std::make_shared<PlayerDB>()}));
    s.Start();
    s.localDB->SaveImmediate();
    EXPECT_FALSE(engine::Files::Exists(s.t.Folder() / "vorlaconfig.wsls.original"));
}

TEST(LocalDB, DamagedFileIsKeptAsideAndStartUpCompletesOnADefaultRecord) {
    // The contents fail at different stages. "7B007D0" has seven digits although a character takes
    // four, "[]" decodes to valid JSON of the wrong shape, "playerDb" differs from the expected
    // name only in case, and a money value of -5 parses but breaks a rule of the record.
    const std::pair<const char*, std::string> cases[] = {
        {"odd length", "7B007D0"},
        {"not hexadecimal", "7B00XX00"},
        {"empty", ""},
        {"not the record", "5B005D00"}, // []
        {"repeated key", BinaryEncryptor().Encode(R"({"playerDB":{"truckServicedAmountById":{"values":[{"key":"a","value":1},{"key":"a","value":2}]}}})")},
        {"no player record", BinaryEncryptor().Encode(R"({"playerDb":{}})")},
        {"negative money", BinaryEncryptor().Encode(R"({"playerDB":{"moneyAmount":{"value":-5}}})")},
    };
    for (const auto& [what, content] : cases) {
        // A new scene for each case: the kept file is expected under the plain ".damaged" name,
        // which a file kept by an earlier case would already occupy.
        LocalDBScene s;
        std::ofstream(s.SaveFile(), std::ios::binary) << content;
        engine::LogCapture log;
        s.Start();
        EXPECT_TRUE(s.localDB->IsInitialize()) << what;
        EXPECT_EQ(s.Player(), PlayerDB()) << what;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "is damaged")) << what;
        EXPECT_EQ(engine::Files::ReadAll(s.t.Folder() / "vorlaconfig.wsls.damaged"), content) << what;
        EXPECT_EQ(s.Events(), "") << what; // the player has played before: no first launch

        s.localDB->SaveImmediate(); // the next write makes a new file beside the kept one
        EXPECT_TRUE(engine::Files::Exists(s.SaveFile())) << what;
        EXPECT_EQ(engine::Files::ReadAll(s.t.Folder() / "vorlaconfig.wsls.damaged"), content) << what;
    }
}
