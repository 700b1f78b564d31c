/*
 * Sends analytics events through a test world and compares the resulting events file with the
 * expected text, byte for byte. Each test builds a scene with a manager and chooses when to
 * activate the service, since events sent earlier are dropped. The activator takes the API key
 * from the environment or a settings file, and uses a stored preference to tell a new installation
 * from an update. Settings, preferences and events share one data folder, which is how a second
 * scene can play the part of a restarted game.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "game/managers/AnalyticsManager.h"
#include "game/services/AnalyticsActivator.h"
#include "game/services/AnalyticsService.h"
#include "GameTestWorld.h"

using namespace Kestrova;

namespace {

// Has the 8-4-4-4-12 digit form that the activator accepts, and is distinctive enough to search
// for in the log and the events file.
constexpr const char* kKey = "0f8fad5b-d9cb-469f-a165-70867728950e";

// A world with an analytics manager that is not yet activated, so a test can first place files in
// the folder or send events too early. `t` has to be declared before `analytics`, whose
// initialiser uses it.
struct AnalyticsScene {
    explicit AnalyticsScene(GameTestWorld::DataFolder folder = {}) : t(std::move(folder)) {}
    GameTestWorld t;
    AnalyticsManager* analytics = &t.Add<AnalyticsManager>("AnalyticsManager");

    void Activate() { AnalyticsActivator::Activate(t.world); }
    // A missing file reads as empty text here, so a test that cares about the difference has to
    // check for the file itself.
    std::string Events() const { return engine::Files::ReadAll(t.Folder() / AnalyticsService::kEventsFileName).value_or(""); }
};

} // namespace

TEST(AnalyticsManager, EventsAreWrittenWithTheirNamesAndPayloadTexts) {
    AnalyticsScene s;
    s.Activate();
    EXPECT_EQ(s.t.mediator->Get<AnalyticsManager>(), s.analytics);
    s.analytics->FirstLaunch();
    s.analytics->TutorialStepComplete(2, "MiningTutorialPart");
    s.analytics->MineUnlocked(1);
    s.analytics->MineLevelComplete(1, 3, 3);
    s.analytics->PurchaseZone("IngotDepartment", 3);
    s.analytics->PlayerUpgrade("Speed", 2);
    s.analytics->StaffUpgrade("HireStaff", 1);
    // Seven calls, from 0 to 6, but only the counts 1 and 6 produce a line in the expected text.
    for (int serviced = 0; serviced <= 6; ++serviced) s.analytics->ServiceOrder(SalesResourcesType::Ore, serviced);
    EXPECT_EQ(s.Events(),
              "first_launch\t{\"value\":\"first_launch\", }\n"
              "mine_unlocked\t{\"step_id\":\"2\", \"step_name\":\"MiningTutorialPart\", }\n"
              "mine_unlocked\t{\"mine_id\":\"1\", }\n"
              "mine_level_complete\t{\"mine_id\":\"1\", \"mine_level\":\"3\", \"mine_level_total\":\"3\", \"full_data\":\"1_3\", }\n"
              "purchase_zone\t{\"title\":\"IngotDepartment\", \"title_at_mine_level\":\"IngotDepartment_3\", }\n"
              "player_upgrade\t{\"upgrade_title\":\"Speed\", \"level\":\"2\", \"full_data\":\"Speed_2\", }\n"
              "staff_upgrade\t{\"upgrade_title\":\"HireStaff\", \"level\":\"1\", \"full_data\":\"HireStaff_1\", }\n"
              "orders_complete\t{\"order_type\":\"Ore\", \"orders_amount\":\"1\", \"orders_total\":\"Ore_1\", }\n"
              "orders_complete\t{\"order_type\":\"Ore\", \"orders_amount\":\"6\", \"orders_total\":\"Ore_6\", }\n");
}

TEST(AnalyticsManager, PayloadHasTheExactPatternAndNoEscaping) {
    AnalyticsManager::EventParams params;
    EXPECT_EQ(AnalyticsManager::ConvertToJsonValue(params), "{}");
    // The brace, "value" in quotes, the colon, "first_launch" in quotes, a comma with a space and
    // the closing brace: 1 + 7 + 1 + 14 + 2 + 1 = 26. The separator follows the last pair too.
    EXPECT_EQ(AnalyticsManager::ConvertToJsonValue(AnalyticsManager::EventParams().Add("value", "first_launch")).size(), 26u);
    // The inner quotes pass through unchanged, and an enum value is written as its name.
    params.Add("a", "say \"hi\"").Add("order_type", SalesResourcesType::Ingot);
    EXPECT_EQ(AnalyticsManager::ConvertToJsonValue(params), "{\"a\":\"say \"hi\"\", \"order_type\":\"Ingot\", }");
}

TEST(AnalyticsActivator, FirstActivationIsANewInstallationThenAnUpdate) {
    // Declared outside the block so that both scenes work on the same folder. The block ends the
    // first scene before the second one starts, as a restart would.
    GameTestWorld::DataFolder folder;
    {
        AnalyticsScene s(folder);
        // The key's absence marks a new installation; activation then stores 1, which the next
        // start finds.
        EXPECT_FALSE(s.t.world.GetPreferences().HasKey(AnalyticsActivator::kFirstLaunchKey));
        s.Activate();
        EXPECT_TRUE(AnalyticsService::Instance().IsActivated());
        EXPECT_FALSE(AnalyticsService::Instance().FirstActivationIsUpdate());
        EXPECT_EQ(s.t.world.GetPreferences().GetInt(AnalyticsActivator::kFirstLaunchKey), 1);
    }
    AnalyticsScene restarted(folder); // the store was written to the data folder
    restarted.Activate();
    EXPECT_TRUE(AnalyticsService::Instance().FirstActivationIsUpdate());
}

TEST(AnalyticsActivator, TheApiKeyIsASettingNeverLoggedNorWritten) {
    AnalyticsScene s;
    std::ofstream(s.t.Folder() / AnalyticsActivator::kSettingsFileName) << R"({"analyticsApiKey": ")" << kKey << "\"}";
    // Capturing starts before activation, so messages logged while the key is being read are
    // searched as well.
    engine::LogCapture log;
    s.Activate();
    EXPECT_TRUE(AnalyticsService::Instance().HasApiKey());
    s.analytics->FirstLaunch();
    EXPECT_EQ(s.Events().find(kKey), std::string::npos);
    for (const auto& entry : log.Entries()) EXPECT_EQ(entry.message.find(kKey), std::string::npos) << entry.message;

    // The environment wins over the file; a key that is not a GUID is refused without being shown.
    ::setenv(AnalyticsActivator::kApiKeyVariable, "not-a-key-123", 1);
    EXPECT_FALSE(AnalyticsActivator::ReadApiKey(s.t.Folder()).has_value());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "GUID"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "8, 4, 4, 4 and 12 hexadecimal digits")); // says what the form is
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, AnalyticsActivator::kApiKeyVariable));    // and where the key came from
    for (const auto& entry : log.Entries()) EXPECT_EQ(entry.message.find("not-a-key-123"), std::string::npos);
    ::setenv(AnalyticsActivator::kApiKeyVariable, kKey, 1);
    // With the key gone from the file, the environment is the only place left that it can come
    // from.
    std::ofstream(s.t.Folder() / AnalyticsActivator::kSettingsFileName) << "{}";
    EXPECT_EQ(AnalyticsActivator::ReadApiKey(s.t.Folder()), std::string(kKey));
    ::unsetenv(AnalyticsActivator::kApiKeyVariable);
}

TEST(AnalyticsService, EventsBeforeActivationAreDropped) {
    AnalyticsScene s;
    s.analytics->FirstLaunch();
    // Checks for the file itself, because Events() would return empty text either way.
    EXPECT_FALSE(engine::Files::Exists(s.t.Folder() / AnalyticsService::kEventsFileName));
}

TEST(AnalyticsService, AnEventAfterALineCutShortStartsOnANewLine) {
    AnalyticsScene s;
    const auto file = s.t.Folder() / AnalyticsService::kEventsFileName;
    // Binary mode keeps the line ends as written, and the last line deliberately has none.
    std::ofstream(file, std::ios::binary) << "first_launch\t{\"value\":\"first_launch\", }\nmine_unl"; // killed mid-line
    s.Activate();
    s.analytics->MineUnlocked(2);
    // The second event shows that the extra line break is added once, after the broken line, and
    // not before each event.
    s.analytics->MineUnlocked(3);
    EXPECT_EQ(s.Events(),
              "first_launch\t{\"value\":\"first_launch\", }\n"
              "mine_unl\n"
              "mine_unlocked\t{\"mine_id\":\"2\", }\n"
              "mine_unlocked\t{\"mine_id\":\"3\", }\n");
}
