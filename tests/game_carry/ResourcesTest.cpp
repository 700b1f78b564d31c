// Resource items and their pools.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/core/pool/PoolingSystem.h"
#include "tests/game_carry/CarryTestWorld.h"

using namespace carry_test;
using Kestrova::ResourcesManager;
using Kestrova::SalesResourcesType;

TEST(ResourcesManager, PoolIdNamesTypeAndGrade) {
    // The id is built from the names of type and grade, in that order. Pools are looked up by this
    // exact text, as the test for unknown types does.
    EXPECT_EQ(ResourcesManager::GetResourcePoolId(ResourceType::Copper, ResourceGradeType::OreClean), "resources_Copper_OreClean");
    EXPECT_EQ(ResourcesManager::GetResourcePoolId(ResourceType::Money, ResourceGradeType::Default), "resources_Money_Default");
}

TEST(ResourcesManager, GivesItemsOfTheAskedPairAndTakesThemBack) {
    CarryTestWorld w;
    Kestrova::Resource* item = w.Take(ResourceType::Ruby, ResourceGradeType::OreClean);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetResourceType(), ResourceType::Ruby);
    EXPECT_EQ(item->GetResourceGradeType(), ResourceGradeType::OreClean);
    EXPECT_EQ(item->GetResourceRaceType(), ResourceRaceType::Gem);
    EXPECT_NEAR(item->LocalBounds().Size().y, 0.3f, 1e-6f);

    // The scale is changed on purpose before the item goes back. Pooled items are used again, so
    // without a reset the next user would receive one of double size.
    item->GetTransform().SetLocalScale(engine::Vec3(2.f));
    w.resources->ReturnResource(*item);
    EXPECT_FALSE(item->GetGameObject().ActiveSelf());
    Kestrova::Resource* again = w.Take(ResourceType::Ruby, ResourceGradeType::OreClean);
    // The same pointer returns, so nobody may keep using an item after returning it.
    EXPECT_EQ(again, item) << "the most recently returned item comes back first";
    EXPECT_EQ(again->GetTransform().LocalScale(), engine::Vec3(1.f));
}

TEST(ResourcesManager, MissingTemplateOrPriceIsLoggedAndYieldsNothing) {
    CarryTestWorld w;
    // The capture must exist before the calls whose errors it is to collect.
    engine::LogCapture log;
    EXPECT_EQ(w.Take(ResourceType::Gold, ResourceGradeType::Ore), nullptr);
    // Copper does have a template as Ore, but the lookup needs the whole pair of type and grade,
    // so another grade is not used in its place.
    EXPECT_EQ(w.Take(ResourceType::Copper, ResourceGradeType::Production), nullptr);
    EXPECT_EQ(w.resources->GetResourcePrice(ResourceType::Copper, SalesResourcesType::Ingot), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Not find Gold_Ore in ResourcesConfig. Please check prefab."));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Not find Copper_Production in ResourcesConfig. Please check prefab."));
    // The price message names the sales kind first and the type second, the reverse of the
    // template messages above.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No find price in ResourcesPriceConfig for Ingot_Copper"));
}

TEST(ResourcesManager, PriceIsReadUnderItsOwnSalesKindOnly) {
    CarryTestWorld w;
    // The price is added after the world was built and is still found, so prices are read from the
    // configuration at the time of the call.
    w.config->ResourcesPriceConfig->PriceMap[SalesResourcesType::Ore].Add(ResourceType::Copper, 4);
    EXPECT_EQ(w.resources->GetResourcePrice(ResourceType::Copper, SalesResourcesType::Ore), 4);
    engine::LogCapture log;
    // The 4 stored for Ore must not answer for Gem. A missing price comes back as 0, which a
    // caller cannot tell from a price of 0.
    EXPECT_EQ(w.resources->GetResourcePrice(ResourceType::Copper, SalesResourcesType::Gem), 0);
}

TEST(ResourcesManager, TemplateOfUnknownTypeGetsNoPool) {
    // The unknown type is listed first and copper second, which shows that a rejected template
    // does not keep later ones from getting their pools.
    CarryTestWorld w({{ResourceType::Unknown, ResourceGradeType::Ore, ResourceRaceType::Ore},
                      {ResourceType::Copper, ResourceGradeType::Ore, ResourceRaceType::Ore}});
    auto* pools = w.mediator->Get<Kestrova::PoolingSystem>();
    EXPECT_FALSE(pools->HasPool("resources_Unknown_Ore"));
    EXPECT_TRUE(pools->HasPool("resources_Copper_Ore"));
}

TEST(ResourcesManager, RaceListsComeFromTheConfiguration) {
    CarryTestWorld w;
    EXPECT_TRUE(w.resources->IsConsistentResource(ResourceType::Ruby, ResourceRaceType::Gem));
    EXPECT_FALSE(w.resources->IsConsistentResource(ResourceType::Ruby, ResourceRaceType::Ore));
    // Comparing addresses proves that the caller gets the configuration's own list and not a copy,
    // so the reference is good only as long as that list exists.
    EXPECT_EQ(&w.resources->GetResourcesTypesByRace(ResourceRaceType::Ore), &w.config->ResourcesByRaceTypes.At(ResourceRaceType::Ore));
}

// A resources configuration that failed to load leaves the yard without race lists; the
// grinder and the shop ask for them every frame and must get an empty list, not a throw.
TEST(ResourcesManager, WithoutAConfigurationRaceListsAreEmpty) {
    // A bare world is used because CarryTestWorld would supply a configuration. The component is
    // queried straight after creation, with no configuration assigned.
    engine::World world;
    auto& resources = world.GetScene().CreateObject("ResourcesManager").AddComponent<ResourcesManager>();
    EXPECT_TRUE(resources.GetResourcesTypesByRace(ResourceRaceType::Ore).empty());
    // With no list for the race, no type belongs to it, so the answer is false even for copper as
    // ore.
    EXPECT_FALSE(resources.IsConsistentResource(ResourceType::Copper, ResourceRaceType::Ore));
}
