// A busy frame of the bundled shop floor: thirty customers at once on their visits (walking
// in at the gate, waiting at the two shelves, queuing, leaving), two checkouts, one of them
// with a hired cashier and the other served by the player standing behind it. What is
// measured is the whole frame of 1/60 s: the game's update, its physics steps and the
// customers' navigation.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/InputFeed.h"
#include "bench/BenchBundledGame.h"
#include "bench/BenchStandPoints.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/characters/Player.h"
#include "game/characters/customers/Customer.h"
#include "game/core/Mediator.h"
#include "game/localdb/PlayerDB.h"
#include "game/managers/shop/CustomersManager.h"
#include "game/productions/ResourcesZone.h"
#include "game/productions/shopfloor/Cashbox.h"
#include "game/productions/shopfloor/ProductsShelf.h"
#include "game/tutorial/TutorialManager.h"

namespace {

using namespace Kestrova;

constexpr int kCustomers = 30;
constexpr int kShelfStock = 400;          // more than the run takes
constexpr int kStandPointsPerShelf = 15;  // room for every customer at the shelves at once
const char* const kShopFloor = "Shop/ShopFloor";
const char* const kSecondCheckout = "Cashbox2";
// The second checkout stands on the open ground north of the first; its queue runs south.
const engine::Vec3 kSecondCheckoutPosition{0.f, 0.f, 6.f};

struct Shelf {
    const char* name;
    ResourceType product;
};
const std::vector<Shelf> kShelves = {{"IngotShelf", ResourceType::Copper}, {"GemShelf", ResourceType::Ruby}};

class BusyShopFloor {
public:
    BusyShopFloor() {
        options = BundledGameBenchOptions("kestrova-bench-shopfloor");
        if (!PrepareRecord()) return;
        world = std::make_unique<engine::World>();
        loaded = StartBundledGame(*world, options) && Arrange();
        if (!loaded) return;
        // The start-up sequence, and the checkouts' zones switched on (half a second after it).
        for (int i = 0; i < 40; ++i) world->Tick(options.frameStep);
        if (!WalkPlayerInBehindSecondCheckout()) loaded = false;
        if (engine::GameObject* second = Find(*world, kSecondCheckout))
            playerServices = second->GetComponent<Cashbox>()->OnServiced.SubscribeScoped([this] { ++servedByPlayer; });
    }

    // Brings the shop floor back to thirty customers (a spawn does nothing while every stand
    // point is taken).
    void TopUpCustomers() {
        CustomersManager* customers = Mediator::Instance()->Get<CustomersManager>();
        for (int tries = 0; customers && tries < kCustomers && ActiveCustomers() < kCustomers; ++tries) customers->SpawnCustomer();
    }
    int ActiveCustomers() const {
        CustomersManager* customers = Mediator::Instance()->Get<CustomersManager>();
        return customers ? static_cast<int>(customers->ActiveCustomers().size()) : 0;
    }
    int CustomersIn(CustomerState state) const {
        const auto& active = Mediator::Instance()->Get<CustomersManager>()->ActiveCustomers();
        return static_cast<int>(std::count_if(active.begin(), active.end(), [&](const auto& c) { return c && c->CustomerState() == state; }));
    }
    int Served() const {
        int served = 0;
        for (const auto& entry : Mediator::Instance()->Get<PlayerDB>()->serviceOrdersAmountData) served += entry.value;
        return served;
    }
    int Cashiers() const {
        int attached = 0;
        for (Cashbox* cashbox : world->GetScene().FindObjectsOfType<Cashbox>())
            if (cashbox->Cashier()) ++attached;
        return attached;
    }

    kestrova_app::AppOptions options;
    std::unique_ptr<engine::World> world;
    bool loaded = false;
    int servedByPlayer = 0;

private:
    engine::Subscription playerServices;

    engine::GameObject* Find(engine::World& in, const std::string& path) const { return in.GetScene().Find(std::string(kShopFloor) + "/" + path); }

    // A first start writes the record; the shop floor is then marked bought (both checkouts,
    // the cashier of the first, both shelves), the shelves stocked, and the pause saves it.
    bool PrepareRecord() {
        return PrepareBundledRecord(options, [](engine::World&, PlayerDB& record) {
            for (const char* bought : {"Cashbox", "Cashbox2", "Cashbox_CashierActivator", "IngotShelf", "GemShelf"})
                record.purchaseData[bought] = PurchaseData{100, 0};
            record.scoreAmount.SetValue(12);
            for (const Shelf& shelf : kShelves)
                record.zonesResourcesData[std::string(shelf.name) + "_Zone"] = std::vector<ResourceType>(kShelfStock, shelf.product);
            return true;
        });
    }

    // Before the first frame: the tutorial off, the second checkout, room on the shelves.
    bool Arrange() {
        for (TutorialManager* manager : world->GetScene().FindObjectsOfType<TutorialManager>()) manager->isActiveTutorial = false;
        engine::GameObject* checkout = Find(*world, "Cashbox");
        if (!checkout) return false;
        engine::GameObject& second = world->GetScene().Instantiate(*checkout, checkout->GetTransform().Parent());
        second.SetName(kSecondCheckout);
        second.GetTransform().SetPosition(kSecondCheckoutPosition);
        for (const Shelf& shelf : kShelves) {
            engine::GameObject* object = Find(*world, shelf.name);
            ProductsShelf* products = object ? object->GetComponent<ProductsShelf>() : nullptr;
            if (!products || !products->HasParts()) return false;
            products->SetParts(products->TargetPoints(), products->GetResourcesZone(), shelf.product, kShelfStock);
            products->GetResourcesZone().SetCapacity(kShelfStock); // before its set-up restores the stock
            AddShelfStandPoints(world->GetScene(), *object, kStandPointsPerShelf);
        }
        return true;
    }

    // The player serves at the second checkout: it walks onto the serving spot from behind
    // (the counter's zone starts serving when entered on the move) and stays there.
    bool WalkPlayerInBehindSecondCheckout() {
        Player* player = Mediator::Instance()->Get<Player>();
        engine::GameObject* second = Find(*world, kSecondCheckout);
        if (!player || !second) return false;
        const engine::Vec3 spot = second->GetTransform().Position();
        player->GetTransform().SetPosition(spot + engine::Vec3(0.f, 0.f, 1.5f));
        kestrova_app::InputFeed feed(*world);
        kestrova_app::ScriptedEvent south;
        south.kind = kestrova_app::ScriptedEvent::Kind::Stick;
        south.y = -1.f;
        feed.Apply(south);
        for (int i = 0; i < 120 && player->GetTransform().Position().z > spot.z; ++i) {
            world->Tick(options.frameStep);
            feed.EndFrame();
        }
        feed.Apply(kestrova_app::ScriptedEvent{});
        world->Tick(options.frameStep);
        return true;
    }
};

void BM_ShopFloorFrame(benchmark::State& state) {
    BusyShopFloor shop;
    if (!shop.loaded) {
        state.SkipWithError("the bundled shop floor did not load");
        return;
    }
    // Thirty customers spread over their visits before the measurement starts.
    for (int i = 0; i < 1200; ++i) {
        shop.TopUpCustomers();
        shop.world->Tick(shop.options.frameStep);
    }
    const int servedBefore = shop.Served();
    const int servedByPlayerBefore = shop.servedByPlayer;
    for (auto _ : state) {
        shop.TopUpCustomers();
        shop.world->Tick(shop.options.frameStep);
    }
    state.counters["customers"] = shop.ActiveCustomers();
    state.counters["at_shelves"] = shop.CustomersIn(CustomerState::ShelfInteraction);
    state.counters["queuing"] = shop.CustomersIn(CustomerState::CashboxInteraction);
    state.counters["served"] = shop.Served() - servedBefore;
    state.counters["served_by_player"] = shop.servedByPlayer - servedByPlayerBefore;
    state.counters["cashiers"] = shop.Cashiers();
}
BENCHMARK(BM_ShopFloorFrame)->Unit(benchmark::kMicrosecond)->Iterations(1800);

} // namespace
