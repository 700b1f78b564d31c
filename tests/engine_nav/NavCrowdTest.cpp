/*
 * Steps a NavCrowd directly on a NavMesh, with no world or components in between. The fixture
 * builds the yard with the wall before each test, and the crowd works on that same mesh object for
 * its whole life. A test adds agents, keeps their ids, sets destinations and calls Update in steps
 * of a sixtieth of a second, reading position, path and velocity back by id. Destinations, warps
 * and mesh rebuilds must show their effect on the path at once, while walking takes updates. Some
 * tests build the mesh anew under the crowd, which has to follow without being told.
 */
#include "engine/nav/NavCrowd.h"

#include <gtest/gtest.h>

#include "engine/nav/NavMesh.h"
#include "tests/engine_nav/NavTestScenes.h"

namespace {

using engine::NavAgentId;
using engine::NavAgentParams;
using engine::NavCrowd;
using engine::Vec3;

constexpr float kDt = 1.f / 60.f;

// The walkers' own arrival test: a path of at most two corners with at most 0.1 m left.
bool Arrived(const NavCrowd& crowd, NavAgentId id) {
    // After ResetPath an agent reports no corners and no distance left, so without the HasPath
    // check it would pass for one that has arrived.
    return crowd.HasPath(id) && crowd.PathCornerCount(id) <= 2 && crowd.RemainingDistance(id) <= 0.1f;
}

bool InsideWall(const Vec3& p, float margin) { return std::abs(p.x) < 0.5f + margin && std::abs(p.z) < 5.f + margin; }

class NavCrowdTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test starts on a mesh that
    // failed to build.
    void SetUp() override { ASSERT_TRUE(mesh.Build(nav_test::FloorWithWall(), engine::NavMeshBuildSettings{})); }

    // Steps until every agent arrived; returns the frames it took (or -1).
    int RunUntilArrived(const std::vector<NavAgentId>& ids, int maxFrames) {
        for (int frame = 1; frame <= maxFrames; ++frame) {
            crowd.Update(kDt);
            // Judged afresh in every frame: all agents have to be there at the same time, and one
            // that is pushed off its goal again counts as still walking.
            bool all = true;
            for (NavAgentId id : ids) all = all && Arrived(crowd, id);
            if (all) return frame;
        }
        return -1;
    }

    // Declared before the crowd, which is constructed from it; members are made in this order and
    // destroyed in the reverse one, so the mesh outlives the crowd.
    engine::NavMesh mesh;
    NavCrowd crowd{mesh};
};

TEST_F(NavCrowdTest, PathIsReadyInTheFrameTheDestinationIsSet) {
    const NavAgentId id = crowd.AddAgent({-4.f, 0.f, 1.f}, NavAgentParams{});
    ASSERT_TRUE(crowd.SetDestination(id, {4.f, 0.f, 1.f}));
    EXPECT_TRUE(crowd.HasPath(id));
    EXPECT_EQ(crowd.PathStatus(id), engine::NavPathStatus::Complete);
    // The mesh's own answer serves as the reference. No Update runs before the comparison, so the
    // crowd cannot leave the planning to its next step.
    const engine::NavPath expected = mesh.FindPath({-4.f, 0.f, 1.f}, {4.f, 0.f, 1.f});
    EXPECT_EQ(crowd.PathCornerCount(id), static_cast<int>(expected.corners.size()));
    EXPECT_NEAR(crowd.RemainingDistance(id), expected.Length(), 1e-3f);
    EXPECT_FALSE(Arrived(crowd, id));
}

TEST_F(NavCrowdTest, AgentWalksRoundTheWallAndArrivesByRemainingDistance) {
    const NavAgentParams params;
    const NavAgentId id = crowd.AddAgent({-4.f, 0.f, 1.f}, params);
    ASSERT_TRUE(crowd.SetDestination(id, {4.f, 0.f, 1.f}));
    const float length = crowd.RemainingDistance(id);

    int frames = 0;
    for (; frames < 600 && !Arrived(crowd, id); ++frames) {
        crowd.Update(kDt);
        // Avoidance and cornering may take the agent up to 0.1 m into the radius it should keep
        // from the wall.
        ASSERT_FALSE(InsideWall(crowd.Position(id), params.radius - 0.1f)) << "frame " << frames;
    }
    ASSERT_TRUE(Arrived(crowd, id));
    // The time for the whole path at full speed, plus 1.5 s for speeding up, turning and slowing
    // down.
    EXPECT_LT(frames * kDt, length / params.speed + 1.5f);
    EXPECT_LT(glm::distance(crowd.Position(id), Vec3(4.f, 0.f, 1.f)), 0.1f);
}

TEST_F(NavCrowdTest, DestinationBesideAnObstacleSnapsToTheMeshAndIsReached) {
    // A stand point at a shelf's side lies inside the margin the mesh keeps from it.
    const NavAgentId id = crowd.AddAgent({-4.f, 0.f, 1.f}, NavAgentParams{});
    ASSERT_TRUE(crowd.SetDestination(id, {-0.6f, 0.f, 1.f}));
    EXPECT_EQ(crowd.PathStatus(id), engine::NavPathStatus::Complete);
    // The wall's face is at x = -0.5, so the requested point is 0.1 m from it. The stored
    // destination is the snapped one, and arrival below is measured against that.
    EXPECT_LT(crowd.Destination(id).x, -0.9f);
    EXPECT_GT(RunUntilArrived({id}, 300), 0);
    EXPECT_LT(glm::distance(crowd.Position(id), crowd.Destination(id)), 0.1f);
}

TEST_F(NavCrowdTest, AgentHaltsAtItsStoppingDistanceAndKeepsItsPath) {
    // The way is 7 m long and passes the wall's end. With a stopping distance of 1.5 the agent
    // halts near x = -3.5 and never meets the arrival test, so the loop runs a fixed five seconds
    // instead of waiting for arrival.
    for (float stopping : {0.f, 0.5f, 1.5f}) {
        NavAgentParams params;
        params.stoppingDistance = stopping;
        const NavAgentId id = crowd.AddAgent({-9.f, 0.f, 8.f}, params);
        ASSERT_TRUE(crowd.SetDestination(id, {-2.f, 0.f, 8.f}));
        for (int frame = 0; frame < 300; ++frame) crowd.Update(kDt);
        EXPECT_TRUE(crowd.HasPath(id)) << stopping;
        EXPECT_NEAR(crowd.RemainingDistance(id), stopping, 0.05f) << stopping;
        EXPECT_LT(glm::length(crowd.Velocity(id)), 1e-3f) << stopping;
        // The next agent starts at the same point, and one left standing near the goal would get
        // in its way.
        crowd.RemoveAgent(id);
    }
}

TEST_F(NavCrowdTest, WarpSnapsAPointNearTheMeshOntoIt) {
    const NavAgentId id = crowd.AddAgent({-9.f, 0.f, 0.f}, NavAgentParams{});
    struct Case { Vec3 point; bool snaps; };
    const Case cases[] = {
        {{10.3f, 0.f, 3.f}, true},  // just off the floor's edge
        {{0.2f, 0.f, 2.f}, true},   // inside the wall
        {{2.f, 1.2f, 2.f}, true},   // above the floor
        {{16.f, 0.f, 3.f}, false},  // far off
    };
    for (const Case& c : cases) {
        const Vec3 before = crowd.Position(id);
        // A fresh path in every pass, so that a warp that succeeds has something to drop. The
        // agent starts each case from wherever the last one left it.
        ASSERT_TRUE(crowd.SetDestination(id, {-9.f, 0.f, 5.f}));
        EXPECT_EQ(crowd.Warp(id, c.point), c.snaps) << c.point.x;
        if (c.snaps) {
            const auto onMesh = mesh.SamplePosition(crowd.Position(id), 0.01f);
            ASSERT_TRUE(onMesh) << c.point.x;
            EXPECT_LT(glm::distance(*onMesh, crowd.Position(id)), 0.01f);
            // Height is left out, since the third point hangs 1.2 m above the floor and must come
            // down to it.
            EXPECT_LT(std::hypot(crowd.Position(id).x - c.point.x, crowd.Position(id).z - c.point.z), 1.5f);
            EXPECT_FALSE(crowd.HasPath(id));
        } else {
            EXPECT_EQ(crowd.Position(id), before);
        }
    }
}

TEST_F(NavCrowdTest, AgentAddedOffTheMeshWaitsForAWarp) {
    const NavAgentId id = crowd.AddAgent({30.f, 0.f, 0.f}, NavAgentParams{});
    EXPECT_FALSE(crowd.IsOnNavMesh(id));
    EXPECT_FALSE(crowd.SetDestination(id, {0.f, 0.f, 8.f}));
    crowd.Update(kDt);
    EXPECT_EQ(crowd.Position(id), Vec3(30.f, 0.f, 0.f));
    // This point is on the floor but in the strip the mesh leaves free along the edge, so the warp
    // must snap as well as place the agent.
    ASSERT_TRUE(crowd.Warp(id, {9.8f, 0.f, 8.f}));
    EXPECT_TRUE(crowd.IsOnNavMesh(id));
    EXPECT_TRUE(crowd.SetDestination(id, {0.f, 0.f, 8.f}));
}

TEST_F(NavCrowdTest, AgentsComingHeadOnPassEachOther) {
    const NavAgentParams params;
    const NavAgentId a = crowd.AddAgent({-9.f, 0.f, 8.f}, params);
    const NavAgentId b = crowd.AddAgent({-1.f, 0.f, 8.f}, params);
    crowd.SetDestination(a, {-1.f, 0.f, 8.f});
    crowd.SetDestination(b, {-9.f, 0.f, 8.f});
    // Starts above any distance possible on the yard, whose diagonal is about 28.3 m, so the first
    // update replaces it.
    float closest = 100.f;
    int frame = 0;
    for (; frame < 900 && !(Arrived(crowd, a) && Arrived(crowd, b)); ++frame) {
        crowd.Update(kDt);
        closest = std::min(closest, glm::distance(crowd.Position(a), crowd.Position(b)));
    }
    EXPECT_TRUE(Arrived(crowd, a) && Arrived(crowd, b)) << frame;
    // Two radii is the distance at which the bodies touch; avoidance may let them overlap by a
    // fifth of that.
    EXPECT_GT(closest, 2.f * params.radius * 0.8f);
}

TEST_F(NavCrowdTest, StoppedAgentHoldsAndResumesAndResetPathDropsThePath) {
    const NavAgentId id = crowd.AddAgent({-9.f, 0.f, 8.f}, NavAgentParams{});
    crowd.SetDestination(id, {-1.f, 0.f, 8.f});
    for (int i = 0; i < 30; ++i) crowd.Update(kDt);
    crowd.SetStopped(id, true);
    // A second to come to rest before the position is noted; otherwise the braking distance would
    // count as drift.
    for (int i = 0; i < 60; ++i) crowd.Update(kDt);
    const Vec3 held = crowd.Position(id);
    for (int i = 0; i < 30; ++i) crowd.Update(kDt);
    EXPECT_LT(glm::distance(crowd.Position(id), held), 1e-4f);
    EXPECT_TRUE(crowd.HasPath(id));

    crowd.SetStopped(id, false);
    EXPECT_GT(RunUntilArrived({id}, 600), 0);

    crowd.ResetPath(id);
    EXPECT_FALSE(crowd.HasPath(id));
    EXPECT_EQ(crowd.PathCornerCount(id), 0);
    EXPECT_EQ(crowd.RemainingDistance(id), 0.f);
}

TEST_F(NavCrowdTest, UnreachableDestinationWalksToTheNearestPointAndArrives) {
    engine::NavMeshInput input = nav_test::Floor();
    // The island spans x from 13 to 17 with its top level with the floor, which ends at 10. The 3
    // m gap cannot be crossed, so the path ends near the floor's edge, and arrival is measured to
    // that end.
    input.AddWalkableBox(nav_test::kIdentity, {15.f, -0.5f, 0.f}, {4.f, 1.f, 4.f});
    ASSERT_TRUE(mesh.Build(input, engine::NavMeshBuildSettings{}));
    const NavAgentId id = crowd.AddAgent({5.f, 0.f, 0.f}, NavAgentParams{});
    ASSERT_TRUE(crowd.SetDestination(id, {15.f, 0.f, 0.f}));
    EXPECT_EQ(crowd.PathStatus(id), engine::NavPathStatus::Partial);
    EXPECT_GT(RunUntilArrived({id}, 600), 0);
    EXPECT_NEAR(crowd.Position(id).x, 9.5f, 0.3f);
}

TEST_F(NavCrowdTest, RebuildPlacesWaitingAgentsAndReplansPaths) {
    mesh.Clear();
    const NavAgentId waiting = crowd.AddAgent({-4.f, 0.f, -8.f}, NavAgentParams{});
    EXPECT_FALSE(crowd.IsOnNavMesh(waiting));

    ASSERT_TRUE(mesh.Build(nav_test::Floor(), engine::NavMeshBuildSettings{}));
    // The build alone puts the waiting agent on the mesh; no Update or Warp comes in between.
    EXPECT_TRUE(crowd.IsOnNavMesh(waiting));
    const NavAgentId walker = crowd.AddAgent({-4.f, 0.f, 1.f}, NavAgentParams{});
    ASSERT_TRUE(crowd.SetDestination(walker, {4.f, 0.f, 1.f}));
    EXPECT_EQ(crowd.PathCornerCount(walker), 2);
    crowd.Update(kDt);

    // A wall goes up across the way.
    ASSERT_TRUE(mesh.Build(nav_test::FloorWithWall(), engine::NavMeshBuildSettings{}));
    // Checked straight after the build: the path has been planned again from the agent's place to
    // its old destination, and not merely dropped.
    EXPECT_TRUE(crowd.HasPath(walker));
    EXPECT_GE(crowd.PathCornerCount(walker), 3);
    for (int frame = 0; frame < 600 && !Arrived(crowd, walker); ++frame) {
        crowd.Update(kDt);
        ASSERT_FALSE(InsideWall(crowd.Position(walker), 0.3f));
    }
    EXPECT_TRUE(Arrived(crowd, walker));
}

TEST_F(NavCrowdTest, CrowdGrowsPastItsCapacity) {
    NavCrowd small(mesh, engine::NavCrowdSettings{2, {2.f, 2.f, 2.f}});
    std::vector<NavAgentId> ids;
    for (int i = 0; i < 12; ++i) {
        // Two rows of six, 1.5 m apart: i = 7 gives x = -7.5 and z = 8.5. Twelve agents are far
        // more than the 2 in the settings.
        ids.push_back(small.AddAgent({-9.f + 1.5f * static_cast<float>(i % 6), 0.f, 7.f + 1.5f * static_cast<float>(i / 6)}, NavAgentParams{}));
        ASSERT_TRUE(small.IsOnNavMesh(ids.back())) << i;
    }
    small.SetDestination(ids.front(), {-9.f, 0.f, -8.f});
    for (int i = 0; i < 30; ++i) small.Update(kDt);
    // The first id, handed out before the crowd grew, must still name a walking agent: it has to
    // get more than a metre from z = 7 in half a second.
    EXPECT_LT(small.Position(ids.front()).z, 6.f);
    EXPECT_EQ(small.AgentCount(), 12);
}

} // namespace
