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

Counts Clean(ResourceType type, int amount) { return {{{type, ResourceGradeType::OreClean}, amount}}; }

class GrinderParts : public ::testing::Test {
protected:
    const Kestrova::Conveyor& Belt() const { return *game.Find("TestGrinder/ShopPart/Conveyor/Belt")->GetComponent<Kestrova::Conveyor>(); }
    // Steps until the output zones hold these cleaned items (at most 20 s); false when they never do.
    bool OutputsReach(const Counts& ore, const Counts& gems) {
        return game.FramesUntil([&] { return Held(game.OreOutput()) == ore && Held(game.GemOutput()) == gems; }, 1200);
    }

    TempDataFolder data;
    GrinderPartsGame game{data.Path()};
};

} // namespace

TEST_F(GrinderParts, TheTemplatesLoadWithTheBundledGameAndThePartsStandWhereTheGamePutsThem) {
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
    EXPECT_FALSE(Belt().IsMoving());
}

TEST_F(GrinderParts, PiecesUnloadedAtTheMinePartComeOutCleanedInTheShopPartsZones) {
    game.EnterMine();
    // The bundled grinder makes one cleaned copper of 3 pieces and one cleaned ruby of each.
    game.Fill(ResourceType::Copper, 6);
    game.Fill(ResourceType::Ruby, 2);
    game.StandInReceiver();
    ASSERT_TRUE(game.FramesUntil([&] { return game.Backpack().GetResourcesAmount() == 0; }, 300));
    EXPECT_TRUE(Belt().IsMoving()) << "the belt runs while the grinder works";

    EXPECT_TRUE(OutputsReach(Clean(ResourceType::Copper, 2), Clean(ResourceType::Ruby, 2)));
    EXPECT_EQ(Held(game.OreOutput()), Clean(ResourceType::Copper, 2));
    EXPECT_EQ(Held(game.GemOutput()), Clean(ResourceType::Ruby, 2));
    EXPECT_FALSE(Belt().IsMoving());
}

TEST_F(GrinderParts, ThePlayersForcedDropHandsTheWholeBackpackToTheGrinderAtOnce) {
    game.EnterMine();
    game.Fill(ResourceType::Copper, 6);
    game.Fill(ResourceType::Ruby, 1);
    int taken = 0;
    game.grinder->OnAddedResource.Subscribe([&](ResourceType) { ++taken; });

    game.player->MiningBehaviour()->ForceDropBackpackResources();
    EXPECT_EQ(game.Backpack().GetResourcesAmount(), 0);
    EXPECT_EQ(taken, 7) << "every piece at once, without a jump";
    EXPECT_TRUE(game.grinder->IsLookOn()) << "batches wait: the loop keeps the look on";

    EXPECT_TRUE(OutputsReach(Clean(ResourceType::Copper, 2), Clean(ResourceType::Ruby, 1)));
    EXPECT_FALSE(game.grinder->IsLookOn());
}
