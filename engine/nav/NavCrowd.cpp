/*
 * Moves agents over a navigation mesh by pairing each agent's own path corridor with a body in
 * Detour's crowd. An update turns the corridors into wished velocities, lets the crowd resolve
 * avoidance and movement, then pulls each corridor along to where its body went. Calls that need
 * an agent's state go through Get, which first brings the crowd up to the mesh's current version,
 * so stale polygon references are replaced before use. Agents off the mesh keep their id and
 * parameters but are skipped by the update.
 */
#include "engine/nav/NavCrowd.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/detail/NavMeshData.h"

namespace engine {
namespace {

using namespace nav_detail;

// Sizes both the findPath buffer in Plan and each agent's corridor, so a planned path always fits
// the corridor it is copied into.
constexpr int kMaxPathPolys = 512;
constexpr int kSteerCorners = DT_CROWDAGENT_MAX_CORNERS;
// On a path with more corners than this, Corners jumps from the last one fetched straight to the
// destination.
constexpr int kMaxReportedCorners = 128;
// Only sets the crowd's neighbour grid cell and its own placement search.
constexpr float kCrowdMaxAgentRadius = 1.f;
// An agent this close to the point where it halts counts as there.
constexpr float kArrivalTolerance = 0.005f;
// When the crowd moved an agent this far from its own path (pushed by others), re-plan.
constexpr float kPathDriftLimit = 0.05f;
// Seconds between an agent's local re-searches of its corridor, which are too costly to run each
// frame.
constexpr float kTopologyCheckInterval = 0.5f;

float Distance2D(const Vec3& a, const Vec3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

// Translates our parameters for the crowd. Stopping distance and braking are left out because
// Steer applies them before the crowd sees a velocity.
dtCrowdAgentParams ToDetour(const NavAgentParams& p) {
    dtCrowdAgentParams d;
    std::memset(&d, 0, sizeof(d));
    d.radius = p.radius;
    d.height = p.height;
    d.maxAcceleration = p.acceleration;
    d.maxSpeed = p.speed;
    // Ranges scale with the agent: the default radius of 0.5 looks for neighbours within 6 units.
    d.collisionQueryRange = p.radius * 12.f;
    d.pathOptimizationRange = p.radius * 30.f;
    d.separationWeight = 0.f;
    // Agents are steered by velocity requests; the crowd only avoids and moves them.
    d.updateFlags = p.avoidance == NavAvoidance::None ? 0 : DT_CROWD_OBSTACLE_AVOIDANCE;
    // Low, the enum's 1, maps to quality slot 0 and High to slot 3. None would give -1, so it is
    // clamped to 0; its slot is not used, as the avoidance flag is off.
    d.obstacleAvoidanceType = static_cast<unsigned char>(std::max(0, static_cast<int>(p.avoidance) - 1));
    d.queryFilterType = 0;
    return d;
}

// The four sampling qualities of Detour's obstacle avoidance (more samples: smoother dodging).
void SetAvoidanceQualities(dtCrowd& crowd) {
    struct Quality { unsigned char divs, rings, depth; };
    constexpr Quality kQualities[] = {{5, 2, 1}, {5, 2, 2}, {7, 2, 3}, {7, 3, 3}};
    for (int i = 0; i < 4; ++i) {
        // Slot 0 is itself rewritten in the first pass. Later passes may still copy from it, since
        // each one overwrites the same four fields.
        dtObstacleAvoidanceParams params = *crowd.getObstacleAvoidanceParams(0);
        params.velBias = 0.5f;
        params.adaptiveDivs = kQualities[i].divs;
        params.adaptiveRings = kQualities[i].rings;
        params.adaptiveDepth = kQualities[i].depth;
        crowd.setObstacleAvoidanceParams(i, &params);
    }
}

// One agent as this class sees it. The corridor here is separate from the one inside the crowd's
// body, and its contents count only while hasPath is true.
struct Agent {
    NavAgentParams params;
    int crowdIndex = -1; // -1: off the mesh
    Vec3 position{0.f};
    dtPathCorridor corridor;
    bool hasPath = false;
    NavPathStatus status = NavPathStatus::Invalid;
    // The target as the caller gave it, not snapped to the mesh; re-planning starts from this, so
    // a changed mesh can yield a different end point.
    Vec3 requestedDestination{0.f};
    // The end of the current path, snapped to the mesh or cut back to the reachable part.
    Vec3 destination{0.f};
    bool stopped = false;
    Vec3 desiredVelocity{0.f};
    float topologyTimer = 0.f;
    std::vector<Vec3> corners; // cache of PathCorners
    bool cornersValid = false;
};

} // namespace

struct NavCrowd::Impl {
    Impl(const NavMesh& m, const NavCrowdSettings& s) : mesh(m), settings(s) {}

    // Held by reference, so the mesh must outlive the crowd.
    const NavMesh& mesh;
    NavCrowdSettings settings;
    int meshVersion = -1;
    DetourQueryPtr query;
    DetourCrowdPtr crowd;
    int capacity = 0;
    std::vector<std::unique_ptr<Agent>> agents; // by id; empty slots are reused
    int agentCount = 0;

    dtQueryFilter& Filter() const { return mesh.Data().filter; }

    // Throws for ids that are out of range or removed. Even const getters come through here, so a
    // mere query can re-place agents and re-plan paths after a mesh rebuild. The reference
    // survives growth of the slot list, because the list holds pointers.
    Agent& Get(NavAgentId id) {
        EnsureCurrent();
        if (id < 0 || static_cast<std::size_t>(id) >= agents.size() || !agents[static_cast<std::size_t>(id)])
            throw std::out_of_range("NavCrowd: no agent " + std::to_string(id));
        return *agents[static_cast<std::size_t>(id)];
    }

    // Builds the replacement completely before letting go of the current crowd, so when Detour
    // fails the old crowd and the agents' indices remain usable. In the constructor there is no
    // old crowd, but no agents either, so the loop never touches it.
    bool MakeCrowd(int newCapacity) {
        DetourCrowdPtr made(dtAllocCrowd());
        if (!made || !made->init(newCapacity, kCrowdMaxAgentRadius, mesh.Data().mesh.get())) {
            Log::Error("Navigation crowd: Detour could not make a crowd of {}", newCapacity);
            return false;
        }
        SetAvoidanceQualities(*made);
        // Filter 0 is the one ToDetour selects for the agents.
        made->getEditableFilter(0)->setIncludeFlags(kWalkableFlag);
        // Carry the agents over, keeping their speed.
        for (auto& agent : agents) {
            if (!agent || agent->crowdIndex < 0) continue;
            const dtCrowdAgentParams params = ToDetour(agent->params);
            Vec3 velocity = ToVec3(crowd->getAgent(agent->crowdIndex)->vel);
            agent->crowdIndex = made->addAgent(Ptr(agent->position), &params);
            // addAgent starts a body at rest, so the speed read from the old crowd is written
            // back.
            if (agent->crowdIndex >= 0) std::memcpy(made->getEditableAgent(agent->crowdIndex)->vel, Ptr(velocity), sizeof(float) * 3);
        }
        crowd = std::move(made);
        capacity = newCapacity;
        return true;
    }

    // After a rebuild every polygon reference is stale: place every agent again where it
    // stood and re-plan the paths it had.
    void EnsureCurrent() {
        // A rebuild swaps the tile inside the same dtNavMesh, so the query and the crowd object
        // carry on; only references into the old tile have to go.
        if (meshVersion == mesh.Version()) return;
        meshVersion = mesh.Version();
        for (auto& agent : agents) {
            if (!agent) continue;
            // Read before ClearPath, which resets it. The requested destination survives ClearPath
            // and is what the new plan uses.
            const bool hadPath = agent->hasPath;
            ClearPath(*agent);
            if (Place(*agent, agent->position) && hadPath) Plan(*agent, agent->requestedDestination);
        }
    }

    // Searches a box of placementHalfExtents around the point. A zero ref afterwards means no
    // walkable polygon touches that box.
    bool Nearest(const Vec3& point, dtPolyRef& ref, Vec3& nearest) const {
        ref = 0;
        if (mesh.IsEmpty()) return false;
        query->findNearestPoly(Ptr(point), Ptr(settings.placementHalfExtents), &Filter(), &ref, Ptr(nearest));
        return ref != 0;
    }

    void TakeOffMesh(Agent& agent) {
        if (agent.crowdIndex >= 0) crowd->removeAgent(agent.crowdIndex);
        agent.crowdIndex = -1;
    }

    // Puts the agent on the mesh point nearest to `point`, at rest. False: it is off the mesh.
    bool Place(Agent& agent, const Vec3& point) {
        // Freed first, so moving an agent reuses a crowd slot instead of needing a spare one.
        // Callers clear the path beforehand, because the corridor would still begin at the old
        // place.
        TakeOffMesh(agent);
        agent.cornersValid = false;
        dtPolyRef ref = 0;
        Vec3 nearest(0.f);
        if (!Nearest(point, ref, nearest)) {
            // The raw point is kept, so the next rebuild tries to place the agent there.
            agent.position = point;
            return false;
        }
        const dtCrowdAgentParams params = ToDetour(agent.params);
        agent.crowdIndex = crowd->addAgent(Ptr(nearest), &params);
        // A negative index means the crowd is full, so it doubles, for example from 64 to 128.
        // MakeCrowd skips this agent while its index is negative, hence the second addAgent.
        if (agent.crowdIndex < 0 && MakeCrowd(capacity * 2)) agent.crowdIndex = crowd->addAgent(Ptr(nearest), &params);
        agent.position = nearest;
        return agent.crowdIndex >= 0;
    }

    // Leaves the corridor and both destinations as they are; hasPath alone decides whether the
    // corridor is used.
    void ClearPath(Agent& agent) {
        agent.hasPath = false;
        agent.status = NavPathStatus::Invalid;
        agent.cornersValid = false;
    }

    // Plans the whole path at once, so it is known before the next frame.
    bool Plan(Agent& agent, const Vec3& target) {
        // Stored before anything can fail, so Destination reports the target even when no path was
        // found.
        agent.requestedDestination = target;
        ClearPath(agent);
        if (agent.crowdIndex < 0) return false;
        const dtCrowdAgent& body = *crowd->getAgent(agent.crowdIndex);
        // The crowd's body already knows the polygon it stands on, so the start needs no
        // nearest-point search.
        const dtPolyRef startRef = body.corridor.getFirstPoly();
        const Vec3 start = ToVec3(body.npos);
        dtPolyRef endRef = 0;
        Vec3 end(0.f);
        if (!startRef || !Nearest(target, endRef, end)) return false;

        dtPolyRef path[kMaxPathPolys];
        int count = 0;
        const dtStatus status = query->findPath(startRef, endRef, Ptr(start), Ptr(end), &Filter(), path, &count, kMaxPathPolys);
        if (dtStatusFailed(status) || count == 0) return false;
        agent.status = NavPathStatus::Complete;
        // findPath also succeeds with a path that falls short of the goal, or that was cut off at
        // kMaxPathPolys. Only the last polygon tells.
        if (path[count - 1] != endRef) {
            // Unreachable: walk to the point of the last polygon nearest to the goal.
            Vec3 reachable(0.f);
            query->closestPointOnPoly(path[count - 1], Ptr(end), Ptr(reachable), nullptr);
            end = reachable;
            agent.status = NavPathStatus::Partial;
        }
        // reset must come first: it sets the start position but shrinks the corridor to a single
        // polygon, which setCorridor then replaces with the full path.
        agent.corridor.reset(startRef, Ptr(start));
        agent.corridor.setCorridor(Ptr(end), path, count);
        agent.destination = end;
        agent.hasPath = true;
        agent.topologyTimer = 0.f;
        return true;
    }

    // The velocity the agent wants this frame: at the next corner, braking to halt
    // stoppingDistance short of the end.
    Vec3 Steer(Agent& agent, float dt) {
        float verts[kSteerCorners * 3];
        unsigned char flags[kSteerCorners];
        dtPolyRef polys[kSteerCorners];
        const int count = agent.corridor.findCorners(verts, flags, polys, kSteerCorners, query.get(), &Filter());
        // No corners left means the agent already stands at the end of its corridor.
        if (count == 0) return Vec3(0.f);
        // Cut the corridor short where the corner after next is in plain view.
        agent.corridor.optimizePathVisibility(&verts[std::min(1, count - 1) * 3], agent.params.radius * 30.f, query.get(), &Filter());

        const Vec3 position = agent.position;
        // Only the path's final point carries the end flag. Without it the remaining length is
        // unknown, and the agent walks at full speed.
        const bool endInView = (flags[count - 1] & DT_STRAIGHTPATH_END) != 0;
        float toHalt = std::numeric_limits<float>::infinity();
        if (endInView) {
            float toEnd = glm::distance(position, ToVec3(verts));
            // Adds the legs between corners to the leg from the agent: legs of 3 and 4 with a
            // stopping distance of 1 leave 6 to the halt point.
            for (int i = 1; i < count; ++i) toEnd += glm::distance(ToVec3(&verts[(i - 1) * 3]), ToVec3(&verts[i * 3]));
            toHalt = toEnd - agent.params.stoppingDistance;
            if (toHalt <= kArrivalTolerance) return Vec3(0.f);
        }
        Vec3 direction = ToVec3(verts) - position;
        // The wished velocity is horizontal; the body's height comes back from the crowd.
        direction.y = 0.f;
        const float length = glm::length(direction);
        if (length < 1e-6f) return Vec3(0.f);

        float speed = agent.params.speed;
        if (endInView) {
            // The highest speed from which the acceleration can still stop within toHalt. With the
            // default 8, a quarter unit left allows sqrt(2 * 8 * 0.25) = 2, and braking from 3.5
            // begins about 0.77 units out.
            if (agent.params.autoBraking) speed = std::min(speed, std::sqrt(2.f * agent.params.acceleration * toHalt));
            // Applies without autoBraking too: 0.2 units left in a frame of 0.1 seconds caps the
            // speed at 2. Update guarantees that dt is positive.
            speed = std::min(speed, toHalt / dt); // never step past the halt point
        }
        return direction * (speed / length);
    }

    // Keeps the agent's own path in step with where the crowd moved it.
    void Follow(Agent& agent, float dt) {
        const dtCrowdAgent& body = *crowd->getAgent(agent.crowdIndex);
        agent.position = ToVec3(body.npos);
        agent.cornersValid = false;
        if (!agent.hasPath) return;
        // Slides the corridor's start over the mesh towards the body, dropping polygons it has
        // passed. It can only travel through connected polygons near the path, so a remaining gap
        // means the body was pushed elsewhere.
        agent.corridor.movePosition(body.npos, query.get(), &Filter());
        if (Distance2D(ToVec3(agent.corridor.getPos()), agent.position) > kPathDriftLimit) {
            // Plan clears the old path first, so if it fails here the agent is left without one.
            Plan(agent, agent.requestedDestination);
            return;
        }
        agent.topologyTimer += dt;
        if (agent.topologyTimer >= kTopologyCheckInterval) {
            agent.topologyTimer = 0.f;
            agent.corridor.optimizePathTopology(query.get(), &Filter());
        }
    }

    // Rebuilds the list only when asked after a change. Whatever alters the position or path must
    // reset cornersValid, as Place, ClearPath and Follow do; the shortcuts cut in Steer are
    // covered by the Follow later in the same update. The reference shows new contents after the
    // next rebuild.
    const std::vector<Vec3>& Corners(Agent& agent) {
        if (agent.cornersValid) return agent.corners;
        agent.corners.clear();
        if (agent.hasPath && agent.crowdIndex >= 0) {
            float verts[kMaxReportedCorners * 3];
            unsigned char flags[kMaxReportedCorners];
            dtPolyRef polys[kMaxReportedCorners];
            const int count = agent.corridor.findCorners(verts, flags, polys, kMaxReportedCorners, query.get(), &Filter());
            agent.corners.push_back(agent.position);
            for (int i = 0; i < count; ++i) agent.corners.push_back(ToVec3(&verts[i * 3]));
            // At the end already (the last corner is dropped within a centimetre): the path
            // still ends at the destination.
            if (count == 0 || (flags[count - 1] & DT_STRAIGHTPATH_END) == 0) agent.corners.push_back(agent.destination);
        }
        agent.cornersValid = true;
        return agent.corners;
    }
};

NavCrowd::NavCrowd(const NavMesh& mesh, const NavCrowdSettings& settings) : impl_(std::make_unique<Impl>(mesh, settings)) {
    impl_->query = MakeQuery(*mesh.Data().mesh);
    // At least 1, because Place grows the crowd by doubling and 0 would stay 0.
    impl_->MakeCrowd(std::max(1, settings.capacity));
    impl_->meshVersion = mesh.Version();
}

NavCrowd::~NavCrowd() = default;

NavAgentId NavCrowd::AddAgent(const Vec3& position, const NavAgentParams& params) {
    impl_->EnsureCurrent();
    auto agent = std::make_unique<Agent>();
    agent->params = params;
    // Allocates the corridor's storage, which Plan relies on.
    agent->corridor.init(kMaxPathPolys);
    impl_->Place(*agent, position);
    auto& slots = impl_->agents;
    // The lowest free slot is taken, so the id of a removed agent can come back for a new one:
    // with slots {A, empty, C} the next id is 1.
    auto slot = std::find(slots.begin(), slots.end(), nullptr);
    if (slot == slots.end()) slot = slots.insert(slots.end(), nullptr);
    *slot = std::move(agent);
    ++impl_->agentCount;
    return static_cast<NavAgentId>(slot - slots.begin());
}

void NavCrowd::RemoveAgent(NavAgentId id) {
    // An unknown id is ignored here, whereas the getters throw.
    if (!Contains(id)) return;
    // The crowd's body has to go before the slot is emptied, or it would stay behind as an
    // obstacle with nobody holding its index.
    impl_->TakeOffMesh(impl_->Get(id));
    impl_->agents[static_cast<std::size_t>(id)].reset();
    --impl_->agentCount;
}

bool NavCrowd::Contains(NavAgentId id) const {
    return id >= 0 && static_cast<std::size_t>(id) < impl_->agents.size() && impl_->agents[static_cast<std::size_t>(id)];
}

int NavCrowd::AgentCount() const { return impl_->agentCount; }

const NavAgentParams& NavCrowd::Params(NavAgentId id) const { return impl_->Get(id).params; }

void NavCrowd::SetParams(NavAgentId id, const NavAgentParams& params) {
    Agent& agent = impl_->Get(id);
    agent.params = params;
    // An agent off the mesh has no body to update; Place passes on the new values when it gets
    // one.
    if (agent.crowdIndex >= 0) {
        const dtCrowdAgentParams detour = ToDetour(params);
        impl_->crowd->updateAgentParameters(agent.crowdIndex, &detour);
    }
}

// True also for a partial path, so PathStatus is needed to tell whether the target itself can be
// reached.
bool NavCrowd::SetDestination(NavAgentId id, const Vec3& target) { return impl_->Plan(impl_->Get(id), target); }

void NavCrowd::ResetPath(NavAgentId id) { impl_->ClearPath(impl_->Get(id)); }

bool NavCrowd::Warp(NavAgentId id, const Vec3& position) {
    Agent& agent = impl_->Get(id);
    dtPolyRef ref = 0;
    Vec3 nearest(0.f);
    // Checked before anything is changed, because Place takes the agent off the mesh before it
    // searches.
    if (!impl_->Nearest(position, ref, nearest)) return false;
    impl_->ClearPath(agent);
    return impl_->Place(agent, nearest);
}

bool NavCrowd::Relocate(NavAgentId id, const Vec3& position) {
    Agent& agent = impl_->Get(id);
    const bool hadPath = agent.hasPath;
    impl_->ClearPath(agent);
    // Unlike Warp, a failure here leaves the agent off the mesh at the given position, without a
    // path.
    if (!impl_->Place(agent, position)) return false;
    // The result is not passed on: true means the agent was placed, not that it has a path again.
    if (hadPath) impl_->Plan(agent, agent.requestedDestination);
    return true;
}

// The path is kept, so clearing the flag resumes the walk.
void NavCrowd::SetStopped(NavAgentId id, bool stopped) { impl_->Get(id).stopped = stopped; }
bool NavCrowd::IsStopped(NavAgentId id) const { return impl_->Get(id).stopped; }

void NavCrowd::Update(float dt) {
    impl_->EnsureCurrent();
    // Steer divides by dt, so a paused frame ends here, after any rebuild has been taken in.
    if (dt <= 0.f) return;
    for (auto& agent : impl_->agents) {
        if (!agent || agent->crowdIndex < 0) continue;
        // All wishes are handed over before the single crowd update, so avoidance weighs every
        // agent's intent for the same frame.
        agent->desiredVelocity = agent->hasPath && !agent->stopped ? impl_->Steer(*agent, dt) : Vec3(0.f);
        impl_->crowd->requestMoveVelocity(agent->crowdIndex, Ptr(agent->desiredVelocity));
    }
    impl_->crowd->update(dt, nullptr);
    for (auto& agent : impl_->agents)
        if (agent && agent->crowdIndex >= 0) impl_->Follow(*agent, dt);
}

bool NavCrowd::IsOnNavMesh(NavAgentId id) const { return impl_->Get(id).crowdIndex >= 0; }
Vec3 NavCrowd::Position(NavAgentId id) const { return impl_->Get(id).position; }

// The velocity after avoidance and acceleration limits, while DesiredVelocity is what Steer asked
// for.
Vec3 NavCrowd::Velocity(NavAgentId id) const {
    const Agent& agent = impl_->Get(id);
    return agent.crowdIndex >= 0 ? ToVec3(impl_->crowd->getAgent(agent.crowdIndex)->vel) : Vec3(0.f);
}

Vec3 NavCrowd::DesiredVelocity(NavAgentId id) const { return impl_->Get(id).desiredVelocity; }
bool NavCrowd::HasPath(NavAgentId id) const { return impl_->Get(id).hasPath; }
NavPathStatus NavCrowd::PathStatus(NavAgentId id) const { return impl_->Get(id).status; }
Vec3 NavCrowd::Destination(NavAgentId id) const {
    const Agent& agent = impl_->Get(id);
    return agent.hasPath ? agent.destination : agent.requestedDestination;
}

std::vector<Vec3> NavCrowd::PathCorners(NavAgentId id) const { return impl_->Corners(impl_->Get(id)); }
int NavCrowd::PathCornerCount(NavAgentId id) const { return static_cast<int>(impl_->Corners(impl_->Get(id)).size()); }

// Sums the legs in 3D up to the path's end, not the halt point, so an agent halted with a stopping
// distance of 1 reads about 1. Zero can also mean there is no path; HasPath tells the two apart.
float NavCrowd::RemainingDistance(NavAgentId id) const {
    const std::vector<Vec3>& corners = impl_->Corners(impl_->Get(id));
    float distance = 0.f;
    for (std::size_t i = 1; i < corners.size(); ++i) distance += glm::distance(corners[i - 1], corners[i]);
    return distance;
}

} // namespace engine
