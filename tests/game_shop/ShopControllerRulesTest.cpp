/*
 * Checks two bookkeeping rules of the shop controller on a bare yard: which transforms are handed
 * over for focus, and which authored routes become available. The focus calls land in callbacks
 * placed in the controller's Peers, which only write object names into local lists, so no camera
 * takes part. Both tests depend on call order, because the controller's lists keep the order of
 * registration.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/productions/ResourcesZone.h"
#include "game/productions/purchases/PurchaseZone.h"
#include "tests/game_shop/ShopTestWorld.h"

using namespace Kestrova;

namespace {
// Compares targets by object name, so a failed expectation prints readable names instead of
// pointers.
std::vector<std::string> Names(const std::vector<engine::Transform*>& targets) {
    std::vector<std::string> names;
    for (const engine::Transform* t : targets) names.push_back(t->GetGameObject().Name());
    return names;
}
} // namespace

// Active purchase zones: the first three take a focus shot as they register, unless a
// tutorial target is stored; a focus run shows the tutorial target alone, else the zones.
TEST(ShopFocus, ActiveZonesAndTheTutorialTarget) {
    ShopTestWorld yard;
    std::vector<std::string> queued;
    std::vector<std::string> run;
    yard.shop->Peers().addFocusTarget = [&](engine::Transform& t) { queued.push_back(t.GetGameObject().Name()); };
    yard.shop->Peers().addFocusTargets = [&](const std::vector<engine::Transform*>& targets) { run = Names(targets); };

    std::vector<PurchaseZone*> zones;
    for (const char* name : {"A", "B", "C", "D"}) zones.push_back(&yard.Add<PurchaseZone>(name));
    // Four zones against a limit of three: D still joins the active list, as the run below shows,
    // but queues no shot.
    for (PurchaseZone* zone : zones) yard.shop->RegisterActivePurchaseZone(*zone);
    EXPECT_EQ(queued, (std::vector<std::string>{"A", "B", "C"}));
    yard.shop->FocusOnCurrentTargets();
    EXPECT_EQ(run, (std::vector<std::string>{"A", "B", "C", "D"}));

    // B leaves from the middle, and the others keep their order.
    yard.shop->UnRegisterPurchaseZone(*zones[1]);
    yard.shop->FocusOnCurrentTargets();
    EXPECT_EQ(run, (std::vector<std::string>{"A", "C", "D"}));

    engine::Transform& tutorialTarget = yard.Add<PurchaseZone>("Target").GetTransform();
    yard.shop->RegisterTutorialTarget(tutorialTarget);
    // B comes back while a target is stored, so it joins the active zones silently.
    yard.shop->RegisterActivePurchaseZone(*zones[1]);
    EXPECT_EQ(queued.size(), 3u) << "no shot while a tutorial target is stored";
    yard.shop->FocusOnCurrentTargets();
    EXPECT_EQ(run, (std::vector<std::string>{"Target"}));
    yard.shop->ResetTutorialTarget();
    yard.shop->FocusOnCurrentTargets();
    // B is now last, because registering again appends it instead of restoring its old second
    // place.
    EXPECT_EQ(run, (std::vector<std::string>{"A", "C", "D", "B"}));
}

// Only the first authored route into a zone opens, and once per registration.
TEST(ShopRoutes, RegisteringAZoneTwiceOffersItsFirstRouteTwice) {
    ShopTestWorld yard;
    auto& source = yard.Add<ResourcesZone>("Source");
    auto& target = yard.Add<ResourcesZone>("Target");
    auto& other = yard.Add<ResourcesZone>("Other");
    auto route = [](const char* id, ResourcesZone& from, ResourcesZone& to) {
        ResourcesLogisticsData r;
        r.id = id;
        r.fromResourcesZone = &from;
        r.toResourcesZone = &to;
        return r;
    };
    // "toOther" stands first in the list but leads elsewhere, so the pick goes by destination, and
    // "second" is passed over because "first" also ends in the target.
    yard.shop->AuthoredRoutes() = {route("toOther", source, other), route("first", source, target), route("second", other, target)};
    yard.shop->RegisterLogisticsTargetZone(target);
    yard.shop->RegisterLogisticsTargetZone(target);
    ASSERT_EQ(yard.shop->AvailableRoutes().size(), 2u);
    EXPECT_EQ(yard.shop->AvailableRoutes()[0].id, "first");
    EXPECT_EQ(yard.shop->AvailableRoutes()[1].id, "first");
    // The source is only ever a starting point here, so nothing is added.
    yard.shop->RegisterLogisticsTargetZone(source);
    EXPECT_EQ(yard.shop->AvailableRoutes().size(), 2u) << "no route leads into the source";
}
