// Departments with a machine: what is put into the machine comes out as products that the
// truck buys; a department bought during play punches its machine in before its routes open
// and its truck comes; a locked zone stays closed under an accent zone until then.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "game/productions/Resource.h"
#include "game/productions/ResourcesZone.h"
#include "game/productions/fabricators/Fabricator.h"
#include "tests/game_sales/SalesTestWorld.h"
#include "tests/game_shop/PurchaseTestHelpers.h"

using namespace Kestrova;

namespace {

// A department bought through a purchase zone; `extraFields` patch its SalesDepartment.
nlohmann::json BoughtDepartmentScene(const std::string& name, nlohmann::json extraFields = nlohmann::json::object()) {
    nlohmann::json fields = {{"purchasableData", {{"purchasePrice", 100}}}};
    // The merge is shallow and runs after the default, so a key given in both places takes its
    // value from extraFields; passing purchasableData would replace the whole object, price
    // included.
    fields.update(extraFields);
    nlohmann::json scene = SalesTestWorld::DepartmentScene(name);
    // This reference points into the objects array. Pushing the locked zone below can move that
    // array's elements, so the department must be finished before the push and left alone after
    // it.
    nlohmann::json& department = scene["objects"][0];
    department["components"] = {{{"type", "SalesDepartment"}, {"fields", fields}}};
    department["children"] = {PurchaseZoneObject(name)};
    // A zone of the yard the department keeps closed until it is bought.
    scene["objects"].push_back({{"name", "LockedZone"},
                                {"position", {-6, 0, 2}},
                                {"components",
                                 {{{"type", "ResourcesZone"},
                                   {"fields", {{"resourceRaceType", "Gem"}, {"resourceGradeType", "OreClean"}, {"isSendingZone", true}}}},
                                  {{"type", "BoxCollider"}, {"fields", {{"isTrigger", true}, {"size", {2.0, 0.5, 1.5}}}}}}}});
    // The positions matter to callers: the department is object 0 and LockedZone is object 1, with
    // its ResourcesZone as component 0 and its BoxCollider as component 1.
    return scene;
}

// Offers movers a route into `zone`, so that opening it shows in the shop controller.
void AuthorRouteInto(SalesTestWorld& w, ResourcesZone& zone, const std::string& id) {
    // The tests call this before Setup, and the order of the calls is the order in which they
    // expect the opened routes.
    ResourcesLogisticsData route;
    route.id = id;
    route.toResourcesZone = &zone;
    w.shop->AuthoredRoutes().push_back(route);
}

// Lays items in the machine's input with no flight time, by calling both halves of a put back to
// back: AddResource announces the item and ApplyAddResource lands it. A failed ASSERT leaves just
// this helper, and the calling test goes on.
void FeedInput(SalesTestWorld& w, Fabricator& machine, ResourceType type, int count) {
    ResourcesZone& input = *machine.RecyclingResourcesZone();
    for (int i = 0; i < count; ++i) {
        Resource* item = w.carry->Take(type, ResourceGradeType::OreClean);
        ASSERT_NE(item, nullptr);
        // The receive position is applied as a local one, so the item has to hang under the
        // receive root first. It is also asked for before AddResource, while the item is not yet
        // in the zone.
        item->GetTransform().SetParent(input.GetResourceReceiveRootPoint(), false);
        item->GetTransform().SetLocalPosition(input.GetResourceReceivePosition(*item));
        input.AddResource(*item);
        input.ApplyAddResource(*item);
    }
}

} // namespace

// Feeds the machine one base order of raw items and plays the player's part between its output and
// the trading zone, until the coins for that order lie in the money zone.
TEST(DepartmentMachine, ItemsPutIntoTheMachineAreSoldToTheTruckAsProducts) {
    struct Case {
        const char* department;
        ResourceType type;
        int price; // of one product, for the department's sales type
    };
    // With five items to an order the expected takings are 5 × 9 = 45 for the copper ingots and 5
    // × 30 = 150 for the rubies. The two cases differ in their results, so a mixed-up price list
    // would show.
    for (const Case c : {Case{"IngotDepartment", ResourceType::Copper, 9}, Case{"GemDepartment", ResourceType::Ruby, 30}}) {
        SCOPED_TRACE(c.department);
        // The name is needed twice: once to pick the template, and once for the world to find the
        // department object after loading.
        SalesTestWorld w(SalesTestWorld::DepartmentScene(c.department), c.department);
        EXPECT_EQ(w.loaded.errors, 0);
        Fabricator* machine = w.department->Fabricator();
        // A failed ASSERT here ends the whole test, so the case after it would not run either.
        ASSERT_NE(machine, nullptr);
        ResourcesZone& output = *machine->OutputResourcesZone();
        w.department->Setup(); // no purchase zone: open from the start
        // Exactly the first truck's order, because no truck has been served yet and the order is
        // still the base amount.
        FeedInput(w, *machine, c.type, SalesTestWorld::kBaseOrder);

        // Carry each product on to the trading zone once it has landed, as the player would.
        int carried = 0;
        // The predicate does work as well as testing: it runs before each tick and moves at most
        // one product per frame. The larger limit of 4000 frames is 80 s of game time, to cover
        // the recycling, the drive and the payment.
        w.FramesUntil(
            [&] {
                if (output.HasResources() && !machine->IsRecycling()) {
                    Resource* product = output.GetResource();
                    // Both halves of the put follow at once, so the product skips its flight.
                    // Whether the truck is already there does not matter: the item either goes on
                    // to it or waits in the zone to be pulled.
                    w.trading->AddResource(*product);
                    w.trading->ApplyAddResource(*product);
                    ++carried;
                }
                return w.PileWorth() == SalesTestWorld::kBaseOrder * c.price;
            },
            4000);
        // FramesUntil gives up silently at its limit, so these checks are what reports a run that
        // fell short. Five items in must give five products out.
        EXPECT_EQ(carried, SalesTestWorld::kBaseOrder);
        EXPECT_EQ(w.PileWorth(), SalesTestWorld::kBaseOrder * c.price);
        EXPECT_EQ(machine->RecyclingResourcesZone()->GetContainsAmount(), 0);
        // The load is still aboard because the wait stops as soon as the pile is complete. The
        // size is asserted first, since the loop below would pass without checking anything on an
        // empty truck.
        ASSERT_EQ(w.truck->Contents().size(), static_cast<std::size_t>(SalesTestWorld::kBaseOrder));
        for (const Resource* sold : w.truck->Contents()) {
            EXPECT_EQ(sold->GetResourceType(), c.type);
            // The items went in as OreClean, so this grade shows that the truck holds what the
            // machine made and not the raw items.
            EXPECT_EQ(sold->GetResourceGradeType(), ResourceGradeType::Production);
        }
    }
}

// Follows one purchase through three moments: closed before it, still closed while the machine
// punches in, and open once the punch is over.
TEST(DepartmentMachine, BoughtDuringPlayThePunchEndsBeforeTheRoutesOpenAndTheLockedZoneIsFreed) {
    SalesTestWorld w(BoughtDepartmentScene("IngotDepartment", {{"lockResourcesZone", "LockedZone#ResourcesZone"},
                                                              {"accentZonePrefab", SalesTestWorld::kAccentPath}}),
                     "IngotDepartment");
    ASSERT_EQ(w.loaded.errors, 0);
    Fabricator& machine = *w.department->Fabricator();
    ResourcesZone& locked = *w.World().GetScene().Find("LockedZone")->GetComponent<ResourcesZone>();
    // This route is authored first, so it is expected at index 0 below and the trading route at
    // index 1.
    AuthorRouteInto(w, *machine.RecyclingResourcesZone(), "to-furnace");
    AuthorRouteInto(w, *w.trading, "to-trading");
    w.department->Setup();
    w.Frames(1);

    EXPECT_FALSE(w.department->IsActive());
    EXPECT_FALSE(w.department->View()->ActiveSelf()) << "not bought: hidden";
    // The scene marks this zone as a sending zone, so the refusal comes from the department's lock
    // and not from the zone's own fields.
    EXPECT_FALSE(locked.CanSend());
    // The cast gives null both when no accent was made and when it is of another type, so the one
    // assert covers both.
    auto* accent = dynamic_cast<sales_test::RecordingAccentZone*>(w.department->AccentZone());
    ASSERT_NE(accent, nullptr);
    EXPECT_EQ(accent->GetTransform().Parent(), &w.department->GetTransform());
    // The accent is a child of the department yet stands on the locked zone, which is why world
    // positions are compared.
    EXPECT_LT(engine::math::Distance(accent->GetTransform().Position(), locked.GetTransform().Position()), 1e-4f);
    // The target is the machine, while place and size come from the locked zone: 2 × 0.5 × 1.5 is
    // the box given in the scene.
    EXPECT_EQ(accent->target, &machine.GetTransform());
    EXPECT_EQ(accent->size, engine::Vec3(2.f, 0.5f, 1.5f));
    // Taken while the accent still exists. The purchase removes the component, after which the raw
    // accent pointer must not be used; this handle lets the test look at the object that stays
    // behind.
    const engine::Ref<engine::GameObject> accentObject = &accent->GetGameObject();

    // Activate is called directly, so no price has to be paid. It returns while the punch is still
    // to play, and the frames ticked below carry it on.
    w.department->Activate().Forget(*w.department);
    w.Frames(1);
    EXPECT_LT(machine.GetTransform().LocalScale().y, 1.f) << "the punch grows the machine from nothing";
    EXPECT_TRUE(w.shop->AvailableRoutes().empty());
    EXPECT_FALSE(w.department->IsTruckCycleRunning());
    EXPECT_FALSE(locked.CanSend());

    // The punch lasts 0.75 s; the routes open, the zone is freed and the truck comes after it.
    w.FramesUntil([&] { return !w.shop->AvailableRoutes().empty(); }, 100);
    // World time also includes the frame ticked before Activate. The wait above ends after 100
    // frames, or 2 s, even if no route opened, and the size assert below then stops the test
    // before it indexes.
    EXPECT_GE(w.World().GetTime().time, 0.75f);
    EXPECT_EQ(machine.GetTransform().LocalScale(), engine::Vec3(1.f));
    ASSERT_EQ(w.shop->AvailableRoutes().size(), 2u);
    EXPECT_EQ(w.shop->AvailableRoutes()[0].id, "to-furnace");
    EXPECT_EQ(w.shop->AvailableRoutes()[1].id, "to-trading");
    EXPECT_TRUE(locked.CanSend());
    EXPECT_TRUE(w.department->IsTruckCycleRunning());
    EXPECT_EQ(w.department->AccentZone(), nullptr);
    // The department has already let go of its accent; the component itself is looked up one tick
    // later.
    w.Frames(1);
    ASSERT_TRUE(accentObject) << "the accent's object stays, inert";
    EXPECT_EQ(accentObject->GetComponent<sales_test::RecordingAccentZone>(), nullptr) << "the accent is gone";
}

// The counterpart to the punch: with no machine to wait for, nothing delays the opening.
TEST(DepartmentMachine, WithoutAMachineABoughtDepartmentOpensOnlyItsTradingRouteAtOnce) {
    SalesTestWorld w(BoughtDepartmentScene("OreDepartment"), "OreDepartment");
    AuthorRouteInto(w, *w.trading, "to-trading");
    w.department->Setup();
    w.Frames(1);
    ASSERT_FALSE(w.department->IsActive());
    w.department->Activate().Forget(*w.department);
    // No frame is ticked after Activate, so the route and the truck cycle must have started within
    // the call itself.
    ASSERT_EQ(w.shop->AvailableRoutes().size(), 1u);
    EXPECT_EQ(w.shop->AvailableRoutes()[0].id, "to-trading");
    EXPECT_TRUE(w.department->IsTruckCycleRunning());
}

TEST(DepartmentMachine, ALockedZoneWithoutABoxLeavesTheDepartmentUnset) {
    nlohmann::json scene = BoughtDepartmentScene("IngotDepartment", {{"lockResourcesZone", "LockedZone#ResourcesZone"}});
    // Removes component 1 of object 1. The ResourcesZone stays at index 0, so the lock reference
    // still finds its zone and the box is all that is missing.
    scene["objects"][1]["components"].erase(1); // the box collider
    SalesTestWorld w(scene, "IngotDepartment");
    // Created before Setup, since that is where the error is expected.
    engine::LogCapture log;
    w.department->Setup();
    w.Frames(1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "SalesDepartment IngotDepartment: lockResourcesZone LockedZone needs a BoxCollider"));
    // With no entry in the record, the failed setup has left no trace of this department in the
    // player's save data.
    EXPECT_FALSE(w.Record().truckServicedAmountById.ContainsKey("IngotDepartment"));
    EXPECT_FALSE(w.department->IsActive());
}
