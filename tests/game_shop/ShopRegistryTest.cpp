/*
 * Runs the shop controller against real zones and movers, checking how it finds a zone for a
 * resource and how it hands out mover jobs. Zones are found by the controller once set up, routes
 * open only when their destination is registered, and a job needs both an open route and stock at
 * its source. Registered movers are asked for their current job through TargetData, which is how
 * one mover's load lowers what the next one is offered.
 */
#include <gtest/gtest.h>

#include "game/mining/shop/IShopMover.h"
#include "game/mining/shop/ITradingZone.h"
#include "game/mining/shop/ShopController.h"
#include "tests/game_carry/CarryTestWorld.h"

using namespace Kestrova;
using carry_test::CarryTestWorld;

namespace {

// Gives a plain resources zone the trading interface and overrides nothing, so it differs from the
// other zones by its type alone.
class TestTradingZone : public ResourcesZone, public ITradingZone {};

// A mover without behaviour. The test fills in `job` and sets `working` by hand, and until then
// TargetData is null, so the mover reserves nothing.
class TestMover : public engine::Component, public IShopMover {
public:
    int capacity = 4;
    bool working = false;
    MoverTargetData job;
    int Capacity() const override { return capacity; }
    const MoverTargetData* TargetData() const override { return working ? &job : nullptr; }
};

// Holds one shop with four zones and three authored routes. All the routes start closed, so each
// test decides which destinations to register and when.
struct ShopYard {
    CarryTestWorld w;
    ShopController* shop = nullptr;
    ResourcesZone* grinderOre = nullptr;
    ResourcesZone* grinderGem = nullptr;
    ResourcesZone* furnaceInput = nullptr;
    ResourcesZone* trading = nullptr;

    ShopYard() {
        shop = &w.Add<ShopController>("ShopController");
        shop->Setup();
        grinderOre = &w.Zone("GrinderOre", ResourceRaceType::Ore, ResourceGradeType::OreClean);
        grinderGem = &w.Zone("GrinderGem", ResourceRaceType::Gem, ResourceGradeType::OreClean);
        furnaceInput = &w.Zone("FurnaceInput", ResourceRaceType::Ore, ResourceGradeType::OreClean);
        auto& tradingZone = w.world.GetScene().CreateObject("Trading").AddComponent<TestTradingZone>();
        // Race and grade are read in before Setup, so the zone has its kind by the time it is set
        // up.
        CarryTestWorld::ReadFields(tradingZone, {{"resourceRaceType", "Ore"}, {"resourceGradeType", "OreClean"}});
        tradingZone.Setup("Yard_Trading");
        trading = &tradingZone;
        shop->SetMoverLogisticRouteCoef(0.5f);
        auto route = [](const char* id, ResourcesZone* from, ResourcesZone* to, float productionValue) {
            ResourcesLogisticsData r;
            r.id = id;
            r.routeValue = 1.f;
            r.productionResourceValue = productionValue;
            r.fromResourcesZone = from;
            r.toResourcesZone = to;
            return r;
        };
        // "toFurnaceAgain" carries the highest value, 9, yet comes second into the same zone. If
        // routes opened by value instead of by order, it would show up in place of "toFurnace".
        shop->AuthoredRoutes() = {route("toFurnace", grinderOre, furnaceInput, 1.f), route("toFurnaceAgain", grinderGem, furnaceInput, 9.f),
                                  route("toTrading", grinderOre, trading, 2.f)};
    }

    // Puts copper items in one at a time, each added and then applied. The pair of calls completes
    // the delivery of an item, so keep both, in this order.
    void Stock(ResourcesZone& zone, int count) {
        for (int i = 0; i < count; ++i) {
            Resource* item = w.Take(ResourceType::Copper, ResourceGradeType::OreClean);
            ASSERT_NE(item, nullptr);
            zone.AddResource(*item);
            zone.ApplyAddResource(*item);
        }
    }
};

} // namespace

// Three of the four zones are of the Ore race, and the one created first is returned. A matching
// race is not enough: the gem zone is not offered for copper, and the answer is null.
TEST(ShopRegistry, TheFirstZoneOfARaceTakesItsTypesOnly) {
    ShopYard yard;
    EXPECT_EQ(yard.shop->ResourcesZones().size(), 4u);
    EXPECT_EQ(yard.shop->GetResourceZoneForResourceType(ResourceRaceType::Ore, ResourceType::Copper), yard.grinderOre);
    EXPECT_EQ(yard.shop->GetResourceZoneForResourceType(ResourceRaceType::Gem, ResourceType::Ruby), yard.grinderGem);
    EXPECT_EQ(yard.shop->GetResourceZoneForResourceType(ResourceRaceType::Gem, ResourceType::Copper), nullptr);
    EXPECT_EQ(yard.shop->GetResourceZoneForResourceType(ResourceRaceType::Unknown, ResourceType::Copper), nullptr);
}

TEST(ShopRegistry, MoversGetTheBestOpenRouteAndReserveAtTheSource) {
    ShopYard yard;
    auto& first = yard.w.Add<TestMover>("Mover1");
    auto& second = yard.w.Add<TestMover>("Mover2");
    yard.shop->RegistrationMover(first);
    yard.shop->RegistrationMover(second);

    MoverTargetData job;
    EXPECT_FALSE(yard.shop->TryGetMoverTargetData(first, job)) << "no route is open yet";
    yard.shop->RegisterLogisticsTargetZone(*yard.furnaceInput);
    ASSERT_EQ(yard.shop->AvailableRoutes().size(), 1u);
    EXPECT_EQ(yard.shop->AvailableRoutes()[0].id, "toFurnace") << "only the first route into a zone opens";
    EXPECT_FALSE(yard.shop->TryGetMoverTargetData(first, job)) << "the source is empty";
    // A refusal leaves the caller's job data without a source.
    EXPECT_FALSE(job.fromResourcesZone);

    yard.Stock(*yard.grinderOre, 6);
    // The data goes straight into the mover's own job, and setting `working` afterwards makes the
    // controller count it: 4 of the 6 items are now spoken for.
    ASSERT_TRUE(yard.shop->TryGetMoverTargetData(first, first.job));
    first.working = true;
    EXPECT_EQ(first.job.routeId, "toFurnace");
    EXPECT_EQ(first.job.fromResourcesZone.Get(), yard.grinderOre);
    EXPECT_EQ(first.job.targetResourcesAmount, 4);

    // toFurnace: min(4, 6 - 4) × 0.5 = 1; toTrading: 2 × 2 = 4.
    yard.shop->RegisterLogisticsTargetZone(*yard.trading);
    // Both routes start at grinderOre, so the first mover's 4 items are missing for this one too,
    // and it gets 2 although it could carry 4. The crowding factor touches only "toFurnace", the
    // route in use.
    ASSERT_TRUE(yard.shop->TryGetMoverTargetData(second, job));
    EXPECT_EQ(job.routeId, "toTrading");
    EXPECT_EQ(job.toResourcesZone.Get(), yard.trading);
    EXPECT_EQ(job.targetResourcesAmount, 2);
}
