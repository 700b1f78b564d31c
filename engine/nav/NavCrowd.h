#pragma once
// Walking agents on a navigation mesh: each follows its own path (planned in full when its
// destination is set, so the path is known in the same frame) and Detour's crowd keeps
// agents from walking into each other and off the mesh.
//
//   engine::NavCrowd crowd(mesh);
//   engine::NavAgentId id = crowd.AddAgent(position, engine::NavAgentParams{});
//   crowd.SetDestination(id, target);
//   crowd.Update(dt);                          // each frame
//   if (crowd.HasPath(id) && crowd.RemainingDistance(id) <= 0.1f) { ... arrived ... }
//
// Steering follows the usual game-engine agent: straight at the next corner at `speed`,
// braking (with `acceleration`) to halt `stoppingDistance` short of the end. An agent
// keeps its path after it halts (so arrival can be read from it) until ResetPath or a new
// destination.
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/nav/NavPath.h"

namespace engine {

class NavMesh;

enum class NavAvoidance { None, Low, Medium, Good, High };

struct NavAgentParams {
    float radius = 0.5f;
    float height = 2.f;
    float speed = 3.5f;
    float acceleration = 8.f;
    float stoppingDistance = 0.f;
    bool autoBraking = true;
    NavAvoidance avoidance = NavAvoidance::Good;
};

// Agent ids stay valid until RemoveAgent; asking about a removed id throws std::out_of_range.
using NavAgentId = int;

struct NavCrowdSettings {
    int capacity = 64;                        // grows when more agents are added
    Vec3 placementHalfExtents{2.f, 2.f, 2.f}; // how far off the mesh a point may be and still snap to it
};

class NavCrowd {
public:
    explicit NavCrowd(const NavMesh& mesh, const NavCrowdSettings& settings = {});
    ~NavCrowd();
    NavCrowd(const NavCrowd&) = delete;
    NavCrowd& operator=(const NavCrowd&) = delete;

    // The agent is placed on the mesh point nearest to `position`; when there is none it
    // stays off the mesh (and still when the mesh is rebuilt, it is placed then).
    NavAgentId AddAgent(const Vec3& position, const NavAgentParams& params);
    void RemoveAgent(NavAgentId id);
    bool Contains(NavAgentId id) const;
    int AgentCount() const;

    const NavAgentParams& Params(NavAgentId id) const;
    void SetParams(NavAgentId id, const NavAgentParams& params);

    // Plans a path to the mesh point nearest to `target`. False (and no path) when the
    // agent is off the mesh or no mesh point is near the target.
    bool SetDestination(NavAgentId id, const Vec3& target);
    void ResetPath(NavAgentId id);
    // Moves the agent to the mesh point nearest to `position`, dropping its path and speed.
    // False, with the agent left where it was, when no mesh point is near.
    bool Warp(NavAgentId id, const Vec3& position);
    // Like Warp, but the agent keeps its destination and re-plans from the new place
    // (for a figure that game code moved directly).
    bool Relocate(NavAgentId id, const Vec3& position);
    void SetStopped(NavAgentId id, bool stopped);
    bool IsStopped(NavAgentId id) const;

    // One frame: steering, avoidance, movement.
    void Update(float dt);

    bool IsOnNavMesh(NavAgentId id) const;
    Vec3 Position(NavAgentId id) const;
    Vec3 Velocity(NavAgentId id) const;
    Vec3 DesiredVelocity(NavAgentId id) const;
    bool HasPath(NavAgentId id) const;
    NavPathStatus PathStatus(NavAgentId id) const;
    // Where the path ends (the reachable point nearest to the requested destination).
    Vec3 Destination(NavAgentId id) const;
    // The path from the agent's position to its end, both included (none without a path).
    std::vector<Vec3> PathCorners(NavAgentId id) const;
    int PathCornerCount(NavAgentId id) const;
    // Length of the rest of the path; 0 without a path.
    float RemainingDistance(NavAgentId id) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace engine
