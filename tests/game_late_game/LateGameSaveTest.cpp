// The late-game save kept in tests/fixtures/late_game (the data folder a player has after
// weeks of play), and the generator that writes it through the game's own record. Remake it
// after a content change with
//   KESTROVA_REMAKE_LATE_GAME=1 build/release/tests/game_late_game/test_game_late_game
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "game/abstract/WorkerType.h"
#include "game/localdb/PlayerDB.h"
#include "game/characters/workers/Mover.h"
#include "game/tutorial/TutorialStepBase.h"
#include "tests/game_core/TempDataFolder.h"
#include "tests/game_late_game/LateGameFixture.h"
#include "tests/game_support/BundledGame.h"

namespace {

using Kestrova::PlayerDB;
using Kestrova::ResourceType;

// Every upgrade half way (the player's and the staff's have ten levels each).
struct UpgradeLevel {
    const char* id;
    int level;
};
const std::vector<UpgradeLevel> kUpgradeLevels = {
    {"Player_Speed", 5}, {"Player_HandCapacity", 5}, {"Player_MiningCapacity", 5}, {"Player_Power", 5},
    {"Staff_Speed", 5},  {"Staff_HandCapacity", 5},
};
constexpr int kMovers = 10;
// Mine 4, level 3 (both counted from 0 in the record), with four mines open.
constexpr int kUnlockedMines = 4;
constexpr int kMineIndex = 3;
constexpr int kMineLevelIndex = 2;
// Above the shop's top level, so customers come as often as the content lets them.
constexpr int kScore = 12;
// The cashier's speed: one of its three levels paid (its next offer stands open).
constexpr const char* kCashierUpgrader = "Cashbox_CashierUpgrader";
constexpr int kCashierSpeedLevel = 1;
// The checkout, then the cashier, then its speed offer.
constexpr int kStartsUntilEveryOfferShows = 3;

struct ZoneStock {
    const char* zone;
    int count;
    ResourceType type;
};
// Goods lying in the yard: both shelves full, the grinder's outputs and the machines' stock.
const std::vector<ZoneStock> kStock = {
    {"Grinder_OreOutputZone", 30, ResourceType::Copper}, {"Grinder_GemOutputZone", 20, ResourceType::Ruby},
    {"Furnace_InputZone", 10, ResourceType::Copper},     {"Furnace_OutputZone", 10, ResourceType::Copper},
    {"GemPress_InputZone", 6, ResourceType::Ruby},       {"GemPress_OutputZone", 6, ResourceType::Ruby},
    {"IngotShelf_Zone", 16, ResourceType::Copper},       {"GemShelf_Zone", 16, ResourceType::Ruby},
};

// The tutorial's steps as its manager counts them: a record past the last one finishes it.
int TutorialSteps(BundledGame& game) {
    int steps = 0;
    for (engine::Transform* child : game.Object("Tutorial").GetTransform().Children())
        if (child->GetGameObject().ActiveSelf() && child->GetGameObject().GetComponent<Kestrova::TutorialStepBase>()) ++steps;
    return steps;
}

void SetProgress(BundledGame& game, PlayerDB& record) {
    record.isTutorialComplete = true;
    record.tutorialIndex = TutorialSteps(game);
    record.scoreAmount.SetValue(kScore);
    record.currentUnlockedMinesAmount = kUnlockedMines;
    record.currentMineIndex = kMineIndex;
    record.currentMineLevelIndex = kMineLevelIndex;
    record.purchasedWorkersAmountByType[Kestrova::WorkerType::Mover] = kMovers;
    for (const UpgradeLevel& upgrade : kUpgradeLevels) {
        ASSERT_TRUE(record.upgradesLevelsData.ContainsKey(upgrade.id)) << "no upgrade " << upgrade.id << " in the content";
        record.upgradesLevelsData[upgrade.id] = upgrade.level;
    }
}

void Stock(PlayerDB& record) {
    for (const ZoneStock& stock : kStock) BundledGame::SeedZone(record, stock.zone, stock.count, stock.type);
}

// Pays each offer once: an offer that only shows once another is bought (the cashier once
// the checkout is) has its entry from the next start on, and the cashier's speed offer keeps
// its entry for the next level once one is paid.
void PayNewOffers(PlayerDB& record, std::set<std::string>& paid) {
    for (auto& entry : record.purchaseData)
        if (paid.insert(entry.key).second) entry.value.remainingPrice = 0;
}

void WriteLateGame(const std::filesystem::path& dataDir) {
    std::set<std::string> paid;
    for (int start = 0; start < kStartsUntilEveryOfferShows; ++start)
        BundledGame::PrepareRecord(dataDir, [&](BundledGame& game, PlayerDB& record) {
            if (start == 0) SetProgress(game, record);
            PayNewOffers(record, paid);
            if (start + 1 == kStartsUntilEveryOfferShows) Stock(record);
        });
}

TEST(LateGameSave, Remake) {
    if (!std::getenv("KESTROVA_REMAKE_LATE_GAME")) GTEST_SKIP() << "set KESTROVA_REMAKE_LATE_GAME=1 to write the fixture again";
    TempDataFolder data;
    WriteLateGame(data.Path());
    late_game::ReplaceFixtureWith(data.Path());
}

TEST(LateGameSave, StartsWithEverythingBoughtAndTheMoversAtWork) {
    TempDataFolder data;
    late_game::CopyFixtureTo(data.Path());
    BundledGame game(data.Path(), 1, BundledGame::PlayTutorial);
    ASSERT_TRUE(game.loaded);
    EXPECT_EQ(game.world->GetScene().Find("Tutorial"), nullptr) << "the tutorial runs again";
    PlayerDB& record = game.Record();
    EXPECT_TRUE(record.isTutorialComplete);
    for (const auto& entry : record.purchaseData) {
        if (entry.key != kCashierUpgrader) {
            EXPECT_EQ(entry.value.remainingPrice, 0) << entry.key << " is not bought";
        }
    }
    EXPECT_EQ(record.upgradesLevelsData["Cashier_Speed"], kCashierSpeedLevel);
    for (const UpgradeLevel& upgrade : kUpgradeLevels) EXPECT_EQ(record.upgradesLevelsData[upgrade.id], upgrade.level) << upgrade.id;
    for (const ZoneStock& stock : kStock) {
        const std::vector<ResourceType>* saved = record.zonesResourcesData.Find(stock.zone);
        // The machines and movers take from them from the first frame on.
        EXPECT_TRUE(saved && !saved->empty()) << stock.zone << " is empty";
    }
    EXPECT_EQ(record.currentUnlockedMinesAmount, kUnlockedMines);
    EXPECT_EQ(record.currentMineIndex, kMineIndex);
    EXPECT_EQ(record.currentMineLevelIndex, kMineLevelIndex);
    EXPECT_EQ(game.world->GetScene().FindObjectsOfType<Kestrova::Mover>().size(), static_cast<std::size_t>(kMovers));
}

} // namespace
