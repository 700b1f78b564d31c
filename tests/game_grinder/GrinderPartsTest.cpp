// The grinder from its two templates in the bundled game: where its parts go, pieces
// unloaded at the mine part coming out as cleaned items in the shop part's output zones,
// and the player's forced drop handing the whole backpack over at once.
#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "game/mining/MiningBehaviour.h"
#include "game/mining/mines/Mine.h"
#include "game/productions/Resource.h"
#include "game/productions/fabricators/Conveyor.h"
#include "tests/game_core/TempDataFolder.h"
#include "tests/game_grinder/GrinderPartsGame.h"

using namespace grinder_test;
using Kestrova::Resource;
using Kestrova::ResourceGradeType;
using Kestrova::ResourceType;
using Kestrova::ResourcesZone;

namespace {

using Counts = std::map<std::pair<ResourceType, ResourceGradeType>, int>;

Counts Held(const ResourcesZone& zone) {
    Counts counts;
    for (const Resource* item : zone.Contents()) ++counts[{item->GetResourceType(), item->GetResourceGradeType()}];
    return counts;
}

const Kestrova::Conveyor& Belt(const GrinderPartsGame& game) {
    return *game.Find("TestGrinder/ShopPart/Conveyor/Belt")->GetComponent<Kestrova::Conveyor>();
}

} // namespace

TEST(GrinderParts, TheTemplatesLoadWithTheBundledGameAndThePartsStandWhereTheGamePutsThem) {
    TempDataFolder data;
    GrinderPartsGame game(data.Path());
    EXPECT_EQ(game.loaded.errors, 0);
    ASSERT_NE(game.grinder, nullptr);
    ASSERT_NE(game.mines->CurrentMine(), nullptr);
    ASSERT_TRUE(game.minePart);
    engine::GameObject& minePart = *game.minePart;
    EXPECT_EQ(minePart.GetTransform().Parent(), game.mines->CurrentMine()->GrinderPoint()) << "placed by the mines controller";
    EXPECT_TRUE(minePart.ActiveSelf());
    EXPECT_TRUE(game.Find("TestGrinder/ShopPart")->ActiveSelf());
    EXPECT_EQ(game.OreOutput().Id(), "TestGrinder_OreOutputZone");
    EXPECT_EQ(game.GemOutput().Id(), "TestGrinder_GemOutputZone");
    EXPECT_FALSE(Belt(game).IsMoving());
}

TEST(GrinderParts, PiecesUnloadedAtTheMinePartComeOutCleanedInTheShopPartsZones) {
    TempDataFolder data;
    GrinderPartsGame game(data.Path());
    game.EnterMine();
    // The bundled grinder makes one cleaned copper of 3 pieces and one cleaned ruby of each.
    game.Fill(ResourceType::Copper, 6);
    game.Fill(ResourceType::Ruby, 2);
    game.StandInReceiver();
    ASSERT_TRUE(game.FramesUntil([&] { return game.Backpack().GetResourcesAmount() == 0; }, 300));
    EXPECT_TRUE(Belt(game).IsMoving()) << "the belt runs while the grinder works";

    const Counts ore{{{ResourceType::Copper, ResourceGradeType::OreClean}, 2}};
    const Counts gems{{{ResourceType::Ruby, ResourceGradeType::OreClean}, 2}};
    EXPECT_TRUE(game.FramesUntil([&] { return Held(game.OreOutput()) == ore && Held(game.GemOutput()) == gems; }, 1200));
    EXPECT_EQ(Held(game.OreOutput()), ore);
    EXPECT_EQ(Held(game.GemOutput()), gems);
    EXPECT_FALSE(Belt(game).IsMoving());
}

TEST(GrinderParts, ThePlayersForcedDropHandsTheWholeBackpackToTheGrinderAtOnce) {
    TempDataFolder data;
    GrinderPartsGame game(data.Path());
    game.EnterMine();
    game.Fill(ResourceType::Copper, 6);
    game.Fill(ResourceType::Ruby, 1);
    int taken = 0;
    game.grinder->OnAddedResource.Subscribe([&](ResourceType) { ++taken; });

    game.player->MiningBehaviour()->ForceDropBackpackResources();
    EXPECT_EQ(game.Backpack().GetResourcesAmount(), 0);
    EXPECT_EQ(taken, 7) << "every piece at once, without a jump";
    EXPECT_TRUE(game.grinder->IsLookOn()) << "batches wait: the loop keeps the look on";

    const Counts ore{{{ResourceType::Copper, ResourceGradeType::OreClean}, 2}};
    const Counts gems{{{ResourceType::Ruby, ResourceGradeType::OreClean}, 1}};
    EXPECT_TRUE(game.FramesUntil([&] { return Held(game.OreOutput()) == ore && Held(game.GemOutput()) == gems; }, 1200));
    EXPECT_FALSE(game.grinder->IsLookOn());
}
