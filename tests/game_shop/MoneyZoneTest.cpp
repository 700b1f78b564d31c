/*
 * Checks a money zone through three counts that must agree: coins shown, coins hidden above the
 * visible limit of 300, and entries in the saved list. Coins enter through PayCoins and leave
 * through GetResource, and a restart rebuilds the zone from the saved list. Bookings change that
 * list alone, while raising a value changes the last coin and adds no new one.
 */
#include <gtest/gtest.h>

#include "tests/game_shop/ShopTestHelpers.h"

using Kestrova::MoneyResourcesZone;

namespace {
// Counts the saved list, not the coins present, and needs a zone whose SavedContents is not null.
int SavedEntries(const MoneyResourcesZone& zone) { return static_cast<int>(zone.SavedContents()->size()); }
} // namespace

TEST(MoneyZone, ShowsAtMostTheLimitGivesHiddenCoinsFirstAndRestoresAfterARestart) {
    ShopTestWorld yard;
    MoneyResourcesZone& zone = NewMoneyZone(yard);
    PayCoins(yard, zone, 450);
    EXPECT_EQ(zone.GetShownAmount(), 300);
    EXPECT_EQ(zone.GetHiddenAmount(), 150);
    EXPECT_EQ(zone.GetResourcesAmount(), 450);
    EXPECT_EQ(SavedEntries(zone), 450);

    yard.Save();
    yard.Restart();
    MoneyResourcesZone& restored = NewMoneyZone(yard);
    EXPECT_EQ(restored.GetShownAmount(), 300);
    EXPECT_EQ(restored.GetHiddenAmount(), 150);
    EXPECT_EQ(SavedEntries(restored), 450);

    // The 150 hidden coins must go first, so the top visible coin stays put until the 151st take,
    // which returns it and leaves 299.
    Kestrova::Resource* top = restored.Contents().back();
    for (int i = 0; i < 150; ++i) {
        Kestrova::Resource* coin = restored.GetResource();
        ASSERT_NE(coin, nullptr);
        EXPECT_NE(coin, top);
        yard.resources->ReturnResource(*coin);
        ASSERT_EQ(restored.GetShownAmount(), 300);
    }
    EXPECT_EQ(restored.GetResource(), top);
    EXPECT_EQ(restored.GetShownAmount(), 299);
    EXPECT_EQ(restored.GetResourcesAmount(), 299);
    EXPECT_EQ(SavedEntries(restored), 299);
}

TEST(MoneyZone, NeverTakesFromCharactersAndBookingsTouchOnlyTheSavedList) {
    ShopTestWorld yard;
    MoneyResourcesZone& zone = NewMoneyZone(yard);
    EXPECT_FALSE(zone.CanReceive());
    EXPECT_TRUE(zone.HasSpace());
    EXPECT_TRUE(zone.CanFastInteraction());
    // Clearing a booking on an empty list must leave it at 0 entries.
    zone.ClearForceAddResource(Kestrova::ResourceType::Money);
    EXPECT_EQ(SavedEntries(zone), 0);
    PayCoins(yard, zone, 2);
    zone.ForceAddResource(Kestrova::ResourceType::Money);
    EXPECT_EQ(SavedEntries(zone), 3);
    EXPECT_EQ(zone.GetResourcesAmount(), 2);
    zone.ClearForceAddResource(Kestrova::ResourceType::Money);
    EXPECT_EQ(SavedEntries(zone), 2);
}

// At the visible limit every payment's remainder lands on the same top coin: a second
// remainder adds to the first instead of replacing it.
TEST(MoneyZone, RemaindersAtTheVisibleLimitAddUpOnTheLastCoin) {
    ShopTestWorld yard;
    MoneyResourcesZone& zone = NewMoneyZone(yard);
    PayCoins(yard, zone, 300);
    ASSERT_TRUE(zone.RaiseLastResourceValue(5));
    PayCoins(yard, zone, 10);
    ASSERT_TRUE(zone.RaiseLastResourceValue(7));
    // The ten coins paid in between are hidden, so the second remainder still reaches the same
    // coin: 1 + 5 + 7 = 13.
    EXPECT_EQ(zone.GetLastResource()->CurrentValue(), 1 + 5 + 7);
    EXPECT_EQ(TakeAllCoins(yard, zone), 310 + 5 + 7);

    MoneyResourcesZone& empty = NewMoneyZone(yard, "Other_Money");
    EXPECT_FALSE(empty.RaiseLastResourceValue(3));
}
