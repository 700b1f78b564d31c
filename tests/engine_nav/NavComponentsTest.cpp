/*
 * Puts navigation components into a World and checks that agents, obstacles and surfaces work
 * through their objects' Transforms. The fixture lays out a floor and a wall without ticking, so
 * the mesh gets built later, by the first call that needs it. A test spawns a walker, gives it a
 * destination, ticks the world in frames of a sixtieth of a second and then compares the agent's
 * path state with where its Transform went. Control also runs the other way: moving a Transform,
 * or switching an object off and on, must reach the agent before it plans again.
 */
#include <gtest/gtest.h>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavTypes.h"
#include "engine/nav/NavigationSystem.h"

namespace {

using namespace engine;

constexpr float kFrame = 1.f / 60.f;

// True on the last leg: a path must exist, no turn may lie between the agent and its goal (a
// straight path has two corners, start and end), and at most 0.1 m may be left.
bool Arrived(const NavMeshAgent& agent) {
    return agent.HasPath() && agent.PathCornerCount() <= 2 && agent.RemainingDistance() <= 0.1f;
}

// The yard of the crowd tests, made of components: a 20 x 20 m floor and a wall across it.
class NavComponents : public ::testing::Test {
protected:
    // The wall's centre at y = 1 with a height of 2 stands it on the floor, and it covers x from
    // -0.5 to 0.5 and z from -5 to 5. Routes at z = -7 or -8 therefore pass its end in a straight
    // line.
    NavComponents() {
        GameObject& floor = world.GetScene().CreateObject("Floor");
        floor.AddComponent<NavMeshSurface>().SetSize({20.f, 0.f, 20.f});
        GameObject& wall = world.GetScene().CreateObject("Wall");
        wall.GetTransform().SetPosition({0.f, 1.f, 0.f});
        wall.AddComponent<NavMeshObstacle>().SetSize({1.f, 2.f, 10.f});
    }

    // The Transform is placed before the agent is added, so the component finds its object already
    // at the starting point.
    NavMeshAgent& SpawnAgent(const Vec3& position) {
        GameObject& object = world.GetScene().CreateObject("Walker");
        object.GetTransform().SetPosition(position);
        return object.AddComponent<NavMeshAgent>();
    }

    // Arrival is tested after each tick, so a success is at least 1 and callers can check for a
    // result above 0; -1 means the frames ran out.
    int TickUntilArrived(const NavMeshAgent& agent, int maxFrames) {
        for (int frame = 1; frame <= maxFrames; ++frame) {
            world.Tick(kFrame);
            if (Arrived(agent)) return frame;
        }
        return -1;
    }

    World world;
};

TEST_F(NavComponents, AgentWalksItsTransformRoundTheWallAndArrives) {
    NavMeshAgent& agent = SpawnAgent({-4.f, 0.f, 1.f});
    ASSERT_TRUE(agent.SetDestination({4.f, 0.f, 1.f}));
    EXPECT_TRUE(agent.HasPath());
    // The straight line at z = 1 would cut the wall, so at least one turn must lie between start
    // and goal.
    EXPECT_GE(agent.PathCornerCount(), 3);

    Transform& transform = agent.GetTransform();
    bool facedTheWay = true;
    for (int frame = 0; frame < 600 && !Arrived(agent); ++frame) {
        world.Tick(kFrame);
        const Vec3 p = transform.Position();
        // The wall's half sizes, 0.5 and 5, grown by 0.4 m: the agent's centre has to keep its
        // body out as well.
        ASSERT_FALSE(std::abs(p.x) < 0.9f && std::abs(p.z) < 5.4f) << "in the wall at frame " << frame;
        const Vec3 v = agent.Velocity();
        // Facing counts after the first second and above 3 m/s, which leaves out the turn at the
        // start and the slowing down at the goal.
        if (glm::length(v) > 3.f && frame > 60) facedTheWay = facedTheWay && math::Angle(transform.Forward(), v) < 30.f;
    }
    ASSERT_TRUE(Arrived(agent));
    EXPECT_LT(glm::distance(transform.Position(), Vec3(4.f, 0.f, 1.f)), 0.1f);
    EXPECT_TRUE(facedTheWay);
}

// A scene setting its agents up (speed, stopped) builds no mesh for it: the one build comes
// when a path is first needed, and the agents walk at the speed they were given.
TEST_F(NavComponents, SettingUpAnAgentBuildsNoMesh) {
    NavMeshAgent& agent = SpawnAgent({-4.f, 0.f, -7.f});
    agent.SetSpeed(1.f);
    agent.SetStopped(true);
    agent.SetStopped(false);
    NavigationSystem& navigation = *world.GetSystem<NavigationSystem>();
    EXPECT_TRUE(navigation.IsDirty());
    ASSERT_TRUE(agent.SetDestination({4.f, 0.f, -7.f}));
    // Read after SetDestination, because that call is the one allowed to build; the sixty ticks
    // that follow must not build again.
    const int version = navigation.Mesh().Version();
    for (int frame = 0; frame < 60; ++frame) world.Tick(kFrame);
    EXPECT_EQ(navigation.Mesh().Version(), version);
    EXPECT_NEAR(agent.GetTransform().Position().x, -3.f, 0.15f) << "a second at 1 m/s";
}

TEST_F(NavComponents, WarpSnapsASpawnedMoverOntoTheMesh) {
    NavMeshAgent& mover = SpawnAgent({10.4f, 0.f, 3.f}); // beside the floor
    // No tick has run, so the warp itself has to bring the mesh about.
    ASSERT_TRUE(mover.Warp(mover.GetTransform().Position()));
    const Vec3 snapped = mover.GetTransform().Position();
    EXPECT_TRUE(mover.IsOnNavMesh());
    EXPECT_NEAR(snapped.x, 9.4f, 0.3f); // a radius (and a voxel) in from the edge
    EXPECT_NEAR(snapped.z, 3.f, 0.2f);
    EXPECT_TRUE(mover.SetDestination({5.f, 0.f, 3.f}));

    // Thirty metres past the floor's edge is beyond any snap, so each request must be refused and
    // the Transform left alone.
    NavMeshAgent& lost = SpawnAgent({40.f, 0.f, 0.f});
    world.Tick(kFrame);
    EXPECT_FALSE(lost.IsOnNavMesh());
    EXPECT_FALSE(lost.Warp({40.f, 0.f, 0.f}));
    EXPECT_FALSE(lost.SetDestination({0.f, 0.f, 8.f}));
    EXPECT_EQ(lost.GetTransform().Position(), Vec3(40.f, 0.f, 0.f));
}

TEST_F(NavComponents, MovingTheTransformMovesTheAgentBeforeItPlans) {
    NavMeshAgent& agent = SpawnAgent({-8.f, 0.f, -8.f});
    world.Tick(kFrame);
    // A pooled customer put at the door and sent off in the same frame.
    agent.GetTransform().SetPosition({6.f, 0.f, 8.f});
    ASSERT_TRUE(agent.SetDestination({8.f, 0.f, 8.f}));
    const std::vector<Vec3> corners = agent.PathCorners();
    ASSERT_EQ(corners.size(), 2u);
    // A plan made from the agent's old place would start at (-8, -8); the first corner shows that
    // the new Transform position was taken up without a tick in between.
    EXPECT_LT(glm::distance(corners.front(), Vec3(6.f, 0.f, 8.f)), 0.01f);
    EXPECT_NEAR(agent.RemainingDistance(), 2.f, 0.01f);
    EXPECT_GT(TickUntilArrived(agent, 120), 0);
}

TEST_F(NavComponents, ObstacleThatAppearsIsWalkedRound) {
    NavMeshAgent& agent = SpawnAgent({-6.f, 0.f, -8.f});
    ASSERT_TRUE(agent.SetDestination({6.f, 0.f, -8.f}));
    EXPECT_EQ(agent.PathCornerCount(), 2);

    // A bought stand appears in the way.
    GameObject& stand = world.GetScene().CreateObject("Stand");
    // Inactive while it is placed and sized, so the obstacle first appears at its final spot with
    // its final size.
    stand.SetActive(false);
    stand.GetTransform().SetPosition({0.f, 0.5f, -8.f});
    stand.AddComponent<NavMeshObstacle>().SetSize({2.f, 1.f, 3.f});
    stand.SetActive(true);

    // The destination is not set again: one tick must be enough for the agent to notice the stand
    // and plan anew.
    world.Tick(kFrame);
    EXPECT_GE(agent.PathCornerCount(), 3) << "re-planned round the stand";
    for (int frame = 0; frame < 600 && !Arrived(agent); ++frame) {
        world.Tick(kFrame);
        const Vec3 p = agent.GetTransform().Position();
        // Half the stand's footprint, 1 by 1.5 m round (0, -8), plus 0.3 m on each side.
        ASSERT_FALSE(std::abs(p.x) < 1.3f && std::abs(p.z + 8.f) < 1.8f) << frame;
    }
    EXPECT_TRUE(Arrived(agent));
}

TEST_F(NavComponents, SurfaceRebuildAfterMovingAnObstacle) {
    NavMeshAgent& agent = SpawnAgent({-4.f, 0.f, 1.f});
    GameObject* wall = world.GetScene().Find("Wall");
    ASSERT_NE(wall, nullptr);
    ASSERT_TRUE(agent.SetDestination({4.f, 0.f, 1.f}));
    EXPECT_GE(agent.PathCornerCount(), 3);

    wall->GetTransform().SetPosition({0.f, 1.f, 20.f}); // off the floor
    // The path must be straight as soon as Rebuild returns; no tick runs before the check.
    ASSERT_TRUE(world.GetScene().Find("Floor")->GetComponent<NavMeshSurface>()->Rebuild());
    EXPECT_EQ(agent.PathCornerCount(), 2);
}

TEST_F(NavComponents, DisabledAgentHasNoPathAndRejoinsWhereItsTransformIs) {
    NavMeshAgent& agent = SpawnAgent({-4.f, 0.f, 1.f});
    ASSERT_TRUE(agent.SetDestination({4.f, 0.f, 1.f}));
    agent.GetGameObject().SetActive(false);
    EXPECT_FALSE(agent.HasPath());
    {
        LogCapture capture;
        // The capture must still count the error while the log is quiet. Quiet is set through a
        // static call, so it is switched back here and not left on for later tests.
        Log::SetQuiet(true);
        EXPECT_FALSE(agent.SetDestination({4.f, 0.f, 1.f}));
        Log::SetQuiet(false);
        EXPECT_EQ(capture.Count(LogLevel::Error), 1);
    }
    agent.GetTransform().SetPosition({-6.f, 0.f, -6.f});
    agent.GetGameObject().SetActive(true);
    EXPECT_FALSE(agent.HasPath());
    ASSERT_TRUE(agent.SetDestination({-6.f, 0.f, -4.f}));
    // Two metres is the way from (-6, -6), so the agent rejoined at the place its Transform was
    // given while it was off.
    EXPECT_NEAR(agent.RemainingDistance(), 2.f, 0.01f);
}

TEST_F(NavComponents, AgentFieldsLoadByName) {
    TypeRegistry registry;
    RegisterNavTypes(registry);
    ASSERT_TRUE(registry.HasComponent("NavMeshAgent"));
    ASSERT_TRUE(registry.HasComponent("NavMeshSurface"));
    ASSERT_TRUE(registry.HasComponent("NavMeshObstacle"));

    NavMeshAgent& agent = SpawnAgent({0.f, 0.f, 8.f});
    Json json = {{"speed", 5.f}, {"stoppingDistance", 0.5f}, {"obstacleAvoidance", "High"}, {"angularSpeed", 240.f}};
    Archive archive(Archive::Mode::Load, json, nullptr);
    // The same Fields method loads or saves depending on the archive's mode. The avoidance level
    // is checked by saving it again, which must give back the name it was loaded from.
    agent.Fields(archive);
    EXPECT_EQ(agent.Speed(), 5.f);
    EXPECT_EQ(agent.StoppingDistance(), 0.5f);
    EXPECT_EQ(agent.AngularSpeed(), 240.f);
    Json saved;
    Archive writer(Archive::Mode::Save, saved, nullptr);
    agent.Fields(writer);
    EXPECT_EQ(saved["obstacleAvoidance"], "High");
}

} // namespace
