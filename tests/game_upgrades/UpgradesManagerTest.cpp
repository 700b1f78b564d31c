/*
 * Checks the upgrade registry without any screen: value and price curves, the steps of a purchase,
 * what gets saved, and the level totals. A test registers configurations, then raises levels by
 * id, either through TryUpgrade, which charges the wallet, or through ImmediateUpgrade, which
 * needs no money. Restarting the world reloads the saved record and so shows what a purchase
 * really wrote. After a restart, configurations and offers have to be set up again before they are
 * used.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/localdb/PlayerDB.h"
#include "tests/game_shop/PurchaseTestHelpers.h"
#include "tests/game_upgrades/UpgradesTestWorld.h"

using namespace Kestrova;

namespace {
// Closes each price list below, in the place where no next level exists.
constexpr int kNone = UpgradesManager::kNoUpgradePrice;
}

// Values and prices level by level, bought with ImmediateUpgrade up to the last level.
TEST(UpgradesManager, ValuesAndPricesFollowTheCurves) {
    // Prices grow by the coefficient and lose their fraction: 100, 150, 225, then 337.5 read as
    // 337. An additive value gains its coefficient per level; a multiplier compounds, 2 * 1.1 =
    // 2.2 and 2.2 * 1.1 = 2.42. A free first level does not shift the curve: after 0 comes 40 *
    // 1.5 = 60.
    const struct {
        const char* name;
        UpgradeParamData param;
        std::vector<float> values;  // at levels 0, 1, ...
        std::vector<int> prices;    // of the next level at 0, 1, ...; the last reads as no upgrade
    } cases[] = {
        {"additive", Param(UpgradeType::Speed, 5.f, 1.f, 100, 1.5f, 4), {5.f, 6.f, 7.f, 8.f, 9.f}, {100, 150, 225, 337, kNone}},
        {"multiplier", Param(UpgradeType::Power, 2.f, 1.1f, 10, 2.f, 2, false, true), {2.f, 2.2f, 2.42f}, {10, 20, kNone}},
        {"first free", Param(UpgradeType::HandCapacity, 3.f, 1.f, 40, 1.5f, 3, true), {3.f, 4.f, 5.f, 6.f}, {0, 60, 90, kNone}},
        {"no levels", Param(UpgradeType::MiningCapacity, 20.f, 5.f, 30, 1.5f, 0), {20.f}, {kNone}},
    };
    for (const auto& c : cases) {
        // A new world per case, because several cases share the id prefix and levels must not
        // carry over.
        UpgradesTestWorld t;
        const auto config = Config("Player", EntityType::Player, {c.param});
        t.Register(config);
        const std::string id = UpgradesManager::GetUpgradeId(*config, c.param);
        for (std::size_t level = 0; level < c.values.size(); ++level) {
            const bool last = level + 1 == c.values.size();
            EXPECT_NEAR(t.upgrades->GetCurrentUpgradeValue(id), c.values[level], 1e-5f) << c.name << " level " << level;
            EXPECT_EQ(t.upgrades->HasAvailableUpgrade(id), !last) << c.name << " level " << level;
            // The price is asked for only while a next level exists; at the last one the list's
            // closing kNone is matched here.
            const int price = last ? kNone : t.upgrades->GetCurrentUpgradePrice(id);
            EXPECT_EQ(price, c.prices[level]) << c.name << " level " << level;
            if (!last) {
                EXPECT_NEAR(t.upgrades->GetNextUpgradeValue(id), c.values[level + 1], 1e-5f) << c.name;
            }
            // Also called at the last level, where it must change nothing. The wallet is never
            // filled in this test, so these levels come without payment.
            t.upgrades->ImmediateUpgrade(id, false, false);
        }
        EXPECT_EQ(t.upgrades->GetCurrentUpgradeLevel(id), c.param.UpgradesAmount) << c.name << ": never past the last level";
    }
}

// The second level costs 20 * 1.5 = 30, so the wallet is tried at 29 and at 30. A refused purchase
// must leave money, level and the call list untouched.
TEST(UpgradesManager, APurchaseChargesUpdatesSavesAndAnnouncesInOrder) {
    UpgradesTestWorld t;
    const auto config = Config("Player", EntityType::Player, {Param(UpgradeType::Speed, 1.f, 0.1f, 20, 1.5f, 2, true)});
    t.Register(config);
    // The listeners write into the entity's own list, so one sequence shows that the entity
    // re-reads its values before anyone is told. Restart() replaces the entity, so this reference
    // is used only before it.
    std::vector<std::string>& calls = t.entity->calls;
    t.upgrades->OnUpgradeComplete.Subscribe([&] { calls.push_back("complete"); });
    t.upgrades->OnConcreteUpdradeComplete.Subscribe([&](const std::string& id) { calls.push_back("complete " + id); });

    EXPECT_TRUE(t.upgrades->TryUpgrade("Player_Speed", true, false)) << "the first is free, even with an empty wallet";
    EXPECT_EQ(calls, (std::vector<std::string>{"update", "complete", "complete Player_Speed"}));

    calls.clear();
    t.wallet->AddMoney(29);
    EXPECT_FALSE(t.upgrades->TryUpgrade("Player_Speed", true, false)) << "the second costs 30";
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(t.wallet->GetMoneyAmount(), 29);
    EXPECT_EQ(t.upgrades->GetCurrentUpgradeLevel("Player_Speed"), 1);

    t.wallet->AddMoney(1);
    EXPECT_TRUE(t.upgrades->TryUpgrade("Player_Speed", true, false));
    EXPECT_EQ(t.wallet->GetMoneyAmount(), 0) << "paid exactly, never below zero";
    // Added after the last save. The refused attempt must not save either, or the restarted wallet
    // would hold these 1000.
    t.wallet->AddMoney(1000);
    EXPECT_FALSE(t.upgrades->TryUpgrade("Player_Speed", true, false)) << "at the last level";
    EXPECT_EQ(t.wallet->GetMoneyAmount(), 1000);
    EXPECT_NE(t.AnalyticsText().find("player_upgrade"), std::string::npos);

    // The level was saved with the purchase and stays as saved at the next registration.
    t.Restart();
    // Registering again must keep the saved level and not reset it to 0.
    t.Register(config);
    EXPECT_EQ(t.upgrades->GetCurrentUpgradeLevel("Player_Speed"), 2);
    EXPECT_EQ(t.wallet->GetMoneyAmount(), 0) << "the wallet as saved after the last purchase";
}

// An upgrade bought while coins fly, to the wallet and to a purchase paid in full, writes
// both as landed; the bookings are taken back after the write, so nothing counts twice.
TEST(UpgradesManager, AnUpgradeSaveBooksTheCoinsInTheAirAndAPendingPurchase) {
    UpgradesTestWorld t;
    t.Register(Config("Player", EntityType::Player, {Param(UpgradeType::Speed, 1.f, 0.1f, 20, 1.5f, 3)}));
    Offer stall = AddOffer(t, "Stall", 50, 3, 0);
    stall.object->Setup();
    t.wallet->AddMoney(75);
    // Money for the stall leaves the wallet first: 75 - 50 = 25. The stall is then paid in full
    // but not yet completed, so its score of 3 is still missing from the live total.
    t.wallet->RemoveMoney(50);
    stall.zone->AddMoney(50);
    ASSERT_TRUE(stall.zone->IsCompletionPending());
    // Announces 7 coins without adding them to the balance; the returned handle is needed later to
    // land them.
    const PurchasesManager::IncomingMoney flying = t.wallet->ExpectMoney(7);

    // The upgrade costs 20, so the live wallet goes from 25 to 5, while the write holds 5 + 7 = 12
    // and the stall as bought.
    ASSERT_TRUE(t.upgrades->TryUpgrade("Player_Speed", true, false));
    EXPECT_EQ(t.wallet->GetMoneyAmount(), 5) << "the bookings are gone after the write";
    EXPECT_EQ(t.shop->GetCurrentScore(), 0);
    t.wallet->AddIncomingMoney(flying, 7);
    EXPECT_EQ(t.wallet->GetMoneyAmount(), 12);

    t.Restart();
    // The same name and figures as before, so the new object stands for the stall in the saved
    // record.
    Offer again = AddOffer(t, "Stall", 50, 3, 0);
    again.object->Setup();
    EXPECT_EQ(t.wallet->GetMoneyAmount(), 12) << "the coins that were in the air at the write were saved";
    EXPECT_TRUE(again.object->IsActive());
    EXPECT_EQ(t.shop->GetCurrentScore(), 3);
}

// Matching is by containment: Staff is found in Staff_Speed (2), Staff_HandCapacity (1) and
// StaffCashier_Speed (1), which makes 4.
TEST(UpgradesManager, TotalsCountEveryIdThatContainsTheConfigurationId) {
    UpgradesTestWorld t;
    t.Register(Config("Staff", EntityType::Staff, {Param(UpgradeType::Speed, 1.f, 1.f, 0, 1.f, 5), Param(UpgradeType::HandCapacity, 1.f, 1.f, 0, 1.f, 5)}));
    t.Register(Config("StaffCashier", EntityType::Staff, {Param(UpgradeType::Speed, 1.f, 1.f, 0, 1.f, 5)}));
    // Written straight into the record, with no Player configuration registered.
    t.Record().upgradesLevelsData["Player_Speed"] = 4;
    for (const char* id : {"Staff_Speed", "Staff_Speed", "Staff_HandCapacity", "StaffCashier_Speed"}) t.upgrades->ImmediateUpgrade(id, false, true);
    EXPECT_EQ(t.upgrades->GetTotalUpgradesAmount("Staff"), 4) << "a prefix counts the longer id too";
    EXPECT_EQ(t.upgrades->GetTotalUpgradesAmount("StaffCashier"), 1);
    EXPECT_EQ(t.upgrades->GetTotalUpgradesAmount("Player"), 4) << "saved levels count, registered or not";

    // The shop controller's order sizes read the staff total of the registered configurations.
    ASSERT_TRUE(t.shop->Peers().staffUpgradeLevels);
    // Adding the two configurations' totals would give 4 + 1 = 5, counting the cashier's level
    // twice.
    EXPECT_EQ(t.shop->Peers().staffUpgradeLevels(), 4) << "each level once, though one id contains the other";
}
