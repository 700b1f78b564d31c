// The shop floor's rough edges: a customer placed straight at a shelf, the navigation
// button before the shop manager is set up, the orders booked before a save, and which
// targets a focus request shows.
#include <gtest/gtest.h>

#include <ostream>

#include "engine/ui/Button.h"
#include "game/cameras/CameraManager.h"
#include "game/configs/CameraFocusConfig.h"
#include "game/productions/purchases/PurchaseZone.h"
#include "game/ui/controls/NavigationButton.h"
#include "tests/game_shopfloor/ShopFloorWorld.h"

using namespace Kestrova;
using namespace shopfloor_test;

// Each test builds its own ShopFloorWorld, adds the shelves, cashbox or cameras it needs, and
// starts the floor with the spawning routine locked, so customers come only from the test's own
// calls. What is added before the start is set up by it; a shelf added afterwards needs its own
// Setup. Time moves only when a test ticks the world, so checks made right after a call see that
// call's direct effect.
TEST(ImmediateSpawn, PlacesTheCustomerAtAFreeStandPointAndFreesItWhenItLeavesTheShelf) {
    ShopFloorWorld floor;
    ProductsShelf& shelf = floor.AddShelf("Copper", kCopperIngot, {5.f, 0.f, 5.f}, 4, 1);
    floor.AddCashbox("Cashbox", {-5.f, 0.f, 5.f});
    floor.StartWithoutSpawning();
    engine::Transform& only = *shelf.TargetPoints().GetPoint();

    // No frame is ticked before the distance check, so the call itself has to put the customer on
    // the point; one that walked there would still be at the spawn point.
    floor.customers->ImmediateSpawnCustomer();
    Customer& customer = *floor.Active(0);
    EXPECT_LT(engine::math::Distance(customer.GetTransform().Position(), only.Position()), 0.01f);
    EXPECT_EQ(customer.TargetPoint(), &only) << "its shelf's only point: the one it was placed at";
    EXPECT_TRUE(shelf.TargetPoints().IsReserved(only));
    floor.Seconds(2.f);
    EXPECT_EQ(customer.CustomerState(), CustomerState::ShelfInteraction) << "waits at the empty shelf";

    // The customer waited 100 frames without an item, so this one item is what lets it go on to
    // the cashbox.
    floor.Stock(shelf, 1);
    ASSERT_TRUE(floor.FramesUntil([&] { return customer.CustomerState() == CustomerState::CashboxInteraction; }));
    EXPECT_FALSE(shelf.TargetPoints().IsReserved(only));
    EXPECT_TRUE(shelf.TargetPoints().HasAvailablePoint()) << "the next customer can come";
}

TEST(NavigationButton, ATapBeforeTheShopManagersSetUpDoesNothing) {
    ShopFloorWorld floor;
    auto& cameras = floor.Add<CameraManager>("Cameras");
    auto& navigation = floor.Add<NavigationButton>("Navigation");
    navigation.button = &navigation.GetGameObject().AddComponent<engine::Button>();
    navigation.Setup();
    // Registered before the first tap, so that tap has a target to show and its silence can't come
    // from an empty list. The second tap focuses without a new registration, so the target has to
    // outlast the start.
    floor.shopManager->RegisterTutorialTarget(floor.player->GetTransform());

    navigation.button->onClick.Invoke();
    EXPECT_FALSE(cameras.IsFocusProcess());

    floor.StartWithoutSpawning();
    navigation.button->onClick.Invoke();
    EXPECT_TRUE(cameras.IsFocusProcess());
}

TEST(SaveRecord, OnlyTheOrdersOfCustomersAtACashboxAreBookedBeforeASave) {
    ShopFloorWorld floor;
    ProductsShelf& copper = floor.AddShelf("Copper", kCopperIngot, {5.f, 0.f, 5.f}, 4, 3);
    Cashbox& cashbox = floor.AddCashbox("Cashbox", {-5.f, 0.f, 5.f});
    floor.StartWithoutSpawning();
    floor.Stock(copper, 2);
    CounterHand hand;

    floor.customers->SpawnCustomer(); // will be leaving
    Customer& leaving = *floor.Active(0);
    // The second customer is spawned only once the first is trading, which fixes who is served and
    // who waits behind.
    ASSERT_TRUE(floor.FramesUntil([&] { return cashbox.TradingCustomer() == &leaving; }));
    floor.customers->SpawnCustomer(); // will be queuing
    Customer& queuing = *floor.Active(1);
    ASSERT_TRUE(floor.FramesUntil([&] { return queuing.CustomerState() == CustomerState::CashboxInteraction; }));
    // One service finishes the first customer's trade; the second must still be at the cashbox
    // when the save is prepared, which is checked below.
    cashbox.Service(hand);
    ASSERT_TRUE(floor.FramesUntil([&] { return leaving.CustomerState() == CustomerState::Leave; }));

    // The third finds only a silver shelf with a free point, and no silver in it.
    for (int i = 0; i < 3; ++i) copper.TargetPoints().ReserveInteractPoint(*copper.TargetPoints().GetPoint());
    // Both earlier customers have left the copper shelf, so its three points were free and the
    // three reservations above fill it. This shelf comes after the start and has to be set up by
    // hand to be known to the shop manager.
    floor.AddShelf("Silver", kSilverIngot, {5.f, 0.f, -3.f}).Setup();
    floor.customers->SpawnCustomer();
    Customer& browsing = *floor.Active(2);
    floor.Frames(10);
    // The ten frames moved all three customers, so their states are checked again: the save must
    // meet one browsing, one at the cashbox and one leaving.
    ASSERT_EQ(browsing.CustomerState(), CustomerState::ShelfInteraction);
    ASSERT_EQ(queuing.CustomerState(), CustomerState::CashboxInteraction);
    ASSERT_EQ(leaving.CustomerState(), CustomerState::Leave);

    floor.Record().cacheOrderedResourcesTypes = {ResourceType::Ruby}; // left from an earlier save
    floor.level->PrepareSave();
    // Ruby has to go, so the list is replaced and not added to. A single Copper is the queuing
    // customer's; the leaving one would add a second Copper and the browsing one a Silver.
    EXPECT_EQ(floor.Record().cacheOrderedResourcesTypes, std::vector<ResourceType>{ResourceType::Copper});
    floor.level->ResetCacheSave();
    EXPECT_TRUE(floor.Record().cacheOrderedResourcesTypes.empty());
}

namespace {

struct FocusCase {
    bool tutorialTarget;
    int activeZones;
    int shown;  // targets a focus request shows
    int queued; // shots queued by the registrations (the first one starts at once)
};

// Kept in the namespace of FocusCase so that googletest finds it by argument-dependent lookup;
// otherwise a failing case would be printed as raw bytes.
std::ostream& operator<<(std::ostream& out, const FocusCase& c) {
    return out << (c.tutorialTarget ? "tutorial target, " : "no tutorial target, ") << c.activeZones << " zones";
}

class FocusRequest : public ::testing::TestWithParam<FocusCase> {};

} // namespace

TEST_P(FocusRequest, ShowsTheTutorialTargetAloneOrElseTheActiveZones) {
    const FocusCase& c = GetParam();
    ShopFloorWorld floor;
    auto& cameras = floor.Add<CameraManager>("Cameras");
    cameras.focusConfig = std::make_shared<CameraFocusConfig>();
    cameras.focusConfig->FocusTime = 1.f;
    floor.StartWithoutSpawning();
    // Comes before the zones, because each zone's registration has to find the target already
    // there to queue no shot.
    if (c.tutorialTarget) floor.shopManager->RegisterTutorialTarget(floor.player->GetTransform());
    std::vector<PurchaseZone*> zones;
    for (int i = 0; i < c.activeZones; ++i) {
        zones.push_back(&floor.Add<PurchaseZone>("Zone" + std::to_string(i)));
        floor.shopManager->RegisterActivePurchaseZone(*zones.back());
    }
    // No frame is ticked after the registrations, so the first shot is still running and the count
    // holds only those waiting behind it.
    EXPECT_EQ(static_cast<int>(cameras.QueuedFocusTargets()), c.queued);
    const std::vector<engine::Transform*> shown = floor.shopManager->CurrentFocusTargets();
    // An ASSERT, since front() and back() below must not be called on an empty list.
    ASSERT_EQ(static_cast<int>(shown.size()), c.shown);
    if (c.tutorialTarget) EXPECT_EQ(shown.front(), &floor.player->GetTransform());
    else if (c.shown > 0) EXPECT_EQ(shown.back(), &zones.back()->GetTransform()) << "in registration order";
}

// The limit on queued shots doesn't limit a request: with four zones one shot runs and two wait,
// yet all four zones are shown.
INSTANTIATE_TEST_SUITE_P(Cases, FocusRequest,
                         ::testing::Values(FocusCase{false, 3, 3, 2}, // the first shot runs, two wait
                                           FocusCase{false, 4, 4, 2}, // the fourth queues no shot
                                           FocusCase{true, 4, 1, 0},  // none while the tutorial points
                                           FocusCase{false, 0, 0, 0}));
