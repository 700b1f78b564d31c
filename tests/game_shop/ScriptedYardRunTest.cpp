#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "app/AppOptions.h"
#include "app/Bootstrap.h"
#include "app/InputFeed.h"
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

using namespace Kestrova;

namespace {

// The bundled game, run on the headless frame step with a joystick held by the test.
class BundledYard {
public:
    explicit BundledYard(const std::filesystem::path& dataDir) {
        options.headless = true;
        options.contentDir = std::filesystem::path(KESTROVA_SOURCE_DIR) / "content";
        options.dataDir = dataDir;
        options.seed = 3;
        world = std::make_unique<engine::World>();
        std::string error;
        loaded = kestrova_app::SetUpWorld(*world, options, error);
        EXPECT_TRUE(loaded) << error;
        feed = std::make_unique<kestrova_app::InputFeed>(*world);
        Frames(2);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            world->Tick(options.frameStep);
            feed->EndFrame();
        }
    }
    template <class Pred>
    bool FramesUntil(Pred done, int limit) {
        for (int i = 0; i < limit && !done(); ++i) Frames(1);
        return done();
    }

    engine::GameObject& Object(const char* path) {
        engine::GameObject* object = world->GetScene().Find(path);
        if (!object) throw std::runtime_error(std::string("no object ") + path);
        return *object;
    }
    engine::Vec3 PlayerPosition() { return Object("Yard/Player").GetTransform().Position(); }

    // Steers toward a point with the joystick held, then lets go there.
    bool WalkTo(engine::Vec3 target) {
        const bool arrived = FramesUntil(
            [&] {
                engine::Vec3 to = target - PlayerPosition();
                to.y = 0.f;
                const float distance = std::sqrt(to.x * to.x + to.z * to.z);
                if (distance < 0.25f) return true;
                kestrova_app::ScriptedEvent stick;
                stick.kind = kestrova_app::ScriptedEvent::Kind::Stick;
                stick.x = to.x / distance;
                stick.y = to.z / distance;
                feed->Apply(stick);
                return false;
            },
            600);
        feed->Apply(kestrova_app::ScriptedEvent{});
        Frames(1);
        return arrived;
    }

    PurchasesManager& Wallet() { return *Mediator::Instance()->Get<PurchasesManager>(); }
    ShopController& Shop() { return *Mediator::Instance()->Get<ShopController>(); }
    PurchasableProp& Offer(const char* path) { return *Object(path).GetComponent<PurchasableProp>(); }

    kestrova_app::AppOptions options;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<kestrova_app::InputFeed> feed;
    bool loaded = false;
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
