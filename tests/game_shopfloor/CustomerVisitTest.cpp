// A customer's whole visit on the small shop floor: to the shelf of its order, one item
// taken, the queue, the service, the coins of its price, the walk out and back to its pool.
#include <gtest/gtest.h>

#include "engine/core/Math.h"
#include "game/productions/MoneyResourcesZone.h"
#include "tests/game_shopfloor/ShopFloorWorld.h"

using namespace Kestrova;
using namespace shopfloor_test;

namespace {

// Leaves out the height, so points at different levels still compare by their place on the floor.
float GroundDistance(const engine::Vec3& a, const engine::Vec3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

// Both parts are needed: the cashbox must be ready to serve, and the one being served must be this
// customer, not another in the queue.
bool AtCounter(Cashbox& cashbox, Customer& customer) { return cashbox.CanService() && cashbox.TradingCustomer() == &customer; }

} // namespace

// Follows one customer through its states in order, and each wait ends on a state change instead
// of a fixed time. Later checks rely on earlier ones: the stock of 3 drops to 2 at the shelf, and
// that one item is what gets paid for at the counter.
TEST(CustomerVisit, TakesOneItemQueuesIsServedPaysThePriceAndGoesBackToItsPool) {
    ShopFloorWorld floor;
    ProductsShelf& shelf = floor.AddShelf("CopperShelf", kCopperIngot, {5.f, 0.f, 5.f});
    Cashbox& cashbox = floor.AddCashbox("Cashbox", {-5.f, 0.f, 5.f});
    floor.StartWithoutSpawning();
    floor.Stock(shelf, 3);
    ASSERT_EQ(floor.shopManager->GetProductPrice(ResourceType::Copper), kCopperPrice) << "the ingot department's price";

    floor.customers->SpawnCustomer();
    Customer& customer = *floor.Active(0);
    EXPECT_EQ(customer.OrderResourceType(), ResourceType::Copper);
    EXPECT_EQ(customer.CustomerState(), CustomerState::ShelfInteraction);
    ASSERT_NE(customer.TargetPoint(), nullptr);
    EXPECT_TRUE(shelf.TargetPoints().IsReserved(*customer.TargetPoint()));
    // Kept in a reference, because the customer moves on to other target points and this one is
    // checked again after it has left the shelf.
    engine::Transform& standPoint = *customer.TargetPoint();

    ASSERT_TRUE(floor.FramesUntil([&] { return customer.CustomerState() == CustomerState::CashboxInteraction; }));
    EXPECT_LT(GroundDistance(customer.GetTransform().Position(), standPoint.Position()), 0.3f) << "walked to its stand point";
    EXPECT_FALSE(shelf.TargetPoints().IsReserved(standPoint)) << "the stand point is freed as it leaves the shelf";
    EXPECT_EQ(shelf.GetResourcesZone().GetContainsAmount(), 2) << "one item, no more";

    ASSERT_TRUE(floor.FramesUntil([&] { return AtCounter(cashbox, customer); }));
    EXPECT_EQ(customer.QueueIndex(), 0);
    EXPECT_EQ(customer.GetResourcesAmountInBackpack(), 1);
    MoneyResourcesZone& money = *cashbox.MoneyStorageZone();
    EXPECT_EQ(money.GetResourcesAmount(), 0);

    // The test stands in for whoever works the till: this one Service call is what makes the
    // customer pay.
    CounterHand hand;
    cashbox.Service(hand);
    EXPECT_EQ(money.GetResourcesAmount(), kCopperPrice) << "all the coins of the price at once";
    // One frame lets the growth begin, so the scale is read while still below 1. After another 0.2
    // s it has reached full size.
    floor.Frames(1);
    ASSERT_FALSE(money.Contents().empty());
    EXPECT_LT(money.Contents().back()->GetTransform().LocalScale().x, 1.f) << "each coin grows in";
    floor.Seconds(0.2f);
    EXPECT_FLOAT_EQ(money.Contents().back()->GetTransform().LocalScale().x, 1.f);

    ASSERT_TRUE(floor.FramesUntil([&] { return customer.CustomerState() == CustomerState::Leave; }));
    EXPECT_FALSE(cashbox.IsPointOccupied(0)) << "the counter place is free 250 ms after paying";
    ASSERT_TRUE(floor.FramesUntil([&] { return !floor.customers->HasActiveCustomers(); }));
    // The customer can still be read here because the pool keeps the object, switched off, instead
    // of destroying it.
    EXPECT_LT(GroundDistance(customer.GetTransform().Position(), floor.exitPoint->Position()), 0.5f);
    EXPECT_FALSE(customer.GetGameObject().ActiveSelf()) << "back in its pool";
    EXPECT_EQ(floor.pools->RestingCount(kCustomerPool), 1);
    EXPECT_EQ(customer.GetResourcesAmountInBackpack(), 0) << "its item went back to its pool";
}

TEST(CustomerVisit, WithEveryQueueFullItKeepsItsItemAndQueuesOnceAPlaceFrees) {
    ShopFloorWorld floor;
    ProductsShelf& shelf = floor.AddShelf("CopperShelf", kCopperIngot, {5.f, 0.f, 5.f}, 8, 6);
    Cashbox& cashbox = floor.AddCashbox("Cashbox", {-5.f, 0.f, 5.f});
    floor.StartWithoutSpawning();
    floor.Stock(shelf, 8);
    // The places are taken by hand with no customers behind them, so none frees up by itself and
    // the wait lasts as long as the test wants.
    for (int place = 0; place < cashbox.MaxQueueWithoutCashier(); ++place) cashbox.OccupyPointByIndex(place);
    ASSERT_FALSE(cashbox.HasAvailablePoint());

    floor.customers->SpawnCustomer();
    Customer& customer = *floor.Active(0);
    ASSERT_TRUE(floor.FramesUntil([&] { return customer.IsWaitingForCashbox(); }));
    // A few seconds more show that the wait is stable: the customer neither gives up nor loses its
    // item.
    floor.Seconds(3.f);
    EXPECT_TRUE(customer.IsWaitingForCashbox());
    EXPECT_EQ(customer.CustomerState(), CustomerState::CashboxInteraction);
    EXPECT_EQ(customer.GetResourcesAmountInBackpack(), 1);

    // A place behind two taken ones is freed, so the customer must get index 2 exactly. The limit
    // of 2 frames asks it to notice almost at once.
    cashbox.UnOccupyPointByIndex(2);
    ASSERT_TRUE(floor.FramesUntil([&] { return !customer.IsWaitingForCashbox(); }, 2));
    EXPECT_EQ(customer.TargetCashbox(), &cashbox);
    EXPECT_EQ(customer.QueueIndex(), 2);
    EXPECT_TRUE(cashbox.IsPointOccupied(2));
}

// The three customers may reach the queue in another order than they were spawned, so the test
// never assumes who is first. It asks the cashbox and works with the other two as a pair.
TEST(CustomerVisit, WhenTheFirstOfThreeHasPaidTheOthersMoveUpOnePlace) {
    ShopFloorWorld floor;
    ProductsShelf& shelf = floor.AddShelf("CopperShelf", kCopperIngot, {5.f, 0.f, 5.f}, 4, 3);
    Cashbox& cashbox = floor.AddCashbox("Cashbox", {-5.f, 0.f, 5.f});
    floor.StartWithoutSpawning();
    floor.Stock(shelf, 3);
    for (int i = 0; i < 3; ++i) floor.customers->SpawnCustomer();
    Customer* queue[] = {floor.Active(0), floor.Active(1), floor.Active(2)};
    ASSERT_TRUE(floor.FramesUntil([&] { return cashbox.CanService(); }));
    Customer* first = cashbox.TradingCustomer();
    std::vector<Customer*> others;
    for (Customer* customer : queue)
        if (customer != first) others.push_back(customer);
    // Places 1 and 2 must both be taken before the service, or there would be nobody to move up.
    ASSERT_TRUE(floor.FramesUntil([&] { return cashbox.IsPointOccupied(1) && cashbox.IsPointOccupied(2); }));
    const int secondIndex = others[0]->QueueIndex();

    CounterHand hand;
    cashbox.Service(hand);
    // 200 ms after the service is still inside the 250 ms delay, and the 0.1 s further down brings
    // it to 300 ms, just past it.
    floor.Seconds(0.2f);
    EXPECT_EQ(others[0]->QueueIndex(), secondIndex) << "nobody moves before the 250 ms";
    floor.Seconds(0.1f);
    // The pair held places 1 and 2, a sum of 3. After one step each they hold 0 and 1 in either
    // order, so the sum is 1.
    EXPECT_EQ(others[0]->QueueIndex() + others[1]->QueueIndex(), 1) << "places 0 and 1";
    Customer* next = others[0]->QueueIndex() == 0 ? others[0] : others[1];
    // Having index 0 is not yet being served, as the customer still has to get to the counter,
    // hence the wait.
    ASSERT_TRUE(floor.FramesUntil([&] { return cashbox.TradingCustomer() == next; }));
    EXPECT_FALSE(cashbox.IsPointOccupied(2));
}

// A customer is bound to a shelf only while it waits for an item. Stock arriving on another shelf
// with a free point moves it there, and its old point must be released or that place would stay
// blocked.
TEST(CustomerVisit, AtAnEmptyShelfItWaitsThenGoesToTheShelfThatGetsStocked) {
    ShopFloorWorld floor;
    ProductsShelf& empty = floor.AddShelf("CopperA", kCopperIngot, {5.f, 0.f, 5.f}, 4, 1);
    ProductsShelf& other = floor.AddShelf("CopperB", kCopperIngot, {8.f, 0.f, -2.f}, 4, 1);
    floor.AddCashbox("Cashbox", {-5.f, 0.f, 5.f});
    floor.StartWithoutSpawning();
    // Taking this shelf's point leaves the empty one as the only choice at spawn. The reference is
    // kept to give the point back later.
    engine::Transform& otherPoint = *other.TargetPoints().GetPoint();
    other.TargetPoints().ReserveInteractPoint(otherPoint); // so it picks the first
    floor.customers->SpawnCustomer();
    Customer& customer = *floor.Active(0);
    ASSERT_EQ(customer.TargetShelf(), &empty);
    floor.Seconds(6.f);
    EXPECT_EQ(customer.CustomerState(), CustomerState::ShelfInteraction) << "waits at its empty shelf";
    EXPECT_TRUE(customer.GetTransform().Find("Bubble")->GetGameObject().ActiveSelf()) << "showing its order";

    // The point is released before the stock arrives, so the shelf has room for the customer when
    // the item lands.
    other.TargetPoints().UnReserveInteractPoint(otherPoint);
    floor.Stock(other, 1);
    // Checked straight after stocking, with no frames run by the test in between.
    EXPECT_EQ(customer.TargetShelf(), &other);
    EXPECT_TRUE(empty.TargetPoints().HasAvailablePoint()) << "the old point is given back";
    ASSERT_TRUE(floor.FramesUntil([&] { return customer.CustomerState() == CustomerState::CashboxInteraction; }));
    // The single item has moved from the shelf into the backpack, and the bubble goes off with it.
    EXPECT_EQ(other.GetResourcesZone().GetContainsAmount(), 0);
    EXPECT_EQ(customer.GetResourcesAmountInBackpack(), 1);
    EXPECT_FALSE(customer.GetTransform().Find("Bubble")->GetGameObject().ActiveSelf());
}
