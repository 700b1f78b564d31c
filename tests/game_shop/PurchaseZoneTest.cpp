/*
 * Follows an offer from its first coin to its bought state, across restarts and saves made in
 * mid-payment. A payment has two halves: AddMoney takes the amount off the remaining price at the
 * throw, and ApplyAddMoney settles it on landing, where the last one starts the completion steps.
 * The shop score those steps raise opens further zones. Tests that restart add the offer again
 * under the same name and call Setup, which brings back its saved progress.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/Level.h"
#include "game/localdb/PurchaseData.h"
#include "tests/game_shop/PurchaseTestHelpers.h"
#include "tests/game_shop/ShopTestHelpers.h"

using namespace Kestrova;

namespace {

std::string PriceLabel(const PurchaseZone& zone) { return zone.PriceText()->text; }

bool SaveFileExists(const ShopTestWorld& yard) { return std::filesystem::exists(yard.Folder() / "vorlaconfig.wsls"); }

} // namespace

// The landing of the last coin: analytics, hide, score, activation (0.75 s), 500 ms, the
// score announcement, the save.
TEST(PurchaseCompletion, RunsItsStepsInOrderOnAFixedStep) {
    ShopTestWorld yard;
    Offer stall = AddOffer(yard, "Stall", 10, 2, 0);
    stall.object->Setup();
    ASSERT_TRUE(stall.zone->IsActive());
    EXPECT_TRUE(stall.zone->GetGameObject().ActiveSelf());
    EXPECT_EQ(PriceLabel(*stall.zone), "<sprite index=0>10");
    EXPECT_FLOAT_EQ(stall.zone->FillImage()->fillAmount, 0.f);

    std::vector<std::string> steps;
    // Stays 0 while the last coin lands, so a purchasedFrame of 0 proves the event fired inside
    // ApplyAddMoney and not in a later frame.
    int frame = 0;
    int purchasedFrame = -1, announcedFrame = -1;
    yard.Record().scoreAmount.OnValueChanged.Subscribe([&](int) { steps.push_back("score"); });
    stall.object->OnPurchased.Subscribe([&] {
        steps.push_back("purchased");
        purchasedFrame = frame;
    });
    yard.shop->OnScoreIncreased.Subscribe([&] {
        // Looking for the file from inside the handler fixes the order: a save made before the
        // announcement would change the step's text and fail the comparison.
        steps.push_back(SaveFileExists(yard) ? "announced after a save" : "announced");
        announcedFrame = frame;
    });

    stall.zone->AddMoney(10);
    // The label counts thrown coins as unpaid, so it still reads 10 although the whole price is on
    // its way.
    EXPECT_EQ(PriceLabel(*stall.zone), "<sprite index=0>10") << "coins in the air still show in the price";
    stall.zone->ApplyAddMoney(10);
    EXPECT_NE(yard.AnalyticsText().find("purchase_zone\t{\"title\":\"Stall\", \"title_at_mine_level\":\"Stall_1\", }"),
              std::string::npos)
        << yard.AnalyticsText();
    EXPECT_FALSE(stall.zone->GetGameObject().ActiveSelf());
    EXPECT_FALSE(stall.zone->IsActive());
    EXPECT_EQ(yard.shop->GetCurrentScore(), 2);
    EXPECT_TRUE(stall.object->IsActivateAnimationProcess());
    EXPECT_TRUE(stall.boughtLook->ActiveSelf());
    EXPECT_FALSE(stall.closedLook->ActiveSelf());

    int activatedFrame = -1;
    // The limit of 200 frames turns a missing announcement into a failed check instead of an
    // endless loop. Handlers that fire inside Frames see the counter before it is raised, one
    // lower than activatedFrame would read for the same step, and the 0.05 s tolerances absorb
    // that.
    while (announcedFrame < 0 && frame < 200) {
        yard.Frames(1);
        ++frame;
        if (activatedFrame < 0 && stall.object->IsActive()) activatedFrame = frame;
    }
    EXPECT_EQ(steps, (std::vector<std::string>{"score", "purchased", "announced"}));
    EXPECT_EQ(purchasedFrame, 0);
    EXPECT_NEAR(activatedFrame * ShopTestWorld::kDt, 0.75f, 0.05f);
    EXPECT_NEAR((announcedFrame - activatedFrame) * ShopTestWorld::kDt, 0.5f, 0.05f);
    EXPECT_TRUE(SaveFileExists(yard)) << "saved right after the announcement";
    EXPECT_FLOAT_EQ(stall.boughtLook->GetTransform().LocalScale().x, 1.f);

    yard.Restart();
    Offer again = AddOffer(yard, "Stall", 10, 2, 0);
    again.object->Setup();
    EXPECT_TRUE(again.object->IsActive());
    EXPECT_TRUE(again.boughtLook->ActiveSelf());
    EXPECT_FALSE(again.zone->GetGameObject().ActiveSelf());
    // Still 2 and not 4: restoring a bought offer must not add its score again.
    EXPECT_EQ(yard.shop->GetCurrentScore(), 2);
}

TEST(PurchaseThresholds, HiddenZonesGrowInWhenTheScoreReachesThem) {
    ShopTestWorld yard;
    std::vector<std::string> focused;
    // The focus target is a direct child of the offer, so its parent's name tells which offer was
    // shown.
    yard.shop->Peers().addFocusTarget = [&](engine::Transform& t) { focused.push_back(t.GetGameObject().GetTransform().Parent()->GetGameObject().Name()); };
    Offer first = AddOffer(yard, "First", 5, 2, 0);
    // The thresholds form a chain. Buying First gives 2 points, which opens Second at 2, and
    // Second's 1 point makes 3, which opens Third.
    Offer second = AddOffer(yard, "Second", 5, 1, 2);
    Offer third = AddOffer(yard, "Third", 5, 0, 3);
    for (Offer* offer : {&first, &second, &third}) offer->object->Setup();
    EXPECT_TRUE(first.zone->IsActive());
    EXPECT_FALSE(second.zone->GetGameObject().ActiveSelf());
    EXPECT_TRUE(focused.empty()) << "a zone open from the start takes no focus shot";

    PayAndLand(*first.zone, 5);
    yard.FramesUntil([&] { return second.zone->GetGameObject().ActiveSelf(); }, 200);
    EXPECT_TRUE(second.zone->GetGameObject().ActiveSelf());
    EXPECT_EQ(focused, (std::vector<std::string>{"Second"}));
    EXPECT_FALSE(second.zone->IsActive()) << "it takes money 200 ms after the focus shot is queued";
    const int frames = yard.FramesUntil([&] { return second.zone->IsActive(); }, 100);
    EXPECT_NEAR(frames * ShopTestWorld::kDt, 0.2f, 0.03f);
    EXPECT_FALSE(third.zone->GetGameObject().ActiveSelf());

    PayAndLand(*second.zone, 5);
    yard.FramesUntil([&] { return third.zone->IsActive(); }, 200);
    EXPECT_TRUE(third.zone->IsActive());
    EXPECT_EQ(focused, (std::vector<std::string>{"Second", "Third"}));
}

TEST(PurchaseProgress, AHalfPaidOfferKeepsItsRemainingPriceAfterARestart) {
    ShopTestWorld yard;
    Offer stand = AddOffer(yard, "Stand", 250, 1, 0);
    stand.object->Setup();
    PayAndLand(*stand.zone, 100);
    stand.zone->AddMoney(30);
    EXPECT_EQ(PriceLabel(*stand.zone), "<sprite index=0>150");
    // Only the landed 100 of 250 fills the image, giving 0.4. The 30 in the air count in neither
    // the fill nor the label until they land.
    EXPECT_FLOAT_EQ(stand.zone->FillImage()->fillAmount, 0.4f);
    stand.zone->ApplyAddMoney(30);
    EXPECT_EQ(PriceLabel(*stand.zone), "<sprite index=0>120");
    stand.zone->AddMoney(20);
    stand.zone->ApplyAddMoney(20);

    yard.Save();
    yard.Restart();
    // A later change of the configured price does not reach saved progress.
    Offer again = AddOffer(yard, "Stand", 999, 1, 0);
    again.object->Setup();
    EXPECT_TRUE(again.zone->IsActive());
    EXPECT_EQ(again.zone->GetRemainingMoneyAmount(), 100);
    EXPECT_EQ(PriceLabel(*again.zone), "<sprite index=0>100");
    // The fill is 150 / 250, so the old full price is restored along with the remainder. Measured
    // against 999 it would be about 0.15.
    EXPECT_FLOAT_EQ(again.zone->FillImage()->fillAmount, 0.6f);
    EXPECT_FALSE(again.object->IsActive());
}

TEST(PurchaseProgress, FreeOffersAndBigPrices) {
    ShopTestWorld yard;
    Offer free = AddOffer(yard, "Free", 0, 5, 0);
    Offer big = AddOffer(yard, "Big", 12345, 5, 0);
    free.object->Setup();
    big.object->Setup();
    // A price of 0 makes the offer active during Setup, without the score or the analytics entry
    // that a paid purchase brings.
    EXPECT_TRUE(free.object->IsActive());
    EXPECT_FALSE(free.zone->GetGameObject().ActiveSelf());
    EXPECT_EQ(yard.shop->GetCurrentScore(), 0);
    EXPECT_EQ(yard.AnalyticsText().find("purchase_zone"), std::string::npos);
    // 12345 is shown with two decimals as 12.34k, not 12.35k.
    EXPECT_EQ(PriceLabel(*big.zone), "<sprite index=0>12.34k");
    EXPECT_FALSE(big.zone->CanReceiveMoneyAmount(12346));
    EXPECT_TRUE(big.zone->CanReceiveMoneyAmount(12345));
}

// A save while the last coins of a purchase fly: the record must not come back with the
// object bought but its score missing. Wallet + paid stays what it was, and the score
// counts the purchase exactly once, in the record and in the live game.
namespace {
// Leaves the wallet at 10 and all 50 coins in the air. The wallet is debited by hand because the
// zone's AddMoney only books the amount on the zone's side. Nothing remains to be paid, yet the
// purchase is not complete until ApplyAddMoney is called.
Offer PayAllButLanding(ShopTestWorld& yard) {
    AddSavingLevel(yard);
    Offer stall = AddOffer(yard, "Stall", 50, 3, 0);
    stall.object->Setup();
    yard.wallet->AddMoney(60);
    yard.wallet->RemoveMoney(50);
    stall.zone->AddMoney(50);
    return stall;
}
} // namespace

TEST(PurchaseSaving, APauseWhileTheLastCoinsFlyKeepsTheScore) {
    ShopTestWorld yard;
    Offer stall = PayAllButLanding(yard);
    ASSERT_TRUE(stall.zone->IsCompletionPending());
    // Nothing else saves before the restart, so the score of 3 below can only come from the record
    // written at the pause.
    yard.localDB->OnApplicationPause(true);

    yard.Restart();
    Offer again = AddOffer(yard, "Stall", 50, 3, 0);
    again.object->Setup();
    EXPECT_TRUE(again.object->IsActive());
    EXPECT_EQ(yard.wallet->GetMoneyAmount(), 10);
    EXPECT_EQ(again.zone->GetRemainingMoneyAmount(), 0);
    EXPECT_EQ(yard.shop->GetCurrentScore(), 3);
}

TEST(PurchaseSaving, ResumingTakesTheBookingBackSoTheLandingCountsOnce) {
    ShopTestWorld yard;
    Offer stall = PayAllButLanding(yard);
    yard.localDB->OnApplicationPause(true);
    yard.localDB->OnApplicationPause(false);
    // The live score must be back at 0 here, or the landing would raise it to 6.
    EXPECT_EQ(yard.shop->GetCurrentScore(), 0);
    stall.zone->ApplyAddMoney(50);
    yard.FramesUntil([&] { return SaveFileExists(yard) && stall.object->IsActive(); }, 200);
    // The pause may already have left a save file, so the wait above can end at activation. These
    // 30 frames, 0.6 s, cover the 0.5 s up to the announcement and the save that follows it.
    yard.Frames(30);
    EXPECT_EQ(yard.shop->GetCurrentScore(), 3);
    yard.Restart();
    EXPECT_EQ(yard.shop->GetCurrentScore(), 3);
    EXPECT_EQ(yard.wallet->GetMoneyAmount(), 10);
}

// The camera shows an open zone each time the wallet rises from below its remaining price
// to at least it.
TEST(PurchaseFocus, EachTimeTheWalletComesToCoverThePrice) {
    ShopTestWorld yard;
    int shots = 0;
    yard.shop->Peers().addFocusTarget = [&](engine::Transform&) { ++shots; };
    Offer stall = AddOffer(yard, "Stall", 30, 1, 0);
    stall.object->Setup();
    // Against a price of 30 the wallet goes 20, 30, 40, 15, 40. Only the steps from 20 to 30 and
    // from 15 to 40 cross the price upwards, which makes two shots.
    yard.wallet->AddMoney(20);
    EXPECT_EQ(shots, 0);
    yard.wallet->AddMoney(10);
    EXPECT_EQ(shots, 1);
    yard.wallet->AddMoney(10);
    EXPECT_EQ(shots, 1);
    yard.wallet->RemoveMoney(25);
    yard.wallet->AddMoney(25);
    EXPECT_EQ(shots, 2);
}
