// The first sale on the bundled yard, played through the joystick: cleaned ore from the
// grinder's output goes to the ore department's trading zone, the truck loads it and pays,
// and the player collects the coins.
#include <gtest/gtest.h>

#include "game/characters/Player.h"
#include "game/managers/ResourcesManager.h"
#include "game/mining/shop/SalesDepartment.h"
#include "game/mining/shop/TradingZone.h"
#include "game/mining/shop/Truck.h"
#include "game/productions/MoneyResourcesZone.h"
#include "game/productions/Resource.h"
#include "tests/game_core/TempDataFolder.h"
#include "tests/game_support/BundledGame.h"

using namespace Kestrova;

namespace {

constexpr int kSeededOre = 14; // more than one truck's order, so the grinder's pile is never the limit

class SaleRun : public BundledGame {
public:
    explicit SaleRun(const std::filesystem::path& dataDir) : BundledGame(dataDir, 7) {
        if (loaded) OpenGrinderShopPart();
    }

    SalesDepartment& Department() { return Part<SalesDepartment>("Shop/Departments/OreDepartment"); }
    Truck& OreTruck() { return *Department().Truck(); }
    int Carried() { return Mediator::Instance()->Get<Player>()->GetResourcesAmountInBackpack(); }

    // One trip: fill the hands at the grinder's output, then empty them into the trading zone.
    bool Trip() {
        ResourcesZone& output = GrinderOreOutput();
        if (!WalkTo(output.GetTransform().Position(), 900)) return false;
        const int before = output.GetResourcesAmount();
        if (!FramesUntil([&] { return output.GetResourcesAmount() < before; }, 300)) return false;
        int lastCarried = -1;
        // The hands are full (or the pile is empty) when a second goes by without a new item.
        while (Carried() != lastCarried) {
            lastCarried = Carried();
            Frames(60);
        }
        if (!WalkTo(Department().TradingZone()->GetTransform().Position(), 900)) return false;
        return FramesUntil([&] { return Carried() == 0 || !OreTruck().IsTrading(); }, 900);
    }
};

} // namespace

TEST(SaleRun, GrinderOreSoldToTheTruckAddsExactlyItsPriceToTheWallet) {
    TempDataFolder data;
    BundledGame::PrepareRecord(data.Path(), [](BundledGame& game, PlayerDB& record) {
        BundledGame::SeedZone(record, game.GrinderOreOutput().Id(), kSeededOre, ResourceType::Copper);
    });
    SaleRun run(data.Path());
    ASSERT_TRUE(run.loaded);
    const int walletAtStart = run.Wallet();
    ASSERT_EQ(run.GrinderOreOutput().GetResourcesAmount(), kSeededOre);
    ASSERT_TRUE(run.FramesUntil([&] { return run.OreTruck().IsTrading(); }, 600)) << "the first truck arrives";
    const int order = run.OreTruck().TargetAmount();
    ASSERT_GT(order, 0);
    ASSERT_LT(order, kSeededOre);

    for (int trip = 0; trip < 6 && run.OreTruck().LandedAmount() < order; ++trip) ASSERT_TRUE(run.Trip()) << "trip " << trip;
    ASSERT_TRUE(run.FramesUntil([&] { return !run.OreTruck().IsTrading(); }, 600)) << run.OreTruck().LandedAmount() << "/" << order;
    EXPECT_EQ(run.OreTruck().LoadedAmount(), order);
    EXPECT_EQ(run.GrinderOreOutput().GetResourcesAmount() + run.Carried() + run.Department().TradingZone()->GetResourcesAmount(),
              kSeededOre - order)
        << "what the truck did not take is still in the yard";

    const ResourcesManager& resources = *Mediator::Instance()->Get<ResourcesManager>();
    int price = 0;
    for (const Resource* item : run.OreTruck().Contents())
        price += resources.GetResourcePrice(item->GetResourceType(), SalesResourcesType::Ore);
    ASSERT_GT(price, 0);

    MoneyResourcesZone& money = *run.Department().MoneyZone();
    ASSERT_TRUE(run.WalkTo(money.GetTransform().Position(), 900));
    ASSERT_TRUE(run.FramesUntil([&] { return money.GetResourcesAmount() == 0 && !run.OreTruck().IsTrading(); }, 1200));
    run.Frames(60); // the last coins land
    EXPECT_EQ(run.Wallet(), walletAtStart + price);
}
