// What the shop manager answers about shelves and prices, and how the start-up prices them.
#include <gtest/gtest.h>

#include <ostream>

#include "tests/game_shopfloor/ShopFloorWorld.h"

using namespace Kestrova;
using namespace shopfloor_test;

namespace {

// Two copper shelves (capacity 4 each) and a silver one; `held` items on each copper shelf.
struct LessShelfCase {
    // Items out of the default capacity of 4, so 3 held leaves one free slot.
    int firstHeld;
    int secondHeld;
    int chosen; // 0, 1 or -1 for none
};

std::ostream& operator<<(std::ostream& out, const LessShelfCase& c) { return out << c.firstHeld << " and " << c.secondHeld << " held"; }

class LessProductShelf : public ::testing::TestWithParam<LessShelfCase> {};

} // namespace

TEST_P(LessProductShelf, IsTheOneWithStrictlyMostFreeSlots) {
    const LessShelfCase& c = GetParam();
    ShopFloorWorld floor;
    // Added in this order before the start, which is what makes CopperA the first registered and
    // the winner of a tie.
    ProductsShelf* copper[] = {&floor.AddShelf("CopperA", kCopperIngot, {5.f, 0.f, 5.f}), &floor.AddShelf("CopperB", kCopperIngot, {5.f, 0.f, 0.f})};
    floor.AddShelf("Silver", kSilverIngot, {5.f, 0.f, -5.f}); // empty: the most free slots, of another product
    floor.StartWithoutSpawning();
    floor.Stock(*copper[0], c.firstHeld);
    floor.Stock(*copper[1], c.secondHeld);
    // With 3 and 2 held the free slots are 1 and 2, so the second shelf is chosen. With 4 and 4
    // there is none, and the answer is null.
    EXPECT_EQ(floor.shopManager->GetLessProductShelf(ResourceType::Copper), c.chosen < 0 ? nullptr : copper[c.chosen]);
}

INSTANTIATE_TEST_SUITE_P(Cases, LessProductShelf,
                         ::testing::Values(LessShelfCase{1, 1, 0},  // a tie: the first registered
                                           LessShelfCase{3, 2, 1},  // strictly more wins
                                           LessShelfCase{0, 0, 0},  // both empty: still the first
                                           LessShelfCase{4, 4, -1}, // no free slot: none
                                           LessShelfCase{4, 3, 1}));

TEST(ShopManagerQueries, AProductWithoutShelvesIsEmptyNotANumberlessShare) {
    ShopFloorWorld floor;
    ProductsShelf& copper = floor.AddShelf("Copper", kCopperIngot, {5.f, 0.f, 5.f});
    floor.StartWithoutSpawning();
    floor.Stock(copper, 1);
    // No ruby shelf means no capacity to divide by. Comparing with 0 also catches a NaN, which
    // equals nothing.
    EXPECT_EQ(floor.shopManager->GetProductsShelvesFillingPercent(ResourceType::Ruby), 0.f);
    // One item in four slots: a share of 0.25, not 25, and three slots left.
    EXPECT_FLOAT_EQ(floor.shopManager->GetProductsShelvesFillingPercent(ResourceType::Copper), 0.25f);
    EXPECT_EQ(floor.shopManager->GetProductShelvesAvailableSlotsAmount(ResourceType::Copper), 3);
    EXPECT_EQ(floor.shopManager->GetProductsShelvesResourcesAmount(ResourceType::Copper), 1);
    EXPECT_EQ(floor.shopManager->GetProductShelvesReservationSlotsAmount(ResourceType::Copper), 0) << "sellers have no jobs";
}

TEST(ShopManagerQueries, TheStockedShelfIsTheFirstHoldingItems) {
    ShopFloorWorld floor;
    ProductsShelf& first = floor.AddShelf("CopperA", kCopperIngot, {5.f, 0.f, 5.f});
    ProductsShelf& second = floor.AddShelf("CopperB", kCopperIngot, {5.f, 0.f, 0.f});
    floor.StartWithoutSpawning();
    // Starts out pointing at a shelf, so the null check shows that a failed query clears the
    // pointer and does not leave the old value.
    ProductsShelf* stocked = &first;
    EXPECT_FALSE(floor.shopManager->TryGetProductShelfWithResources(stocked, ResourceType::Copper));
    EXPECT_EQ(stocked, nullptr);
    // Only the second shelf gets an item, so the query has to pass over the empty first one.
    floor.Stock(second, 1);
    EXPECT_TRUE(floor.shopManager->TryGetProductShelfWithResources(stocked, ResourceType::Copper));
    EXPECT_EQ(stocked, &second);
}

TEST(ShopManagerQueries, AnOrderIsTheProductOfAShelfWithAFreeStandPoint) {
    ShopFloorWorld floor;
    ProductsShelf& copper = floor.AddShelf("Copper", kCopperIngot, {5.f, 0.f, 5.f}, 4, 1);
    floor.StartWithoutSpawning();
    // Starts as a real product, so that Unknown after the failed query can only have been written
    // by it.
    ResourceType order = ResourceType::Copper;
    // The shelf has a single stand point; reserving it leaves no place for another customer.
    copper.TargetPoints().ReserveInteractPoint(*copper.TargetPoints().GetRandomPoint());
    EXPECT_FALSE(floor.shopManager->TryGetOrderResourceType(order));
    EXPECT_EQ(order, ResourceType::Unknown);
    // The lookup by product follows the same rule: the shelf is registered, but without a free
    // point it is not given.
    EXPECT_EQ(floor.shopManager->GetProductShelfByResourceType(ResourceType::Copper), nullptr);

    ProductsShelf& ruby = floor.AddShelf("Ruby", kCutRuby, {5.f, 0.f, 0.f});
    // Needed because the shelf arrives after the start. Copper's point is still reserved, so Ruby
    // is the only possible order, whatever the random source gives.
    ruby.Setup();
    EXPECT_TRUE(floor.shopManager->TryGetOrderResourceType(order));
    EXPECT_EQ(order, ResourceType::Ruby);
}

TEST(ShopManagerQueries, EachItemLandingOnOrLeavingAShelfIsAnnouncedWithItsProduct) {
    ShopFloorWorld floor;
    ProductsShelf& ruby = floor.AddShelf("Ruby", kCutRuby, {5.f, 0.f, 5.f});
    floor.StartWithoutSpawning();
    std::vector<ResourceType> announced;
    floor.shopManager->OnProductShelvesResourcesUpdate.Subscribe([&](ResourceType type) { announced.push_back(type); });
    floor.Stock(ruby, 2);
    // The third announcement: two came from the items landing, this one from an item leaving for
    // the resources manager.
    floor.resources->ReturnResource(*ruby.GetResourcesZone().GetResource());
    EXPECT_EQ(announced, (std::vector<ResourceType>{ResourceType::Ruby, ResourceType::Ruby, ResourceType::Ruby}));
}

// Customers pay what the department pays for the product: ingots at the ingot price, gems
// at the gem price. One price per product, however many shelves offer it.
TEST(ShopFloorStartup, PricesEveryShelfProductAtItsDepartmentsPrice) {
    ShopFloorWorld floor;
    floor.AddShelf("CopperA", kCopperIngot, {5.f, 0.f, 5.f});
    floor.AddShelf("CopperB", kCopperIngot, {5.f, 0.f, 0.f});
    floor.AddShelf("Ruby", kCutRuby, {5.f, 0.f, -5.f});
    floor.StartWithoutSpawning();
    EXPECT_EQ(floor.shopManager->GetProductPrice(ResourceType::Copper), kCopperPrice);
    EXPECT_EQ(floor.shopManager->GetProductPrice(ResourceType::Ruby), kRubyPrice);
    // The price list holds 8 for Silver, but no shelf here offers it, so the start-up gives it no
    // price.
    EXPECT_FALSE(floor.shopManager->HasProductPrice(ResourceType::Silver));
    EXPECT_EQ(floor.shopManager->GetProductPrice(ResourceType::Silver), 0) << "never priced: logged, nothing paid";
    EXPECT_EQ(floor.shopManager->ProductsShelves().size(), 3u) << "shelves without a purchase zone are there from the start";
}

TEST(ShopFloorStartup, AShelfBoughtDuringPlayRegistersOnlyAfterItsAppearance) {
    ShopFloorWorld floor;
    floor.StartWithoutSpawning();
    // A copy of the template's JSON, edited before a new template is made from it.
    Json withView = ShelfTemplate("Copper", kCopperIngot, 4, 2).Object();
    // Index 1 is the ProductsShelf part. The path has to match the root "Copper" and the child
    // "View" added next.
    withView["components"][1]["fields"]["view"] = "Copper/View";
    withView["children"].push_back(Node("View"));
    ProductsShelf& shelf = *floor.world.GetScene().Instantiate(engine::Template(withView))->GetComponent<ProductsShelf>();
    // Makes sure the reference resolved, since the wait tested below is for the appearance of this
    // view.
    ASSERT_NE(shelf.View(), nullptr);
    // The returned task is not waited for here; the ticks below carry the appearance on. No Setup
    // is called by the test, so the registration has to come from the activation.
    shelf.Activate().Forget();
    EXPECT_TRUE(floor.shopManager->ProductsShelves().empty());
    // 35 frames, just short of the 0.75 s; the five frames that follow bring the time to 0.8 s,
    // past the end of the animation.
    floor.Seconds(0.7f);
    EXPECT_TRUE(floor.shopManager->ProductsShelves().empty()) << "the punch-scale animation runs 0.75 s";
    floor.Seconds(0.1f);
    EXPECT_EQ(floor.shopManager->ProductsShelves().size(), 1u);
}
