/*
 * Opens the bundled staff upgrade screen in a test world and checks its hiring and its open and
 * close animations. A click on the hire card reaches a fake hiring service, which charges the
 * shared wallet and counts the hire; the cards then show the count as lit marks and a price text.
 * The world loads the configuration and puts the service in the mediator before the screens are
 * set up and opened. Two screens in one world share wallet and service, which lets a test tell a
 * card refresh from a wallet update.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/abstract/IStaffHiring.h"
#include "game/configs/WorkerUpgradeConfig.h"
#include "game/ui/MainCanvas.h"
#include "game/ui/ScreensManager.h"
#include "game/ui/cards/StaffPurchaseCardNew.h"
#include "game/ui/cards/UpgradeButton.h"
#include "game/ui/cards/UpgradeParamCardNew.h"
#include "game/ui/screens/upgrades/UpgradeScreen.h"
#include "tests/game_upgrades/UpgradesTestWorld.h"

using namespace Kestrova;

namespace {

// Hires at the configured prices, paying through the wallet, as the workers manager does.
struct FakeHiring : engine::Component, IStaffHiring {
    std::vector<int> prices;
    PurchasesManager* wallet = nullptr;
    // Doubles as the index of the next price: after two hires, prices[2] is due.
    int hired = 0;
    int GetWorkersAmount() const override { return hired; }
    bool HasAvailableWorkerPurchase() const override { return hired < static_cast<int>(prices.size()); }
    // Valid only while HasAvailableWorkerPurchase() is true; the index is not checked here.
    int GetNextWorkerPurchasePrice() const override { return prices[static_cast<std::size_t>(hired)]; }
    bool TryPurchaseWorker() override {
        // The order matters: the availability test short-circuits, so the price is not read past
        // the end of the list after the last hire.
        if (!HasAvailableWorkerPurchase() || !wallet->HasAvailableMoney(GetNextWorkerPurchasePrice())) return false;
        wallet->RemoveMoney(GetNextWorkerPurchasePrice());
        // Counted after the payment, because the price is looked up by this number; raising it
        // first would charge for the following slot.
        ++hired;
        return true;
    }
};

// The registry and the bundled staff screen, with the bundled staff configuration registered.
struct StaffScreenWorld : UpgradesTestWorld {
    ScreensManager* screens = nullptr;
    FakeHiring* hiring = nullptr;
    std::shared_ptr<WorkerUpgradeConfig> staff;

    StaffScreenWorld() {
        World().Assets().SetRoot(std::filesystem::path(KESTROVA_SOURCE_DIR) / "content");
        staff = World().Assets().Load<WorkerUpgradeConfig>("configs/StaffUpgradeConfig.json");
        Register(staff);
        hiring = &Add<FakeHiring>("Workers");
        // The fake takes its prices from the loaded configuration, so the slots it sells match the
        // marks the bundled card is expected to have.
        hiring->prices = staff->PurchasesPriceData;
        hiring->wallet = wallet;
        // Registered under the interface, so code that asks the mediator for IStaffHiring gets
        // this fake.
        mediator->Add<IStaffHiring>(hiring);
        engine::GameObject& canvas = Scene().CreateObject("MainCanvas");
        canvas.AddComponent<engine::Canvas>();
        canvas.AddComponent<MainCanvas>();
        screens = &Add<ScreensManager>("ScreensManager");
        screens->config = std::make_shared<ScreensConfig>();
        screens->config->ScreensPrefabs.push_back(World().Assets().LoadTemplate("templates/ui/StaffUpgradeScreen.json"));
        // The capture is a local that lives to the end of the constructor, so it spans Setup() but
        // nothing a test does later.
        engine::LogCapture noGameScreen; // this world opens the staff screen only
        screens->Setup();
    }
    // Two calls are expected to give two separate screens, not the same one twice.
    StaffUpgradeScreen& Open() {
        StaffUpgradeScreen* screen = screens->OpenScreen<StaffUpgradeScreen>();
        EXPECT_NE(screen, nullptr);
        return *screen;
    }
};

StaffPurchaseCardNew& HireCard(const UpgradeScreen& screen) { return *screen.GetComponentInChildren<StaffPurchaseCardNew>(); }

// Empty entries in the list count as unlit.
int LitMarks(const StaffPurchaseCardNew& card) {
    int lit = 0;
    for (const auto& mark : card.amountCheckObjects) lit += mark && mark->ActiveSelf() ? 1 : 0;
    return lit;
}

std::string PriceText(const UpgradeCardNew& card) { return card.Button()->priceText->text; }

// The search has to include inactive objects, hence the true argument; otherwise hidden cards
// would be skipped and the result would stay true. A screen without parameter cards also yields
// true.
bool ParamCardsShown(const UpgradeScreen& screen) {
    bool shown = true;
    for (UpgradeParamCardNew* card : screen.GetComponentsInChildren<UpgradeParamCardNew>(true)) shown = shown && card->GetGameObject().ActiveSelf();
    return shown;
}

} // namespace

// Two open staff screens: a hire on one refreshes that one's cards only, while the other's
// button still follows the wallet. After the last hire the card shows MAX and every mark.
TEST(StaffScreen, MarksOneSlotPerHireAndRefreshesOnlyItsOwnCards) {
    StaffScreenWorld t;
    ASSERT_NE(t.staff, nullptr);
    const std::vector<int>& prices = t.staff->PurchasesPriceData;
    ASSERT_FALSE(prices.empty());
    StaffUpgradeScreen& first = t.Open();
    StaffUpgradeScreen& second = t.Open();
    StaffPurchaseCardNew& hire = HireCard(first);
    StaffPurchaseCardNew& otherHire = HireCard(second);
    ASSERT_EQ(hire.amountCheckObjects.size(), prices.size()) << "one mark per hire slot";
    EXPECT_EQ(first.Cards().size(), 3u);
    EXPECT_FALSE(ParamCardsShown(first)) << "the parameter cards wait for the first hire";
    EXPECT_EQ(LitMarks(hire), 0);
    EXPECT_FALSE(hire.Button()->IsInteractable());

    // Exactly the first price: it enables both buttons, and the hire brings the wallet back to
    // zero, which is what disables the other screen's button.
    t.wallet->AddMoney(prices[0]);
    EXPECT_TRUE(hire.Button()->IsInteractable());
    EXPECT_TRUE(otherHire.Button()->IsInteractable());
    ASSERT_TRUE(hire.Button()->button->Click());
    EXPECT_EQ(t.hiring->hired, 1);
    EXPECT_EQ(LitMarks(hire), 1);
    EXPECT_TRUE(ParamCardsShown(first));
    EXPECT_EQ(LitMarks(otherHire), 0) << "the other screen was not refreshed";
    EXPECT_FALSE(ParamCardsShown(second));
    EXPECT_FALSE(otherHire.Button()->IsInteractable()) << "but follows the wallet";
    EXPECT_NE(t.AnalyticsText().find("HireStaff"), std::string::npos);

    // Starts at 1 because slot 0 is already hired. Each round adds just the price of its own slot,
    // so a wrong charge would make a later click fail.
    for (std::size_t i = 1; i < prices.size(); ++i) {
        t.wallet->AddMoney(prices[i]);
        ASSERT_TRUE(hire.Button()->button->Click()) << "hire " << i + 1;
    }
    EXPECT_EQ(t.hiring->hired, static_cast<int>(prices.size()));
    EXPECT_EQ(PriceText(hire), UpgradeButton::kMaxText);
    EXPECT_EQ(LitMarks(hire), static_cast<int>(prices.size()));
    EXPECT_TRUE(ParamCardsShown(first)) << "the parameter cards stay";
}

// IsActive holds from the end of the growing animation to the start of the closing one;
// OnClosed comes when the panel has shrunk, and the screen is gone after it.
TEST(StaffScreen, IsActiveOnlyBetweenItsAnimations) {
    StaffScreenWorld t;
    StaffUpgradeScreen& screen = t.Open();
    // A Ref rather than a plain pointer, since it is tested after the object is destroyed and must
    // then read as empty.
    const engine::Ref<engine::GameObject> object = &screen.GetGameObject();
    EXPECT_FALSE(screen.IsActive());
    EXPECT_EQ(screen.GetTransform().LocalScale().x, 0.f);
    // FramesUntil gives the number of frames it ran, so multiplying by kDt turns it into seconds;
    // two frames of tolerance absorb the rounding at either end.
    const int opening = t.FramesUntil([&] { return screen.IsActive(); }, 100);
    EXPECT_NEAR(opening * ShopTestWorld::kDt, UpgradeScreen::kGrowSeconds + UpgradeScreen::kSettleSeconds, 2 * ShopTestWorld::kDt);
    EXPECT_NEAR(screen.GetTransform().LocalScale().x, 1.f, 1e-4f);

    bool closed = false;
    // Subscribed before Close() so the event cannot be missed.
    screen.OnClosed.Subscribe([&] { closed = true; });
    screen.Close();
    // No frame has run since Close(), so the screen must stop being active in the call itself.
    EXPECT_FALSE(screen.IsActive());
    const int closing = t.FramesUntil([&] { return closed; }, 100);
    EXPECT_NEAR(closing * ShopTestWorld::kDt, UpgradeScreen::kCloseSwellSeconds + UpgradeScreen::kShrinkSeconds, 2 * ShopTestWorld::kDt);
    t.Frames(1);
    EXPECT_FALSE(object) << "the screen destroys itself";
}
