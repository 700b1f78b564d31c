// The upgrade and hiring steps reach the game's upgrade registry, workers manager and staff
// screen through their default peers; these run them on the bundled game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "game/managers/WorkersManager.h"
#include "game/productions/zones/UpgradeZone.h"
#include "game/tutorial/steps/HireStaffTutorialStep.h"
#include "game/tutorial/steps/UpgradeTutorialStep.h"
#include "game/ui/cards/StaffPurchaseCardNew.h"
#include "game/ui/cards/UpgradeButton.h"
#include "game/ui/screens/upgrades/UpgradeScreen.h"
#include "game/upgrades/UpgradesManager.h"
#include "tests/game_core/TempDataFolder.h"
#include "tests/game_support/BundledGame.h"

using namespace Kestrova;

namespace {
constexpr const char* kStaffStand = "Shop/UpgradeStands/StaffUpgradeStand";
constexpr const char* kSpeedUpgrade = "Player_Speed";
} // namespace

TEST(TutorialStepPeers, UpgradePeersReadTheSavedLevelAndReportPurchasesWhileSubscribed) {
    TempDataFolder data;
    BundledGame game(data.Path());
    ASSERT_TRUE(game.loaded);
    // The mediator is asked only after the bundled game has loaded, since the manager belongs to
    // that game.
    UpgradesManager& upgrades = *Mediator::Instance()->Get<UpgradesManager>();
    const UpgradeStepPeers& peers = UpgradeTutorialStep::DefaultPeers();
    // Both peers are checked before the first call, so a missing one fails here by assertion.
    ASSERT_TRUE(peers.subscribeUpgradeBought && peers.upgradeLevel);
    EXPECT_EQ(peers.upgradeLevel(kSpeedUpgrade), 0);

    std::vector<std::string> bought;
    {
        // The subscription ends with this block. The callback writes to a list declared outside
        // it, so the list outlives the callback.
        engine::Subscription subscription = peers.subscribeUpgradeBought([&](const std::string& id) { bought.push_back(id); });
        upgrades.ImmediateUpgrade(kSpeedUpgrade, true, false);
    }
    // Takes the level from 1 to 2 with nobody subscribed: the list keeps its single entry while
    // the level read below is 2.
    upgrades.ImmediateUpgrade(kSpeedUpgrade, true, false);
    EXPECT_EQ(bought, std::vector<std::string>{kSpeedUpgrade}) << "nothing once the subscription has ended";
    EXPECT_EQ(peers.upgradeLevel(kSpeedUpgrade), 2);
    EXPECT_EQ(peers.upgradeLevel(kSpeedUpgrade), game.Record().upgradesLevelsData.At(kSpeedUpgrade));
}

// The hand's button appears only once the staff screen has grown in, and is the one a tap hires through.
TEST(TutorialStepPeers, HirePeersFindTheHireButtonOnceTheStaffScreenIsOpenAndReportTheHire) {
    TempDataFolder data;
    BundledGame::PrepareRecord(data.Path(), [](BundledGame& game, PlayerDB& record) {
        const PurchasableData& staff = game.Part<UpgradeZone>(kStaffStand).PurchasableData();
        // The wallet has to cover the stand and then the first worker. With prices of 100 and 50
        // it would start at 150; the stand's price alone would leave nothing for the hire.
        record.moneyAmount.SetValue(staff.purchasePrice + Mediator::Instance()->Get<WorkersManager>()->GetNextWorkerPurchasePrice());
        record.scoreAmount.SetValue(staff.targetScoreAmount);
    });
    BundledGame game(data.Path());
    ASSERT_TRUE(game.loaded);
    const HireStepPeers& peers = HireStaffTutorialStep::DefaultPeers();
    ASSERT_TRUE(peers.workersAmount && peers.subscribeWorkerHired && peers.hireButton);
    EXPECT_EQ(peers.workersAmount(), 0);
    int hires = 0;
    // Kept in a variable until the test ends, because dropping the subscription would stop the
    // reports before the tap.
    engine::Subscription subscription = peers.subscribeWorkerHired([&] { ++hires; });

    UpgradeZone& stand = game.Part<UpgradeZone>(kStaffStand);
    ASSERT_TRUE(game.WalkTo(stand.GetTransform().Position(), 900));
    // Stops at the first check that finds a screen, which is early enough to see it before it is
    // active. The null button below depends on that.
    ASSERT_TRUE(game.FramesUntil([&] { return stand.CurrentUpgradeScreen() != nullptr; }, 1200));
    engine::GameObject& screenObject = *stand.CurrentUpgradeScreen();
    auto* screen = screenObject.GetComponent<StaffUpgradeScreen>();
    ASSERT_NE(screen, nullptr);
    ASSERT_FALSE(screen->IsActive());
    EXPECT_EQ(peers.hireButton(screenObject), nullptr) << "still opening";
    ASSERT_TRUE(game.FramesUntil([&] { return screen->IsActive(); }, 120));

    // Asked again now that the screen is active; the earlier null was the answer for the opening
    // phase only.
    engine::Transform* hand = peers.hireButton(screenObject);
    auto* card = screen->GetComponentInChildren<StaffPurchaseCardNew>();
    ASSERT_NE(card, nullptr);
    engine::Button& button = *card->Button()->button;
    // Compares addresses, so the hand must point at the very button tapped next and not at another
    // one on the screen.
    EXPECT_EQ(hand, &button.GetTransform());
    ASSERT_TRUE(game.Tap(button));
    // One tap gives exactly one report, and the amount read through the peer goes from 0 to 1.
    EXPECT_EQ(hires, 1);
    EXPECT_EQ(peers.workersAmount(), 1);
}
