// The cashbox's set-up, activation and payout of the orders kept at the last save.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/localdb/PlayerDB.h"
#include "tests/game_shopfloor_counter/CounterWorld.h"

using counter_test::CashboxLayout;
using Kestrova::Cashbox;
using Kestrova::ResourceType;

// Orders of 4 and 6: the first cashbox set up pays ten coins and empties the list.
TEST(Cashbox, TheFirstCashboxSetUpPaysOutTheSavedOrders) {
    CounterWorld yard;
    yard.Record().cacheOrderedResourcesTypes = {ResourceType::Copper, ResourceType::Silver};
    CashboxLayout second;
    second.name = "SecondCashbox";
    Cashbox& first = yard.AddCashbox();
    Cashbox& other = yard.AddCashbox(second);
    first.Setup();
    other.Setup();

    EXPECT_EQ(first.MoneyStorageZone()->GetResourcesAmount(), counter_test::kCopperPrice + counter_test::kSilverPrice);
    EXPECT_EQ(other.MoneyStorageZone()->GetResourcesAmount(), 0);
    EXPECT_TRUE(yard.Record().cacheOrderedResourcesTypes.empty());
    EXPECT_EQ(first.MoneyStorageZone()->SavedContents()->size(), 10u) << "the coins are in the record too";
}

// Bought from the start: registered with the shop manager at once, its money zone open, the
// counter's marking dim and locked until the first customer trades.
TEST(Cashbox, AFreeCashboxIsActiveAndRegisteredAtSetUp) {
    CounterWorld yard;
    Cashbox& cashbox = yard.AddCashbox();
    int activations = 0;
    cashbox.OnActivate.Subscribe([&] { ++activations; });
    cashbox.Setup();
    yard.Frames(30);

    EXPECT_TRUE(cashbox.IsActive());
    ASSERT_EQ(yard.shopManager->Cashboxes().size(), 1u);
    EXPECT_EQ(yard.shopManager->Cashboxes()[0].Get(), &cashbox);
    EXPECT_EQ(activations, 0) << "an immediate activation raises nothing";
    EXPECT_TRUE(cashbox.IsLockInteraction());
    EXPECT_TRUE(cashbox.CanPlayerInteraction());
    EXPECT_TRUE(cashbox.CanAddCashier());
    EXPECT_FALSE(cashbox.CanService());
}

// Bought through its zone: OnActivate after the appearance, then registration.
TEST(Cashbox, ABoughtCashboxRaisesOnActivateOnce) {
    CounterWorld yard;
    CashboxLayout layout;
    layout.price = 20;
    Cashbox& cashbox = yard.AddCashbox(layout);
    int activations = 0;
    cashbox.OnActivate.Subscribe([&] { ++activations; });
    cashbox.Setup();
    yard.Frames(30);
    EXPECT_FALSE(cashbox.IsActive());
    EXPECT_TRUE(yard.shopManager->Cashboxes().empty());

    yard.Buy(cashbox);
    EXPECT_TRUE(cashbox.IsActive());
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(yard.shopManager->Cashboxes().size(), 1u);
}

TEST(Cashbox, AttachingACashierHidesTheMarkingAndEndsThePlayersService) {
    CounterWorld yard;
    Cashbox& cashbox = yard.AddCashbox();
    cashbox.Setup();
    int attached = 0;
    cashbox.OnCashierAttached.Subscribe([&] { ++attached; });
    cashbox.ReservationForCashier();
    EXPECT_FALSE(cashbox.CanAddCashier());

    Kestrova::Cashier& cashier = yard.AddCashier();
    cashbox.SetCashier(cashier);
    EXPECT_EQ(attached, 1);
    EXPECT_EQ(cashbox.Cashier(), &cashier);
    EXPECT_FALSE(cashbox.CanPlayerInteraction());
    EXPECT_FALSE(cashbox.InteractZoneView()->ActiveSelf());
}
