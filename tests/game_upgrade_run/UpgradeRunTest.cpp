// The upgrade stands and movers on the bundled yard, played through the joystick and taps:
// the player stand and a speed upgrade, the staff stand and a hired mover who sells the
// grinder's ore to the truck on their own, and both back after a restart.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/StateDump.h"
#include "engine/ui/Button.h"
#include "game/characters/workers/Mover.h"
#include "game/managers/WorkersManager.h"
#include "game/mining/shop/SalesDepartment.h"
#include "game/mining/shop/TradingZone.h"
#include "game/mining/shop/Truck.h"
#include "game/productions/MoneyResourcesZone.h"
#include "game/productions/purchases/PurchaseZone.h"
#include "game/productions/zones/UpgradeZone.h"
#include "game/ui/cards/StaffPurchaseCardNew.h"
#include "game/ui/cards/UpgradeButton.h"
#include "game/ui/cards/UpgradeParamCardNew.h"
#include "game/ui/screens/upgrades/UpgradeScreen.h"
#include "game/upgrades/UpgradesManager.h"
#include "tests/game_core/TempDataFolder.h"
#include "tests/game_support/BundledGame.h"

using namespace Kestrova;

namespace {

constexpr const char* kPlayerStand = "Shop/UpgradeStands/PlayerUpgradeStand";
constexpr const char* kStaffStand = "Shop/UpgradeStands/StaffUpgradeStand";
constexpr const char* kOreDepartment = "Shop/Departments/OreDepartment";
constexpr const char* kSpeedUpgrade = "Player_Speed";
const engine::Vec3 kRunStart{0.f, 0.f, -14.f};
// The physics steps (0.02 s) fall differently into the frames from one walk to the next, so a
// walk may hold one step more or less: over 125 steps that is within 1%.
constexpr int kWalkFrames = 150;
constexpr float kWalkTolerance = 0.02f;
constexpr int kSeededOre = 30; // a truck's order and plenty left for the mover after the restart

class UpgradeRun : public BundledGame {
public:
    explicit UpgradeRun(const std::filesystem::path& dataDir) : BundledGame(dataDir, 5) {
        if (loaded) OpenGrinderShopPart();
    }

    UpgradeZone& Stand(const char* path) { return Part<UpgradeZone>(path); }
    SalesDepartment& OreDepartment() { return Part<SalesDepartment>(kOreDepartment); }
    WorkersManager& Workers() { return *Mediator::Instance()->Get<WorkersManager>(); }
    UpgradesManager& Upgrades() { return *Object("Upgrades").GetComponent<UpgradesManager>(); }
    Mover& FirstMover() { return dynamic_cast<Mover&>(*Workers().Workers().at(0).Get()); }

    // How far the player gets in a stretch of holding the stick north through the empty
    // middle of the yard, read from the state dumps before and after.
    float StretchOfWalking() {
        EXPECT_TRUE(WalkTo(kRunStart));
        Frames(30);
        const engine::Vec3 from = PlayerInDump(engine::DumpState(*world));
        for (int i = 0; i < kWalkFrames; ++i) {
            Steer({0.f, 0.f, 1.f});
            Frames(1);
        }
        Release();
        const engine::Vec3 to = PlayerInDump(engine::DumpState(*world));
        return std::hypot(to.x - from.x, to.z - from.z);
    }

    // Walks onto the stand, pays on its marking and waits until its screen has grown in.
    template <class Screen>
    Screen* BuyAndOpen(const char* standPath) {
        UpgradeZone& stand = Stand(standPath);
        EXPECT_TRUE(stand.GetPurchaseZone()->IsActive()) << standPath << " is not on offer";
        if (!WalkTo(stand.GetTransform().Position(), 900)) return nullptr;
        if (!FramesUntil([&] { return stand.CurrentUpgradeScreen() != nullptr; }, 1200)) return nullptr;
        auto* screen = stand.CurrentUpgradeScreen()->GetComponent<Screen>();
        if (!screen || !FramesUntil([&] { return screen->IsActive(); }, 120)) return nullptr;
        return screen;
    }

    // Steps off the stand and waits until its screen has gone and the purchase has counted.
    bool LeaveStand(const char* standPath, int scoreAfter) {
        UpgradeZone& stand = Stand(standPath);
        if (!WalkTo(stand.GetTransform().Position() + engine::Vec3{0.f, 0.f, 4.f})) return false;
        return FramesUntil([&] { return !stand.CurrentUpgradeScreen() && Shop().GetCurrentScore() == scoreAfter; }, 120);
    }

private:
    static engine::Vec3 PlayerInDump(const nlohmann::ordered_json& dump) {
        for (const auto& object : dump["objects"])
            if (object["path"] == "Yard/Player") return {object["position"][0], object["position"][1], object["position"][2]};
        ADD_FAILURE() << "the dump has no player";
        return {};
    }
};

UpgradeParamCardNew* CardOf(const UpgradeScreen& screen, const std::string& upgradeId) {
    for (const auto& card : screen.Cards())
        if (auto* param = dynamic_cast<UpgradeParamCardNew*>(card.Get()); param && param->UpgradeId() == upgradeId) return param;
    return nullptr;
}

} // namespace

TEST(UpgradeRun, StandsSellASpeedUpgradeAndAMoverWhoSellsOreAndBothComeBackAfterARestart) {
    TempDataFolder data;
    int standsAndHire = 0;
    int scoreBefore = 0;
    BundledGame::PrepareRecord(data.Path(), [&](BundledGame& game, PlayerDB& record) {
        const PurchasableData& player = game.Part<UpgradeZone>(kPlayerStand).PurchasableData();
        const PurchasableData& staff = game.Part<UpgradeZone>(kStaffStand).PurchasableData();
        const int firstHire = Mediator::Instance()->Get<WorkersManager>()->GetNextWorkerPurchasePrice();
        standsAndHire = player.purchasePrice + staff.purchasePrice + firstHire;
        record.moneyAmount.SetValue(standsAndHire);
        // As though the purchases before the player stand were made: its marking shows, and
        // buying it shows the staff stand's.
        scoreBefore = staff.targetScoreAmount - player.scoreAmount;
        ASSERT_GE(scoreBefore, player.targetScoreAmount);
        record.scoreAmount.SetValue(scoreBefore);
        BundledGame::SeedZone(record, game.GrinderOreOutput().Id(), kSeededOre, ResourceType::Copper);
    });
    float upgradedWalk = 0.f;
    {
        UpgradeRun run(data.Path());
        ASSERT_TRUE(run.loaded);
        const float walk = run.StretchOfWalking();
        ASSERT_GT(walk, 5.f);

        auto* playerScreen = run.BuyAndOpen<PlayerUpgradeScreen>(kPlayerStand);
        ASSERT_NE(playerScreen, nullptr) << "the player stand was not bought";
        UpgradeParamCardNew* speed = CardOf(*playerScreen, kSpeedUpgrade);
        ASSERT_NE(speed, nullptr);
        const int walletAtStand = run.Wallet();
        ASSERT_TRUE(run.Tap(*speed->Button()->button));
        EXPECT_EQ(run.Record().upgradesLevelsData.At(kSpeedUpgrade), 1);
        EXPECT_EQ(run.Wallet(), walletAtStand) << "the first speed upgrade is free";
        ASSERT_TRUE(run.LeaveStand(kPlayerStand, scoreBefore + 1));

        upgradedWalk = run.StretchOfWalking();
        EXPECT_NEAR(upgradedWalk / walk, run.Upgrades().GetCurrentUpgradeValue(kSpeedUpgrade), kWalkTolerance)
            << "before " << walk << " m, after " << upgradedWalk << " m";

        ASSERT_TRUE(run.FramesUntil([&] { return run.Stand(kStaffStand).GetPurchaseZone()->IsActive(); }, 120));
        auto* staffScreen = run.BuyAndOpen<StaffUpgradeScreen>(kStaffStand);
        ASSERT_NE(staffScreen, nullptr) << "the staff stand was not bought";
        auto* hire = staffScreen->GetComponentInChildren<StaffPurchaseCardNew>();
        ASSERT_NE(hire, nullptr);
        ASSERT_TRUE(run.Tap(*hire->Button()->button));
        EXPECT_EQ(run.Workers().GetWorkersAmount(), 1);
        EXPECT_EQ(run.Wallet(), 0) << "both stands and the first hire, at their prices";
        ASSERT_TRUE(run.LeaveStand(kStaffStand, scoreBefore + 2));

        // The player stands aside; the mover alone feeds the truck.
        MoneyResourcesZone& money = *run.OreDepartment().MoneyZone();
        ASSERT_TRUE(run.FramesUntil([&] { return run.OreDepartment().ServicedAmount() == 1 && money.GetResourcesAmount() > 0; }, 60 * 120))
            << "landed " << run.OreDepartment().Truck()->LandedAmount() << " of " << run.OreDepartment().Truck()->TargetAmount()
            << ", mover jobs " << run.FirstMover().CompletedJobs();
        EXPECT_EQ(run.Wallet(), 0) << "the coins wait in the money zone";
        EXPECT_GT(run.GrinderOreOutput().GetResourcesAmount(), 0) << "ore left for after the restart";
        run.world->SetPaused(true);
    }

    UpgradeRun again(data.Path());
    ASSERT_TRUE(again.loaded);
    EXPECT_EQ(again.Record().upgradesLevelsData.At(kSpeedUpgrade), 1);
    EXPECT_TRUE(again.Stand(kPlayerStand).IsActive());
    EXPECT_TRUE(again.Stand(kStaffStand).IsActive());
    ASSERT_EQ(again.Workers().GetWorkersAmount(), 1);
    const int pile = again.GrinderOreOutput().GetResourcesAmount();
    Mover& mover = again.FirstMover();
    ASSERT_TRUE(again.FramesUntil([&] { return mover.CompletedJobs() > 0; }, 60 * 20)) << "the mover works again";
    EXPECT_LT(again.GrinderOreOutput().GetResourcesAmount(), pile);
    EXPECT_NEAR(again.StretchOfWalking() / upgradedWalk, 1.f, kWalkTolerance) << "the player keeps the upgraded speed";
}
