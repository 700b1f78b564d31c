// Resource zones: slots, giving order, counts and the saved contents.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/productions/grid/ChildPointsGridPattern.h"
#include "tests/game_carry/CarryTestWorld.h"

using namespace carry_test;
using Kestrova::Resource;
using Kestrova::ResourcesZone;

namespace {

// Puts an item into the zone the way a carrier does: reserve, then count.
Resource& Give(CarryTestWorld& w, ResourcesZone& zone, ResourceType type) {
    Resource* item = w.Take(type, zone.GetResourceGradeType());
    EXPECT_NE(item, nullptr);
    item->GetTransform().SetLocalPosition(zone.GetResourceReceivePosition(*item));
    zone.AddResource(*item);
    return *item;
}

// The zone's own bookkeeping and its saved list describe the same items.
void ExpectConsistent(ResourcesZone& zone) {
    std::multiset<ResourceType> held, saved;
    std::map<ResourceType, int> counts;
    std::set<int> slots;
    for (const Resource* item : zone.Contents()) {
        held.insert(item->GetResourceType());
        counts[item->GetResourceType()] += 1;
        slots.insert(zone.SlotOf(*item));
    }
    ASSERT_NE(zone.SavedContents(), nullptr);
    for (ResourceType type : *zone.SavedContents()) saved.insert(type);
    EXPECT_EQ(held, saved);
    EXPECT_EQ(slots.size(), zone.Contents().size()) << "every held item has a slot of its own";
    EXPECT_FALSE(slots.contains(-1));
    int total = 0;
    for (const auto& [type, count] : zone.ContainResourcesAmountByTypes()) {
        EXPECT_EQ(count, counts[type]);
        total += count;
    }
    EXPECT_EQ(total, zone.GetContainsAmount());
}

} // namespace

TEST(ResourcesZone, RestoresSavedContentsAtItsOwnGradeWithoutEvents) {
    CarryTestWorld w;
    w.playerDB->zonesResourcesData.Add("Yard_Output", {ResourceType::Copper, ResourceType::Silver, ResourceType::Copper});
    int events = 0;
    engine::GameObject& object = w.world.GetScene().CreateObject("Output");
    auto& zone = object.AddComponent<ResourcesZone>();
    CarryTestWorld::ReadFields(zone, {{"resourceRaceType", "Ore"}, {"resourceGradeType", "OreClean"}, {"isSendingZone", true}});
    zone.OnReceiveResource.Subscribe([&] { ++events; });
    zone.OnSentResource.Subscribe([&] { ++events; });
    zone.OnUpdateCapacity.Subscribe([&] { ++events; });
    zone.Setup("Yard_Output");

    ASSERT_EQ(zone.GetResourcesAmount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(zone.SlotOf(*zone.Contents()[i]), i);
        EXPECT_EQ(zone.Contents()[i]->GetResourceGradeType(), ResourceGradeType::OreClean);
    }
    EXPECT_EQ(zone.ContainResourcesAmountByTypes().At(ResourceType::Copper), 2);
    EXPECT_EQ(zone.ContainResourcesAmountByTypes().At(ResourceType::Silver), 1);
    EXPECT_EQ(events, 0);
    EXPECT_EQ(zone.SavedContents()->size(), 3u);

    Resource* given = zone.GetResource();
    EXPECT_EQ(given->GetResourceType(), ResourceType::Copper);
    EXPECT_EQ(zone.SlotOf(*given), -1);
    ExpectConsistent(zone);
}

// A saved type without a template at the zone's grade cannot be shown: it is skipped with
// the manager's error, the rest is restored and the saved list keeps matching the zone.
TEST(ResourcesZone, RestoreSkipsATypeWithoutTemplateAndKeepsTheRest) {
    CarryTestWorld w;
    w.playerDB->zonesResourcesData.Add("Yard_Pile", {ResourceType::Copper, ResourceType::Gold, ResourceType::Silver});
    engine::LogCapture log;
    ResourcesZone& zone = w.Zone("Pile", ResourceRaceType::Ore, ResourceGradeType::Ore);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Not find Gold_Ore in ResourcesConfig. Please check prefab."));
    ASSERT_EQ(zone.GetResourcesAmount(), 2);
    EXPECT_EQ(zone.Contents()[0]->GetResourceType(), ResourceType::Copper);
    EXPECT_EQ(zone.Contents()[1]->GetResourceType(), ResourceType::Silver);
    ExpectConsistent(zone);
}

// A saved item of another race than the zone's (a gem on an ore pile, ore on a gem pile) is
// something no play puts there: it is dropped with a warning, and the saved list keeps
// matching the zone.
TEST(ResourcesZone, RestoreDropsItemsOfAnotherRace) {
    struct Case {
        ResourceRaceType zoneRace;
        std::vector<ResourceType> saved;
        std::vector<ResourceType> kept;
        const char* warning;
    };
    const Case cases[] = {
        {ResourceRaceType::Ore, {ResourceType::Copper, ResourceType::Ruby, ResourceType::Silver}, {ResourceType::Copper, ResourceType::Silver},
         "Zone Yard_Pile: the save holds 1 items of another race than Ore"},
        {ResourceRaceType::Gem, {ResourceType::Copper, ResourceType::Ruby, ResourceType::Copper}, {ResourceType::Ruby},
         "Zone Yard_Pile: the save holds 2 items of another race than Gem"},
    };
    for (const Case& c : cases) {
        CarryTestWorld w;
        w.playerDB->zonesResourcesData.Add("Yard_Pile", c.saved);
        engine::LogCapture log;
        ResourcesZone& zone = w.Zone("Pile", c.zoneRace, ResourceGradeType::Ore);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.warning)) << c.warning;
        EXPECT_EQ(*zone.SavedContents(), c.kept) << c.warning;
        ExpectConsistent(zone);
    }
}

TEST(ResourcesZone, FreedSlotIsReusedAndTheNewestItemGoesFirst) {
    CarryTestWorld w;
    ResourcesZone& zone = w.Zone("Pile", ResourceRaceType::Ore, ResourceGradeType::Ore);
    Resource& a = Give(w, zone, ResourceType::Copper);
    Give(w, zone, ResourceType::Silver);
    Give(w, zone, ResourceType::Copper);
    EXPECT_EQ(zone.GetFirstResource(), &a);
    Resource& d = Give(w, zone, ResourceType::Silver);
    EXPECT_EQ(zone.SlotOf(d), 0) << "the lowest free slot, not slot 3";
    EXPECT_EQ(zone.GetResource(), &d) << "the item added last, whatever its slot";
    ExpectConsistent(zone);
}

// The saved list equals the contents after every arrival and departure.
TEST(ResourcesZone, SavedListFollowsEveryArrivalAndDeparture) {
    CarryTestWorld w;
    ResourcesZone& zone = w.Zone("Pile", ResourceRaceType::Ore, ResourceGradeType::Ore);
    engine::Random random(11);
    for (int step = 0; step < 200; ++step) {
        const int action = random.Range(0, 3);
        if (action < 2 || !zone.HasResources()) Give(w, zone, random.Range(0, 2) == 0 ? ResourceType::Copper : ResourceType::Silver);
        else w.resources->ReturnResource(action == 2 && random.Range(0, 2) ? *zone.GetResource() : *zone.GetFirstResource());
        ExpectConsistent(zone);
        if (HasFailure()) return;
    }
    // A booking changes the saved list alone, and its removal restores the match.
    const auto silverSaved = [&] { return std::count(zone.SavedContents()->begin(), zone.SavedContents()->end(), ResourceType::Silver); };
    const auto before = silverSaved();
    zone.AddCachedResource(ResourceType::Silver);
    EXPECT_EQ(silverSaved(), before + 1);
    zone.RemoveCachedResource(ResourceType::Silver);
    ExpectConsistent(zone);
}

TEST(ResourcesZone, CapacityCountsItemsInFlightAndKeepsItemsBeyondIt) {
    CarryTestWorld w;
    ResourcesZone& zone = w.Zone("Pile", ResourceRaceType::Ore, ResourceGradeType::Ore);
    EXPECT_LT(zone.GetFillingPercent(), 1e-6f);
    int capacityEvents = 0;
    zone.OnUpdateCapacity.Subscribe([&] { ++capacityEvents; });
    zone.SetCapacity(2);
    Give(w, zone, ResourceType::Copper);
    EXPECT_TRUE(zone.HasSpace());
    Give(w, zone, ResourceType::Copper);
    EXPECT_FALSE(zone.HasSpace());
    EXPECT_FLOAT_EQ(zone.GetFillingPercent(), 1.f);
    zone.SetCapacity(1);
    EXPECT_EQ(zone.GetResourcesAmount(), 2);
    EXPECT_EQ(zone.GetAvailableSlotsAmount(), -1);
    EXPECT_EQ(capacityEvents, 2);
    zone.GetResource();
    zone.GetResource();
    EXPECT_FALSE(zone.ContainResourcesAmountByTypes().ContainsKey(ResourceType::Copper));
}

TEST(ChildPointsGridPattern, IndexPastTheLastPointGivesTheLastPoint) {
    CarryTestWorld w;
    engine::GameObject& root = w.world.GetScene().CreateObject("Points");
    for (int i = 0; i < 2; ++i) {
        engine::GameObject& point = w.world.GetScene().CreateObject("P" + std::to_string(i));
        point.GetTransform().SetParent(&root.GetTransform(), false);
        point.GetTransform().SetLocalPosition({static_cast<float>(i), 0.f, 0.f});
    }
    Kestrova::ChildPointsGridPattern pattern({&root.GetTransform()});
    EXPECT_EQ(pattern.GetPosition(0), engine::Vec3(0.f, 0.f, 0.f));
    EXPECT_EQ(pattern.GetPosition(5), engine::Vec3(1.f, 0.f, 0.f));
    EXPECT_EQ(pattern.GetRootPoint(), &root.GetTransform());
}

// A zone never restores more than it can hold: the capacity of its scene data, or the one its
// owner sets right after Setup. The newest entries beyond it are dropped from the saved list
// (with a warning) and their items go back to the pool; a capacity set after play has changed
// the contents keeps every item.
TEST(ResourcesZone, RestoreStopsAtTheCapacityAndDropsTheRest) {
    const std::vector<ResourceType> saved = {ResourceType::Copper, ResourceType::Silver, ResourceType::Copper, ResourceType::Silver,
                                             ResourceType::Copper};
    for (const bool capacityInSceneData : {true, false}) {
        CarryTestWorld w;
        w.playerDB->zonesResourcesData.Add("Yard_Pile", saved);
        engine::LogCapture log;
        engine::GameObject& object = w.world.GetScene().CreateObject("Pile");
        auto& zone = object.AddComponent<ResourcesZone>();
        nlohmann::json fields = {{"resourceRaceType", "Ore"}, {"resourceGradeType", "Ore"}, {"isSendingZone", true}, {"isReceivingZone", true}};
        if (capacityInSceneData) fields["capacity"] = 3;
        CarryTestWorld::ReadFields(zone, fields);
        zone.Setup("Yard_Pile");
        if (!capacityInSceneData) zone.SetCapacity(3);

        EXPECT_EQ(zone.GetResourcesAmount(), 3) << capacityInSceneData;
        EXPECT_EQ(*zone.SavedContents(), std::vector<ResourceType>(saved.begin(), saved.begin() + 3)) << capacityInSceneData;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Zone Yard_Pile: the save holds 5 items, more than its capacity of 3"));
        ExpectConsistent(zone);
        EXPECT_FALSE(zone.HasSpace());

        zone.GetResource();
        Give(w, zone, ResourceType::Silver);
        zone.SetCapacity(1);
        EXPECT_EQ(zone.GetResourcesAmount(), 3) << "after play, a lower capacity keeps the items";
        Give(w, zone, ResourceType::Copper);
        EXPECT_EQ(zone.SlotOf(*zone.Contents().back()), 3) << "the freed slots were taken first";
        ExpectConsistent(zone);
    }
}
