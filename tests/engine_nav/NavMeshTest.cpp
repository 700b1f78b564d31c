/*
 * Checks the mesh by itself: what a build from boxes covers, where sampled points land and how
 * paths run. Each test fills its own NavMesh from a yard and queries it, with no state shared
 * between tests. Expected positions come from the yard's sizes together with the agent radius and
 * cell size read back from the mesh. A build replaces whatever the mesh held, and a build that
 * fails leaves it empty.
 */
#include "engine/nav/NavMesh.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Log.h"
#include "tests/engine_nav/NavTestScenes.h"

namespace {

using engine::NavMesh;
using engine::NavMeshBuildSettings;
using engine::NavPathStatus;
using engine::Vec3;

TEST(NavMesh, FloorSurfaceLiesOnTheFloorTop) {
    // One height is negative and some are fractions, so a surface merely rounded to a coarse grid
    // of heights would miss the 0.01 m tolerance.
    for (float top : {0.f, 1.5f, -2.3f, 0.25f}) {
        NavMesh mesh;
        ASSERT_TRUE(mesh.Build(nav_test::Floor(top), NavMeshBuildSettings{})) << top;
        const auto p = mesh.SamplePosition({3.f, top + 0.5f, -2.f}, 1.f);
        ASSERT_TRUE(p) << top;
        EXPECT_NEAR(p->y, top, 0.01f) << top;
        EXPECT_NEAR(p->x, 3.f, 1e-4f);
        EXPECT_NEAR(p->z, -2.f, 1e-4f);
    }
}

TEST(NavMesh, KeepsAnAgentRadiusFromFloorEdgesAndObstacles) {
    NavMesh mesh;
    ASSERT_TRUE(mesh.Build(nav_test::FloorWithWall(), NavMeshBuildSettings{}));
    const float radius = mesh.Settings().agentRadius;
    const float cell = mesh.Settings().cellSize;

    // From the wall's centre the nearest free point is half its thickness plus the radius away,
    // more than 0.5 m, so a search of 0.4 m must find nothing.
    EXPECT_FALSE(mesh.SamplePosition({0.f, 0.f, 0.f}, 0.4f)) << "inside the wall";
    const auto nearWall = mesh.SamplePosition({0.f, 0.f, 1.f}, 3.f);
    ASSERT_TRUE(nearWall);
    // The mesh is made of cells, so its border may lie up to one cell too close or two too far.
    // The absolute value is taken because both sides of the wall are equally near.
    EXPECT_GE(std::abs(nearWall->x), 0.5f + radius - cell);
    EXPECT_LE(std::abs(nearWall->x), 0.5f + radius + 2.f * cell);

    const auto nearEdge = mesh.SamplePosition({9.9f, 0.f, 0.f}, 3.f);
    ASSERT_TRUE(nearEdge);
    EXPECT_LE(nearEdge->x, 10.f - radius + cell);
    EXPECT_GE(nearEdge->x, 10.f - radius - 2.f * cell);
}

TEST(NavMesh, PathGoesRoundTheWall) {
    NavMesh mesh;
    ASSERT_TRUE(mesh.Build(nav_test::FloorWithWall(), NavMeshBuildSettings{}));
    const engine::NavPath path = mesh.FindPath({-4.f, 0.f, 1.f}, {4.f, 0.f, 1.f});
    ASSERT_EQ(path.status, NavPathStatus::Complete);
    ASSERT_GE(path.corners.size(), 3u);
    EXPECT_NEAR(path.corners.front().x, -4.f, 1e-3f);
    EXPECT_NEAR(path.corners.back().x, 4.f, 1e-3f);
    // Round the nearer end (z = 5) with the radius to spare.
    const float direct = 2.f * std::hypot(4.f, 4.5f);
    // The direct way over (0, 5.5) is about 12.04 m, so lengths from 11.94 to 13.54 pass. Going
    // round the far end would take more than 15 m.
    EXPECT_GT(path.Length(), direct - 0.1f);
    EXPECT_LT(path.Length(), direct + 1.5f);
    // Start and goal are skipped, as both lie at z = 1; every corner between them must be past the
    // wall's end.
    for (std::size_t i = 1; i + 1 < path.corners.size(); ++i) EXPECT_GT(path.corners[i].z, 5.f) << i;
}

TEST(NavMesh, UnreachableGoalGivesPartialPathToTheNearestPoint) {
    engine::NavMeshInput input = nav_test::Floor();
    input.AddWalkableBox(nav_test::kIdentity, {20.f, -0.5f, 0.f}, {4.f, 1.f, 4.f}); // an island 8 m off
    NavMesh mesh;
    ASSERT_TRUE(mesh.Build(input, NavMeshBuildSettings{}));
    const engine::NavPath path = mesh.FindPath({0.f, 0.f, 0.f}, {20.f, 0.f, 0.f});
    EXPECT_EQ(path.status, NavPathStatus::Partial);
    ASSERT_FALSE(path.corners.empty());
    EXPECT_NEAR(path.corners.back().x, 10.f - mesh.Settings().agentRadius, 0.3f);
}

TEST(NavMesh, TurnedObstacleCarvesItsTurnedFootprint) {
    engine::NavMeshInput input = nav_test::Floor();
    const glm::mat4 turned = glm::rotate(nav_test::kIdentity, glm::radians(45.f), Vec3(0.f, 1.f, 0.f));
    input.AddObstacleBox(turned, {0.f, 1.f, 0.f}, {1.f, 2.f, 10.f}); // now along the x = -z diagonal
    NavMesh mesh;
    ASSERT_TRUE(mesh.Build(input, NavMeshBuildSettings{}));
    // A turn of 45 degrees about y takes the z axis to (0.71, 0, 0.71). The point (2.5, 2.5) is
    // thus 3.5 m along the wall's 5 m half-length and blocked, while (2.5, -2.5) lies 3.5 m to its
    // side. A turn the wrong way would swap the two.
    EXPECT_FALSE(mesh.SamplePosition({2.5f, 0.f, 2.5f}, 0.4f));
    EXPECT_TRUE(mesh.SamplePosition({2.5f, 0.f, -2.5f}, 0.1f)) << "the unturned wall's place is free";
}

TEST(NavMesh, RebuildReplacesTheMeshAndCountsVersions) {
    NavMesh mesh;
    ASSERT_TRUE(mesh.Build(nav_test::FloorWithWall(), NavMeshBuildSettings{}));
    const int version = mesh.Version();
    ASSERT_TRUE(mesh.Build(nav_test::Floor(), NavMeshBuildSettings{}));
    EXPECT_GT(mesh.Version(), version);
    EXPECT_TRUE(mesh.SamplePosition({0.f, 0.f, 0.f}, 0.1f)) << "the wall is gone";
    const engine::NavPath path = mesh.FindPath({-4.f, 0.f, 1.f}, {4.f, 0.f, 1.f});
    EXPECT_EQ(path.corners.size(), 2u);
}

TEST(NavMesh, NothingWalkableLeavesTheMeshEmpty) {
    engine::LogCapture capture;
    engine::Log::SetQuiet(true);
    NavMesh mesh;
    // A good build comes first, so the failing one after it shows that the old mesh is thrown away
    // and not kept.
    ASSERT_TRUE(mesh.Build(nav_test::Floor(), NavMeshBuildSettings{}));
    EXPECT_FALSE(mesh.Build(engine::NavMeshInput{}, NavMeshBuildSettings{}));
    EXPECT_TRUE(mesh.IsEmpty());
    EXPECT_FALSE(mesh.SamplePosition({0.f, 0.f, 0.f}, 1.f));
    EXPECT_EQ(mesh.FindPath({0.f, 0.f, 0.f}, {1.f, 0.f, 0.f}).status, NavPathStatus::Invalid);

    engine::NavMeshInput covered = nav_test::Floor();
    // The box reaches 5 m past the floor on all sides and from y = -1 to 1, so it buries the whole
    // walkable top.
    covered.AddObstacleBox(nav_test::kIdentity, {0.f, 0.f, 0.f}, {30.f, 2.f, 30.f});
    EXPECT_FALSE(mesh.Build(covered, NavMeshBuildSettings{}));
    engine::Log::SetQuiet(false);
    // One warning for each of the two failed builds; the queries on the empty mesh add none.
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 2);
}

} // namespace
