// The bundled game with the five entrances along the yard's north edge, wired to the mines
// controller the way the yard holds them: the first launch offers the first mine only, the
// player stands in its unlock zone until it opens, and the opened mine stays open after a
// restart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "game/core/Mediator.h"
#include "game/localdb/PlayerDB.h"
#include "game/mining/mines/MinesController.h"
#include "tests/game_core/TempDataFolder.h"
#include "tests/game_entrances/EntrancesRig.h"
#include "tests/game_support/BundledGame.h"

using namespace entrances_test;

namespace {

struct EntranceList {
    std::vector<MineEntrance*> entrances;
};

// Five entrances from the bundled template, 7 m apart at z = 17, given to the controller
// (the list is a base, so it is there before the game's constructor fills it).
class BundledEntrances : public EntranceList, public BundledGame {
public:
    explicit BundledEntrances(const std::filesystem::path& dataDir)
        : BundledGame(dataDir, 3, [this](engine::World& world) { AddEntrances(world); }) {}

    MineEntrance& Entrance(int i) const { return *entrances[static_cast<std::size_t>(i)]; }
    Kestrova::PlayerDB& Record() const { return *Kestrova::Mediator::Instance()->Get<Kestrova::PlayerDB>(); }

private:
    void AddEntrances(engine::World& world) {
        auto prefab = world.Assets().LoadTemplate(EntrancesRig::kTemplate);
        ASSERT_TRUE(prefab);
        engine::GameObject& parent = world.GetScene().CreateObject("EntrancesUnderTest");
        std::vector<engine::Ref<Kestrova::IMineEntrance>> refs;
        for (int i = 0; i < 5; ++i) {
            engine::GameObject* object = world.GetScene().Instantiate(*prefab, &parent.GetTransform());
            object->SetName("Entrance" + std::to_string(i + 1));
            object->GetTransform().SetPosition({-14.f + 7.f * static_cast<float>(i), 0.f, 17.f});
            entrances.push_back(object->GetComponent<MineEntrance>());
            entrances.back()->SetIsLastMineEntrance(i == 4);
            refs.emplace_back(entrances.back());
        }
        auto* controller = Kestrova::Mediator::Instance()->Get<Kestrova::MinesController>();
        ASSERT_NE(controller, nullptr);
        controller->SetMineEntrances(refs);
    }
};

TEST(BundledEntrances, FirstMineUnlocksByStandingInItsZoneAndStaysOpen) {
    TempDataFolder data;
    {
        BundledEntrances game(data.Path());
        ASSERT_TRUE(game.loaded);
        ASSERT_EQ(game.entrances.size(), 5u);
        EXPECT_TRUE(EntrancesRig::Look(game.Entrance(0)).zoneShown) << "only the next mine's unlock zone shows";
        for (int i = 1; i < 5; ++i) EXPECT_EQ(EntrancesRig::Look(game.Entrance(i)), (EntranceLook{true, false, false, false, false, false, "Mine " + std::to_string(i + 1)}));

        game.Frames(45); // the zone grows in
        engine::GameObject& player = game.Object("Yard/Player");
        const engine::Vec3 zone = game.Entrance(0).GetUnlockZone()->GetTransform().Position();
        player.GetTransform().SetPosition({zone.x, player.GetTransform().Position().y, zone.z - 5.f});
        game.Frames(2);
        ASSERT_TRUE(game.WalkTo(zone));
        EXPECT_TRUE(game.FramesUntil([&] { return game.Record().currentUnlockedMinesAmount == 1; }, 120))
            << "standing still for the hold time unlocks";
        EXPECT_TRUE(game.FramesUntil([&] { return game.Entrance(0).IsActiveEntrance(); }, 240));
        EXPECT_EQ(EntrancesRig::Look(game.Entrance(0)), (EntranceLook{false, false, false, true, true, true, "Mine 1"}));
        game.world->SetPaused(true);
    }
    BundledEntrances again(data.Path());
    ASSERT_TRUE(again.loaded);
    EXPECT_EQ(EntrancesRig::Look(again.Entrance(0)), (EntranceLook{false, false, false, true, true, true, "Mine 1"}));
    EXPECT_EQ(EntrancesRig::Look(again.Entrance(1)).zoneShown, false);
}

} // namespace
