// A scripted walk on the fixed step: the player steers with the keyboard stick into a pile,
// stops there until the hands are full, walks on to another zone and stops there until the
// hands are empty. Both zones and the saved record follow, and a restart restores them.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/game_carry/PlayerRig.h"
#include "tests/game_core/GameTestWorld.h"

using namespace carry_test;

namespace {

int Saved(const Kestrova::PlayerDB& record, const std::string& key, ResourceType type) {
    const auto* list = record.zonesResourcesData.Find(key);
    return list ? static_cast<int>(std::count(list->begin(), list->end(), type)) : -1;
}

} // namespace

TEST(CarryWalk, CarriesFromOnePileToAnotherAndTheSaveFollows) {
    GameTestWorld::DataFolder folder;
    {
        CarryTestWorld w(DefaultKinds(), folder.Path());
        PlayerRig rig(w);
        Kestrova::ResourcesZone& from = rig.Zone("From", {-4.f, 0.f, 0.f}, false, true);
        Kestrova::ResourcesZone& to = rig.Zone("To", {4.f, 0.f, 0.f}, true, false);
        for (int i = 0; i < 8; ++i) {
            Kestrova::Resource* item = w.Take(ResourceType::Copper, ResourceGradeType::Ore);
            item->GetTransform().SetParent(from.GetResourceReceiveRootPoint(), false);
            item->GetTransform().SetLocalPosition(from.GetResourceReceivePosition(*item));
            from.AddResource(*item);
        }

        rig.Hold(engine::Key::A); // 4 m to the left at 4 m/s
        w.Frames(50);
        rig.Release(engine::Key::A);
        w.Frames(100);
        EXPECT_NEAR(rig.player->GetTransform().Position().x, -4.f, 0.3f);
        EXPECT_EQ(rig.stack->GetResourcesAmount(), 5) << "taken while standing in the pile";
        EXPECT_EQ(from.GetResourcesAmount(), 3);

        rig.Hold(engine::Key::D); // 8 m to the right
        w.Frames(100);
        rig.Release(engine::Key::D);
        w.Frames(100);
        EXPECT_NEAR(rig.player->GetTransform().Position().x, 4.f, 0.3f);
        EXPECT_TRUE(rig.stack->IsEmpty());
        EXPECT_EQ(to.GetResourcesAmount(), 5);
        EXPECT_EQ(from.GetResourcesAmount(), 3);
        for (const Kestrova::Resource* item : to.Contents())
            EXPECT_EQ(item->GetTransform().Parent(), to.GetResourceReceiveRootPoint());
        EXPECT_EQ(Saved(*w.playerDB, "Yard_From", ResourceType::Copper), 3);
        EXPECT_EQ(Saved(*w.playerDB, "Yard_To", ResourceType::Copper), 5);
        w.localDB->SaveImmediate();
    }
    CarryTestWorld restarted(DefaultKinds(), folder.Path());
    PlayerRig rig(restarted);
    EXPECT_EQ(rig.Zone("From", {-4.f, 0.f, 0.f}, false, true).GetResourcesAmount(), 3);
    EXPECT_EQ(rig.Zone("To", {4.f, 0.f, 0.f}, true, false).GetResourcesAmount(), 5);
}
