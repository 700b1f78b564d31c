// The shop floor of the bundled yard, bought through the record and played through the
// joystick: the player stocks the ingot shelf from the furnace's output, customers come in
// at the south gate, take an ingot each, queue at the checkout, are served while the player
// stands behind the counter, pay into the checkout's money zone and leave. A pause while
// customers queue, and a restart on the same data folder, pay their orders out at set-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/abstract/WorkerType.h"
#include "game/characters/customers/Customer.h"
#include "game/managers/ResourcesManager.h"
#include "game/managers/shop/CustomersManager.h"
#include "game/managers/shop/ShopManager.h"
#include "game/mining/shop/SalesDepartment.h"
#include "game/mining/shop/Truck.h"
#include "game/productions/MoneyResourcesZone.h"
#include "game/productions/shopfloor/Cashbox.h"
#include "game/productions/shopfloor/ProductsShelf.h"
#include "tests/game_core/TempDataFolder.h"
#include "tests/game_support/BundledGame.h"

using namespace Kestrova;

namespace {

constexpr const char* kShopFloor = "Shop/ShopFloor";
// High enough for the shop's top level, whose short pause between customers keeps the run short.
constexpr int kShopScore = 12;
constexpr int kFramesPerMinute = 3600;

// The checkout and the ingot shelf bought, the furnace's department too (its output zone is
// where the player fetches ingots); `edit` adds the run's own goods.
template <class Edit>
void PrepareShopFloor(const std::filesystem::path& dataDir, Edit edit) {
    BundledGame::PrepareRecord(dataDir, [&](BundledGame& game, PlayerDB& record) {
        for (const char* bought : {"IngotDepartment", "Cashbox", "IngotShelf"})
            record.purchaseData[bought].remainingPrice = 0;
        record.scoreAmount.SetValue(kShopScore);
        edit(game, record);
    });
}

class ShopFloorRun : public BundledGame {
public:
    explicit ShopFloorRun(const std::filesystem::path& dataDir) : BundledGame(dataDir, 11) {}

    Cashbox& Checkout() { return Part<Cashbox>(std::string(kShopFloor) + "/Cashbox"); }
    ProductsShelf& IngotShelf() { return Part<ProductsShelf>(std::string(kShopFloor) + "/IngotShelf"); }
    MoneyResourcesZone& Till() { return *Checkout().MoneyStorageZone(); }
    CustomersManager& Customers() { return *Mediator::Instance()->Get<CustomersManager>(); }
    int Carried() { return Mediator::Instance()->Get<Player>()->GetResourcesAmountInBackpack(); }
    int IngotPrice() { return Mediator::Instance()->Get<ResourcesManager>()->GetResourcePrice(ResourceType::Copper, SalesResourcesType::Ingot); }
    int Served() {
        const int* served = Record().serviceOrdersAmountData.Find(ResourceType::Copper);
        return served ? *served : 0;
    }
    int CustomersIn(CustomerState state) {
        const auto& active = Customers().ActiveCustomers();
        return static_cast<int>(std::count_if(active.begin(), active.end(), [&](const auto& c) { return c && c->CustomerState() == state; }));
    }

    // Fills the hands at a zone: done when a second goes by without a new item.
    bool TakeFrom(ResourcesZone& zone) {
        if (!WalkTo(zone.GetTransform().Position(), 900)) return false;
        if (!FramesUntil([&] { return Carried() > 0; }, 300)) return false;
        for (int last = -1; Carried() != last;) {
            last = Carried();
            Frames(60);
        }
        return true;
    }
};

ResourcesZone& FurnaceOutput(BundledGame& game) {
    return game.Part<ResourcesZone>("Shop/Departments/IngotDepartment/View/Furnace/OutputZone");
}

} // namespace

TEST(ShopFloorRun, CustomersBuyWhatThePlayerStockedAndPayItsPriceAtTheCounter) {
    constexpr int kIngots = 6;
    TempDataFolder data;
    PrepareShopFloor(data.Path(), [](BundledGame& game, PlayerDB& record) {
        BundledGame::SeedZone(record, FurnaceOutput(game).Id(), kIngots, ResourceType::Copper);
    });
    ShopFloorRun run(data.Path());
    ASSERT_TRUE(run.loaded);
    ASSERT_TRUE(run.IngotShelf().IsActive() && run.Checkout().IsActive()) << "bought through the record";
    ASSERT_EQ(run.IngotShelf().GetResourcesZone().GetResourcesAmount(), 0);
    ASSERT_EQ(Mediator::Instance()->Get<ShopManager>()->GetProductPrice(ResourceType::Copper), run.IngotPrice())
        << "a customer pays what the ingot truck pays";

    ASSERT_TRUE(run.TakeFrom(FurnaceOutput(run)));
    const int stocked = run.Carried();
    ResourcesZone& shelf = run.IngotShelf().GetResourcesZone();
    ASSERT_TRUE(run.WalkTo(shelf.GetTransform().Position(), 900));
    ASSERT_TRUE(run.FramesUntil([&] { return run.Carried() == 0; }, 600)) << "the shelf takes every ingot";
    ASSERT_GE(stocked, 2);

    ASSERT_TRUE(run.FramesUntil([&] { return run.CustomersIn(CustomerState::CashboxInteraction) > 0; }, kFramesPerMinute))
        << "a customer takes an ingot and queues";
    EXPECT_EQ(run.Till().GetResourcesAmount(), 0) << "nobody pays before being served";
    ASSERT_TRUE(run.WalkTo(run.Checkout().GetTransform().Position(), 900));
    ASSERT_TRUE(run.FramesUntil([&] { return run.Served() >= 2; }, kFramesPerMinute)) << "served while the player stands behind the counter";
    EXPECT_EQ(run.Till().GetResourcesAmount(), run.Served() * run.IngotPrice());
    EXPECT_LE(run.Served() + shelf.GetResourcesAmount(), stocked) << "each customer took one ingot off the shelf";

    // A served customer walks out of the gate and goes back to its pool.
    Customer* leaving = nullptr;
    for (const auto& customer : run.Customers().ActiveCustomers())
        if (customer && customer->CustomerState() == CustomerState::Leave) leaving = customer.Get();
    ASSERT_NE(leaving, nullptr);
    const engine::Ref<Customer> watched(leaving);
    ASSERT_TRUE(run.FramesUntil(
        [&] {
            const auto& active = run.Customers().ActiveCustomers();
            return std::none_of(active.begin(), active.end(), [&](const auto& c) { return c.Get() == watched.Get(); });
        },
        kFramesPerMinute));
    EXPECT_FALSE(watched && watched->GetGameObject().ActiveInHierarchy()) << "returned to its pool";
}

TEST(ShopFloorRun, AHiredMoverStocksTheIngotShelfBeforeTheTruck) {
    constexpr int kIngots = 4;
    TempDataFolder data;
    PrepareShopFloor(data.Path(), [](BundledGame& game, PlayerDB& record) {
        BundledGame::SeedZone(record, FurnaceOutput(game).Id(), kIngots, ResourceType::Copper);
        record.purchasedWorkersAmountByType[WorkerType::Mover] = 1;
    });
    ShopFloorRun run(data.Path());
    ASSERT_TRUE(run.loaded);
    int stocked = 0;
    const engine::Subscription landing = run.IngotShelf().GetResourcesZone().OnReceiveResource.SubscribeScoped([&] { ++stocked; });
    Truck& truck = *run.Part<SalesDepartment>("Shop/Departments/IngotDepartment").Truck();
    ASSERT_TRUE(run.FramesUntil([&] { return stocked > 0; }, kFramesPerMinute)) << "the mover brings ingots to the shelf";
    EXPECT_EQ(truck.LoadedAmount(), 0) << "before any goes to the truck";
}

TEST(ShopFloorRun, APauseWithCustomersQueuingPaysTheirOrdersOutAfterTheRestart) {
    TempDataFolder data;
    PrepareShopFloor(data.Path(), [](BundledGame&, PlayerDB& record) {
        BundledGame::SeedZone(record, "IngotShelf_Zone", 6, ResourceType::Copper);
    });
    int queuing = 0;
    int price = 0;
    {
        ShopFloorRun run(data.Path());
        ASSERT_TRUE(run.loaded);
        price = run.IngotPrice();
        // The player stays at the start, away from the counter: nobody is served.
        ASSERT_TRUE(run.FramesUntil([&] { return run.CustomersIn(CustomerState::CashboxInteraction) >= 2; }, 2 * kFramesPerMinute));
        queuing = run.CustomersIn(CustomerState::CashboxInteraction);
        ASSERT_EQ(run.Served(), 0);
        ASSERT_EQ(run.Till().GetResourcesAmount(), 0);
        run.world->SetPaused(true);
        EXPECT_EQ(run.Record().cacheOrderedResourcesTypes, std::vector<ResourceType>(static_cast<std::size_t>(queuing), ResourceType::Copper))
            << "only the queuing customers' orders are kept";
    }
    ShopFloorRun restarted(data.Path());
    ASSERT_TRUE(restarted.loaded);
    EXPECT_EQ(restarted.Till().GetResourcesAmount(), queuing * price) << "the checkout pays the kept orders out at set-up";
    EXPECT_TRUE(restarted.Record().cacheOrderedResourcesTypes.empty());
}
