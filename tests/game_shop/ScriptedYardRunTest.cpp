#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/SceneFile.h"
#include "engine/core/World.h"
#include "game/core/Mediator.h"
#include "game/localdb/PlayerDB.h"
#include "game/localdb/ProjectData.h"
#include "game/managers/PurchasesManager.h"
#include "game/mining/shop/ShopController.h"
#include "game/productions/MoneyResourcesZone.h"
#include "game/productions/ResourcesZone.h"
#include "game/mining/shop/SalesDepartment.h"
#include "game/mining/shop/Truck.h"
#include "game/productions/purchases/PurchaseObjectBase.h"
#include "game/productions/purchases/PurchaseZone.h"
#include "game/tools/saveload/SaveLoadSystem.h"
#include "tests/game_core/TempDataFolder.h"
#include "tests/game_support/BundledGame.h"

using namespace Kestrova;

namespace {

constexpr const char* kOreDepartment = "Shop/Departments/OreDepartment";
constexpr const char* kFirstOffer = "Shop/Departments/IngotDepartment";
constexpr const char* kSecondOffer = "Shop/UpgradeStands/PlayerUpgradeStand";

// The bundled game with the shop's services at hand.
class BundledYard : public BundledGame {
public:
    explicit BundledYard(const std::filesystem::path& dataDir) : BundledGame(dataDir, 3) {}

    PurchaseObjectBase& Offer(const char* path) { return Part<PurchaseObjectBase>(path); }
    MoneyResourcesZone& OreMoney() { return *Part<SalesDepartment>(kOreDepartment).MoneyZone(); }
};

} // namespace

// Collect the ore truck's coins, buy the first department of the chain, pause, restart: the
// department is there, the next offer shows with its whole price, and the wallet is what was left.
TEST(ScriptedYardRun, CollectsCoinsBuysAZoneAndKeepsItAfterARestart) {
    TempDataFolder data;
    int coins = 0;
    BundledGame::PrepareRecord(data.Path(), [&](BundledGame& game, PlayerDB& record) {
        coins = game.Part<PurchaseObjectBase>(kFirstOffer).PurchasableData().purchasePrice + 15;
        BundledGame::SeedZone(record, game.Part<SalesDepartment>(kOreDepartment).MoneyZone()->Id(), coins, ResourceType::Money);
    });
    int walletAfterPurchase = 0;
    {
        BundledYard yard(data.Path());
        ASSERT_TRUE(yard.loaded);
        MoneyResourcesZone& pile = yard.OreMoney();
        ASSERT_EQ(pile.GetResourcesAmount(), coins);

        ASSERT_TRUE(yard.WalkTo(pile.GetTransform().Position(), 900));
        ASSERT_TRUE(yard.FramesUntil([&] { return yard.Wallet() == coins; }, 1200)) << yard.Wallet() << " of " << coins;
        EXPECT_EQ(pile.GetResourcesAmount(), 0);

        PurchaseObjectBase& first = yard.Offer(kFirstOffer);
        const int price = first.PurchasableData().purchasePrice;
        ASSERT_TRUE(first.GetPurchaseZone()->IsActive()) << "the first offer shows from the start";
        ASSERT_TRUE(yard.WalkTo(first.GetPurchaseZone()->GetTransform().Position(), 900));
        ASSERT_TRUE(yard.FramesUntil([&] { return first.IsActive(); }, 900));
        EXPECT_TRUE(first.View()->ActiveSelf());
        EXPECT_EQ(yard.Shop().GetCurrentScore(), first.PurchasableData().scoreAmount);
        yard.Frames(60);
        PurchaseZone* next = yard.Offer(kSecondOffer).GetPurchaseZone();
        EXPECT_TRUE(next->IsActive()) << "the score opened the next offer";
        walletAfterPurchase = yard.Wallet();
        EXPECT_EQ(walletAfterPurchase, coins - price);

        // Walk off, then the application goes to the background: the record is written.
        ASSERT_TRUE(yard.WalkTo(yard.PlayerPosition() + engine::Vec3(0.f, 0.f, -3.f)));
        yard.world->SetPaused(true);
    }
    BundledYard again(data.Path());
    ASSERT_TRUE(again.loaded);
    again.Frames(30); // a zone behind a threshold takes money 200 ms after it shows
    PurchaseObjectBase& first = again.Offer(kFirstOffer);
    EXPECT_TRUE(first.IsActive());
    EXPECT_TRUE(first.View()->ActiveSelf());
    EXPECT_FALSE(first.GetPurchaseZone()->GetGameObject().ActiveSelf());
    EXPECT_EQ(again.Wallet(), walletAfterPurchase);
    EXPECT_EQ(again.OreMoney().GetResourcesAmount(), 0) << "collected coins do not come back";
    PurchaseZone* next = again.Offer(kSecondOffer).GetPurchaseZone();
    EXPECT_TRUE(next->IsActive());
    EXPECT_EQ(next->GetRemainingMoneyAmount(), again.Offer(kSecondOffer).PurchasableData().purchasePrice);
}

// A pile of the yard's kind with room for 100 items, added to the running yard and set up
// the way the yard sets up its zones (restoring its saved contents).
ResourcesZone& AddCappedPile(BundledGame& game) {
    const auto scene = engine::Json::parse(R"({"objects": [{"name": "CappedPile", "components": [{"type": "ResourcesZone",
        "fields": {"capacity": 100, "resourceRaceType": "Ore", "resourceGradeType": "OreClean", "isSendingZone": true,
                   "resourcesGridPattern": {"kind": "Prewarm", "prewarm": {"gridPreferences": {"xRowSize": 4, "zRowSize": 4}}}}}]}]})");
    EXPECT_TRUE(engine::LoadSceneJson(*game.world, scene, "capped pile").loaded);
    auto& pile = game.Part<ResourcesZone>("CappedPile");
    pile.Setup("Yard_CappedPile");
    return pile;
}

// A save that claims a million items in one pile: the pile rebuilds only what it can hold and
// the record keeps just those, so the next start is quick again.
TEST(ScriptedYardRun, APileSavedWithAMillionItemsRestoresOnlyItsCapacity) {
    TempDataFolder data;
    BundledGame::PrepareRecord(data.Path(), [](BundledGame&, PlayerDB& record) {
        BundledGame::SeedZone(record, "Yard_CappedPile", 1000000, ResourceType::Copper);
    });
    BundledYard again(data.Path());
    ASSERT_TRUE(again.loaded);
    ResourcesZone& pile = AddCappedPile(again);
    EXPECT_EQ(pile.GetResourcesAmount(), pile.GetCapacity());
    ASSERT_NE(pile.SavedContents(), nullptr);
    EXPECT_EQ(static_cast<int>(pile.SavedContents()->size()), pile.GetCapacity());
}
