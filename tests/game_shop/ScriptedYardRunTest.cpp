#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/core/Mediator.h"
#include "game/localdb/PlayerDB.h"
#include "game/localdb/ProjectData.h"
#include "game/managers/PurchasesManager.h"
#include "game/mining/shop/ShopController.h"
#include "game/productions/MoneyResourcesZone.h"
#include "game/productions/ResourcesZone.h"
#include "game/productions/purchases/PurchasableProp.h"
#include "game/productions/purchases/PurchaseZone.h"
#include "game/tools/saveload/SaveLoadSystem.h"
#include "tests/game_core/TempDataFolder.h"
#include "tests/game_support/BundledGame.h"

using namespace Kestrova;

namespace {

// The bundled game with the shop's services at hand.
class BundledYard : public BundledGame {
public:
    explicit BundledYard(const std::filesystem::path& dataDir) : BundledGame(dataDir, 3) {}

    PurchasesManager& Wallet() { return *Mediator::Instance()->Get<PurchasesManager>(); }
    ShopController& Shop() { return *Mediator::Instance()->Get<ShopController>(); }
    PurchasableProp& Offer(const char* path) { return *Object(path).GetComponent<PurchasableProp>(); }
};

} // namespace

// Collect the starting coins, buy the first offer, pause, restart: the bought object is
// there, the next offer shows with its whole price, and the wallet is what was left.
TEST(ScriptedYardRun, CollectsCoinsBuysAZoneAndKeepsItAfterARestart) {
    TempDataFolder data;
    int walletAfterPurchase = 0;
    {
        BundledYard yard(data.Path());
        ASSERT_TRUE(yard.loaded);
        auto* pile = yard.Object("Shop/Yard/CoinPile/Money").GetComponent<MoneyResourcesZone>();
        ASSERT_NE(pile, nullptr);
        const int coins = pile->GetResourcesAmount();
        ASSERT_GT(coins, 40);

        ASSERT_TRUE(yard.WalkTo(pile->GetTransform().Position()));
        ASSERT_TRUE(yard.FramesUntil([&] { return yard.Wallet().GetMoneyAmount() == coins; }, 1200))
            << yard.Wallet().GetMoneyAmount() << " of " << coins;
        EXPECT_EQ(pile->GetResourcesAmount(), 0);

        PurchasableProp& lamp = yard.Offer("Shop/Yard/StreetLamp");
        const int price = lamp.PurchasableData().purchasePrice;
        ASSERT_TRUE(yard.WalkTo(lamp.GetPurchaseZone()->GetTransform().Position()));
        ASSERT_TRUE(yard.FramesUntil([&] { return lamp.IsActive(); }, 600));
        EXPECT_TRUE(lamp.View()->ActiveSelf());
        EXPECT_EQ(yard.Shop().GetCurrentScore(), lamp.PurchasableData().scoreAmount);
        yard.Frames(60);
        PurchaseZone* next = yard.Offer("Shop/Yard/Fountain").GetPurchaseZone();
        EXPECT_TRUE(next->IsActive()) << "the score opened the next offer";
        walletAfterPurchase = yard.Wallet().GetMoneyAmount();
        EXPECT_EQ(walletAfterPurchase, coins - price);

        // Walk off, then the application goes to the background: the record is written.
        ASSERT_TRUE(yard.WalkTo(yard.PlayerPosition() + engine::Vec3(0.f, 0.f, -3.f)));
        yard.world->SetPaused(true);
    }
    BundledYard again(data.Path());
    ASSERT_TRUE(again.loaded);
    again.Frames(30); // a zone behind a threshold takes money 200 ms after it shows
    PurchasableProp& lamp = again.Offer("Shop/Yard/StreetLamp");
    EXPECT_TRUE(lamp.IsActive());
    EXPECT_TRUE(lamp.View()->ActiveSelf());
    EXPECT_FALSE(lamp.GetPurchaseZone()->GetGameObject().ActiveSelf());
    EXPECT_EQ(again.Wallet().GetMoneyAmount(), walletAfterPurchase);
    EXPECT_EQ(again.Object("Shop/Yard/CoinPile/Money").GetComponent<MoneyResourcesZone>()->GetResourcesAmount(), 0)
        << "the starting coins are laid only once";
    PurchaseZone* next = again.Offer("Shop/Yard/Fountain").GetPurchaseZone();
    EXPECT_TRUE(next->IsActive());
    EXPECT_EQ(next->GetRemainingMoneyAmount(), again.Offer("Shop/Yard/Fountain").PurchasableData().purchasePrice);
}

// A save that claims a million items in one of the yard's piles: the pile rebuilds only what
// it can hold and the record keeps just those, so the next start is quick again.
TEST(ScriptedYardRun, APileSavedWithAMillionItemsRestoresOnlyItsCapacity) {
    TempDataFolder data;
    std::string key;
    {
        BundledYard yard(data.Path());
        ASSERT_TRUE(yard.loaded);
        ResourcesZone* pile = yard.Object("Yard/Zones/CopperOrePile").GetComponent<ResourcesZone>();
        ASSERT_NE(pile, nullptr);
        ASSERT_NE(pile->SavedContents(), nullptr);
        yard.world->SetPaused(true);
    }
    ProjectData record;
    ASSERT_TRUE(SaveLoadSystem::TryLoadData(record));
    for (const auto& [zone, contents] : record.playerDB->zonesResourcesData)
        if (zone.find("CopperOrePile") != std::string::npos) key = zone;
    ASSERT_FALSE(key.empty());
    const ResourceType type = record.playerDB->zonesResourcesData.At(key).front();
    record.playerDB->zonesResourcesData[key] = std::vector<ResourceType>(1000000, type);
    ASSERT_TRUE(SaveLoadSystem::TrySaveData(record));

    BundledYard again(data.Path());
    ASSERT_TRUE(again.loaded);
    ResourcesZone* pile = again.Object("Yard/Zones/CopperOrePile").GetComponent<ResourcesZone>();
    EXPECT_EQ(pile->GetResourcesAmount(), pile->GetCapacity());
    EXPECT_EQ(static_cast<int>(pile->SavedContents()->size()), pile->GetCapacity());
}
