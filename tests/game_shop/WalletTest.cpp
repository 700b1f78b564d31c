/*
 * Checks the wallet's balance rules: affordability, change events, the limits at both ends and
 * what survives a restart. The balance lives in the player record, so the tests watch both the
 * wallet and the record and expect them to agree.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "engine/core/Log.h"
#include "tests/game_shop/ShopTestWorld.h"

using Kestrova::PurchasesManager;

TEST(Wallet, AffordabilityAndEventsOnEveryChange) {
    ShopTestWorld yard;
    PurchasesManager& wallet = *yard.wallet;
    EXPECT_TRUE(wallet.HasAvailableMoney(0));
    EXPECT_FALSE(wallet.HasAvailableMoney(1));

    std::vector<int> seen;
    std::vector<int> recordSeen;
    // This event carries no value, so the handler reads the balance back, which also shows that it
    // is already updated when the event fires.
    wallet.OnMoneyAmountChanged.Subscribe([&] { seen.push_back(wallet.GetMoneyAmount()); });
    yard.Record().moneyAmount.OnValueChanged.Subscribe([&](int value) { recordSeen.push_back(value); });
    wallet.AddMoney(40);
    // Removing nothing still raises both events, which is why 40 appears twice.
    wallet.RemoveMoney(0);
    wallet.RemoveMoney(15);
    EXPECT_EQ(seen, (std::vector<int>{40, 40, 25}));
    EXPECT_EQ(recordSeen, seen);
    EXPECT_TRUE(wallet.HasAvailableMoney(25));
    EXPECT_FALSE(wallet.HasAvailableMoney(26));
    EXPECT_EQ(yard.Record().moneyAmount.Value(), 25);
}

// The balance is a 32-bit int: it saturates at the top and never goes below 0.
TEST(Wallet, SaturatesAndNeverGoesNegative) {
    struct Case {
        int start;
        int add;
        int remove;
        int expected;
    };
    // Amounts may be negative: adding -20 to 5 stops at 0, and removing -3 from 7 gives 10.
    const Case cases[] = {
        {INT_MAX - 5, 10, 0, INT_MAX},
        {INT_MAX, INT_MAX, 0, INT_MAX},
        {10, 0, 11, 0},
        {0, 0, INT_MAX, 0},
        {5, -20, 0, 0},
        {7, 0, -3, 10},
    };
    for (const Case& c : cases) {
        // A new yard per case starts the balance at 0, so the first AddMoney sets the start value.
        ShopTestWorld yard;
        engine::LogCapture log;
        PurchasesManager& wallet = *yard.wallet;
        wallet.AddMoney(c.start);
        wallet.AddMoney(c.add);
        wallet.RemoveMoney(c.remove);
        EXPECT_EQ(wallet.GetMoneyAmount(), c.expected) << c.start << " + " << c.add << " - " << c.remove;
    }
}

TEST(Wallet, BalanceComesBackAfterARestartOnlyThroughASave) {
    ShopTestWorld yard;
    yard.wallet->AddMoney(120);
    yard.Save();
    yard.wallet->AddMoney(30);
    // The balance stood at 150, but the last 30 came after the save and are lost.
    yard.Restart();
    EXPECT_EQ(yard.wallet->GetMoneyAmount(), 120);
}
