// The yard's navigation mesh comes from what stands in the yard: machines are walked around
// once their department is there, the open floor is walkable, the fence closes it.
#include <gtest/gtest.h>

#include <string>

#include "engine/nav/NavigationSystem.h"
#include "tests/game_workers/WorkersYard.h"

namespace {

constexpr float kNear = 0.2f;

struct YardPoint {
    const char* what;
    bool ingotDepartmentBought;
    engine::Vec3 point;
    bool walkable;
};

class YardNavMeshPoints : public ::testing::TestWithParam<YardPoint> {};

TEST_P(YardNavMeshPoints, MachinesAndTheFenceAreCutOutOfTheFloor) {
    const YardPoint& c = GetParam();
    WorkersYard yard;
    yard.Start({.ingotDepartment = c.ingotDepartmentBought});
    auto* navigation = yard.game->world->GetSystem<engine::NavigationSystem>();
    ASSERT_NE(navigation, nullptr);
    EXPECT_EQ(navigation->Mesh().SamplePosition(c.point, kNear).has_value(), c.walkable) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, YardNavMeshPoints,
                         ::testing::Values(YardPoint{"open floor", false, {0.f, 0.f, 0.f}, true},
                                           YardPoint{"furnace of a bought department", true, {13.1f, 0.f, -6.f}, false},
                                           YardPoint{"furnace belt of a bought department", true, {11.5f, 0.f, -7.5f}, false},
                                           YardPoint{"where the furnace will stand", false, {13.1f, 0.f, -6.f}, true},
                                           YardPoint{"the west fence", false, {-20.2f, 0.f, 5.f}, false}),
                         [](const auto& info) {
                             std::string name = info.param.what;
                             for (char& ch : name)
                                 if (ch == ' ') ch = '_';
                             return name;
                         });

// The grinder shows a tray on its belt while the tray carries something: the belt's own
// shapes cover that ground, so a tray coming and going leaves the mesh as it is.
TEST(YardNavMesh, TraysComingAndGoingOnTheGrinderBeltKeepTheMesh) {
    WorkersYard yard;
    yard.Start({});
    auto* navigation = yard.game->world->GetSystem<engine::NavigationSystem>();
    ASSERT_NE(navigation, nullptr);
    navigation->Mesh();
    engine::GameObject& tray = yard.game->Object("Shop/Grinder/ShopPart/Conveyor/Slots/Slot1");
    for (const bool shown : {true, false}) {
        tray.SetActive(shown);
        EXPECT_FALSE(navigation->IsDirty()) << (shown ? "shown" : "hidden");
    }
    EXPECT_FALSE(navigation->Mesh().SamplePosition(yard.game->Object("Shop/Grinder/ShopPart/Conveyor/Belt").GetTransform().Position(), kNear))
        << "the belt itself is walked around";
}

} // namespace
