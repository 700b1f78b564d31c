/*
 * Plays the player's upgrade stand from purchase to restart in the bundled game. A prepared save
 * gives the player enough score to see the stand and money to buy it; standing on it opens the
 * screen, and a card click raises the speed level. Walking the same stretch before and after the
 * purchase turns the speed value into a measured distance. A second game on the same data folder
 * then shows that the level was saved.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "game/localdb/PlayerDB.h"
#include "game/productions/zones/UpgradeZone.h"
#include "game/ui/cards/UpgradeButton.h"
#include "game/ui/cards/UpgradeParamCardNew.h"
#include "game/ui/screens/upgrades/UpgradeScreen.h"
#include "game/upgrades/UpgradesManager.h"
#include "tests/game_core/TempDataFolder.h"
#include "tests/game_support/BundledGame.h"

using namespace Kestrova;

namespace {

// Both measured runs begin here, so they cover the same ground and their lengths can be compared.
const engine::Vec3 kRunStart{0.f, 0.f, -14.f};
constexpr const char* kStand = "Shop/UpgradeStands/PlayerUpgradeStand";

// How far the player gets in one second of holding the stick east from a standstill.
float SecondOfWalking(BundledGame& game) {
    EXPECT_TRUE(game.WalkTo(kRunStart));
    // Half a second of standing lets the walk die out, so the run really starts from rest.
    game.Frames(30);
    const engine::Vec3 from = game.PlayerPosition();
    for (int i = 0; i < 60; ++i) {
        // The stick is set anew before each of the 60 frames.
        game.Steer({1.f, 0.f, 0.f});
        game.Frames(1);
    }
    game.Release();
    // Read before another frame runs, so any movement after the release is not counted.
    const engine::Vec3 to = game.PlayerPosition();
    return std::hypot(to.x - from.x, to.z - from.z);
}

// Returns null when no card has this id. The cast skips cards of other kinds, as a screen's list
// can mix them; the screen keeps ownership.
UpgradeParamCardNew* CardOf(const UpgradeScreen& screen, const std::string& upgradeId) {
    for (const auto& card : screen.Cards())
        if (auto* param = dynamic_cast<UpgradeParamCardNew*>(card.Get()); param && param->UpgradeId() == upgradeId) return param;
    return nullptr;
}

} // namespace

// Bought on its marking, the stand opens the player's upgrade screen at once; a tap on the
// speed card buys the free first level, and the player walks faster from then on. Leaving
// the stand closes the screen; the level comes back after a restart.
TEST(UpgradeStand, OpensItsScreenAndSellsUpgradesThroughItsCards) {
    TempDataFolder data;
    // Filled by the callback below from the stand's own data, so the wallet checks hold if the
    // price is changed, as long as 100 covers it.
    int standPrice = 0;
    BundledGame::PrepareRecord(data.Path(), [&](BundledGame& game, PlayerDB& record) {
        record.moneyAmount.SetValue(100);
        auto& stand = game.Part<UpgradeZone>(kStand);
        record.scoreAmount.SetValue(stand.PurchasableData().targetScoreAmount); // the stand's marking shows
        standPrice = stand.PurchasableData().purchasePrice;
    });
    {
        // The inner block ends this game before another one opens the same folder.
        BundledGame game(data.Path());
        ASSERT_TRUE(game.loaded);
        auto& zone = game.Part<UpgradeZone>(kStand);
        const engine::Vec3 standPlace = zone.GetTransform().Position();
        // Has to be measured before the stand is reached, while the speed is still at level 0.
        const float before = SecondOfWalking(game);

        ASSERT_TRUE(game.WalkTo(standPlace));
        ASSERT_TRUE(game.FramesUntil([&] { return zone.CurrentUpgradeScreen() != nullptr; }, 1200)) << "the stand was never bought";
        EXPECT_EQ(game.Wallet(), 100 - standPrice);
        auto* screen = zone.CurrentUpgradeScreen()->GetComponent<PlayerUpgradeScreen>();
        ASSERT_NE(screen, nullptr);
        EXPECT_FALSE(screen->IsActive()) << "not while it grows in";
        // The card is tapped only after the screen has grown in.
        ASSERT_TRUE(game.FramesUntil([&] { return screen->IsActive(); }, 60));
        EXPECT_EQ(screen->Cards().size(), 4u);

        UpgradeParamCardNew* speed = CardOf(*screen, "Player_Speed");
        ASSERT_NE(speed, nullptr);
        ASSERT_TRUE(speed->Button()->button->Click());
        EXPECT_EQ(game.Record().upgradesLevelsData.At("Player_Speed"), 1);
        EXPECT_EQ(game.Wallet(), 100 - standPrice) << "the first speed upgrade is free";
        EXPECT_EQ(game.Shop().Peers().playerUpgradeLevels(), 1) << "the truck orders grow with it";

        bool closed = false;
        screen->OnClosed.Subscribe([&] { closed = true; });
        ASSERT_TRUE(game.WalkTo(standPlace + engine::Vec3{4.f, 0.f, 0.f}));
        // Already false on arrival, before the closing animation has been waited for: leaving
        // starts the closing.
        EXPECT_FALSE(screen->IsActive());
        ASSERT_TRUE(game.FramesUntil([&] { return closed; }, 60)) << "leaving the stand closes its screen";
        // Gives the closed screen time to be destroyed, after which the zone's reference reads as
        // null.
        game.Frames(2);
        EXPECT_EQ(zone.CurrentUpgradeScreen(), nullptr);

        const float after = SecondOfWalking(game);
        const float speedFactor = game.Object("Upgrades").GetComponent<UpgradesManager>()->GetCurrentUpgradeValue("Player_Speed");
        // Rules out a factor of 1, with which two equal runs would pass the ratio check.
        EXPECT_GT(speedFactor, 1.f);
        // The ratio cancels out the base speed: with 4 m before and a factor of 1.25, about 5 m is
        // expected after.
        EXPECT_NEAR(after / before, speedFactor, 0.02f) << "before " << before << " m, after " << after << " m";
    }
    BundledGame restarted(data.Path());
    EXPECT_EQ(restarted.Record().upgradesLevelsData.At("Player_Speed"), 1);
}
