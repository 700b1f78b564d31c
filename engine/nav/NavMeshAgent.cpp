/*
 * Forwards a component's settings and queries to its entry in the shared crowd, held by id_ from
 * OnEnable to OnDisable. Each frame the system calls PullTransform, updates the crowd, then calls
 * PushTransform, so outside moves go in before the steering result comes out. lastWritten_ ties
 * the two together: it holds the last position both sides agreed on, and a Transform found
 * elsewhere counts as moved by game code. Settings stay in the members too, so they survive while
 * no crowd entry exists.
 */
#include "engine/nav/NavMeshAgent.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/nav/NavigationSystem.h"

namespace engine {

template <>
struct EnumNames<NavAvoidance> {
    static constexpr std::pair<NavAvoidance, const char*> table[] = {
        {NavAvoidance::None, "None"}, {NavAvoidance::Low, "Low"},   {NavAvoidance::Medium, "Medium"},
        {NavAvoidance::Good, "Good"}, {NavAvoidance::High, "High"},
    };
};

namespace {
// Further than this from where the agent last put its Transform, game code moved it.
constexpr float kMovedTolerance = 1e-3f;
// Slower than this, the agent keeps facing the way it faced.
constexpr float kTurnMinSpeed = 0.1f;
} // namespace

// stopped_ is not among the fields, so an archive neither stores nor restores it.
void NavMeshAgent::Fields(Archive& a) {
    a("speed", params_.speed);
    a("angularSpeed", angularSpeed_);
    a("acceleration", params_.acceleration);
    a("stoppingDistance", params_.stoppingDistance);
    a("autoBraking", params_.autoBraking);
    a("radius", params_.radius);
    a("height", params_.height);
    a("obstacleAvoidance", params_.avoidance);
    a("updatePosition", updatePosition_);
    a("updateRotation", updateRotation_);
}

// Taking lastWritten_ from the Transform first means the next PullTransform sees no move.
// Parameters and the stopped flag set while disabled reach the crowd here.
void NavMeshAgent::OnEnable() {
    system_ = &GetWorld().GetOrAddSystem<NavigationSystem>();
    lastWritten_ = GetTransform().Position();
    id_ = system_->Add(*this, lastWritten_, params_, stopped_);
}

void NavMeshAgent::OnDisable() {
    if (system_) system_->Remove(*this, id_);
    system_ = nullptr;
    // An id of -1 makes Live() false, so later calls fall back to their defaults.
    id_ = -1;
}

bool NavMeshAgent::SetDestination(const Vec3& target) {
    if (!Live()) {
        Log::Error("NavMeshAgent::SetDestination on '{}', which is not active", GetGameObject().Name());
        return false;
    }
    PullTransform(); // placed by game code earlier in this frame: plan from there
    return system_->Crowd().SetDestination(id_, target);
}

// These queries go through Crowd(), which rebuilds a dirty mesh first, so even a const getter can
// cost a build.
Vec3 NavMeshAgent::Destination() const { return Live() ? system_->Crowd().Destination(id_) : Vec3(0.f); }
bool NavMeshAgent::HasPath() const { return Live() && system_->Crowd().HasPath(id_); }
NavPathStatus NavMeshAgent::PathStatus() const { return Live() ? system_->Crowd().PathStatus(id_) : NavPathStatus::Invalid; }
std::vector<Vec3> NavMeshAgent::PathCorners() const { return Live() ? system_->Crowd().PathCorners(id_) : std::vector<Vec3>{}; }
int NavMeshAgent::PathCornerCount() const { return Live() ? system_->Crowd().PathCornerCount(id_) : 0; }
float NavMeshAgent::RemainingDistance() const { return Live() ? system_->Crowd().RemainingDistance(id_) : 0.f; }
bool NavMeshAgent::IsOnNavMesh() const { return Live() && system_->Crowd().IsOnNavMesh(id_); }
Vec3 NavMeshAgent::Velocity() const { return Live() ? system_->Crowd().Velocity(id_) : Vec3(0.f); }
Vec3 NavMeshAgent::DesiredVelocity() const { return Live() ? system_->Crowd().DesiredVelocity(id_) : Vec3(0.f); }
// Falls back to the Transform rather than the origin while there is no crowd entry.
Vec3 NavMeshAgent::NextPosition() const { return Live() ? system_->Crowd().Position(id_) : GetTransform().Position(); }

void NavMeshAgent::ResetPath() {
    if (Live()) system_->Crowd().ResetPath(id_);
}

// The Transform gets the crowd's snapped point, not `position`, and does so even with
// updatePosition_ off. On failure it stays where it was.
bool NavMeshAgent::Warp(const Vec3& position) {
    if (!Live() || !system_->Crowd().Warp(id_, position)) return false;
    GetTransform().SetPosition(system_->Crowd().Position(id_));
    lastWritten_ = GetTransform().Position();
    return true;
}

void NavMeshAgent::SetStopped(bool stopped) {
    stopped_ = stopped;
    if (Live()) system_->CrowdAsBuilt().SetStopped(id_, stopped);
}

// CrowdAsBuilt avoids a mesh build, as parameters don't depend on the polygons.
void NavMeshAgent::ApplyParams() {
    if (Live()) system_->CrowdAsBuilt().SetParams(id_, params_);
}

void NavMeshAgent::SetSpeed(float speed) {
    params_.speed = speed;
    ApplyParams();
}

void NavMeshAgent::SetStoppingDistance(float distance) {
    params_.stoppingDistance = distance;
    ApplyParams();
}

void NavMeshAgent::SetAcceleration(float acceleration) {
    params_.acceleration = acceleration;
    ApplyParams();
}

// Affects the crowd only: the margin cut around walls comes from NavMeshBuildSettings::agentRadius
// and stays the same.
void NavMeshAgent::SetRadius(float radius) {
    params_.radius = radius;
    ApplyParams();
}

void NavMeshAgent::SetAutoBraking(bool autoBraking) {
    params_.autoBraking = autoBraking;
    ApplyParams();
}

void NavMeshAgent::PullTransform() {
    if (!updatePosition_) return;
    const Vec3 position = GetTransform().Position();
    // lastWritten_ is kept on this return, so tiny moves add up: one of 0.0006 is ignored, a
    // second makes 0.0012 and relocates the agent.
    if (glm::distance(position, lastWritten_) <= kMovedTolerance) return;
    system_->Crowd().Relocate(id_, position);
    lastWritten_ = position;
}

void NavMeshAgent::PushTransform(float dt) {
    NavCrowd& crowd = system_->Crowd();
    if (!crowd.IsOnNavMesh(id_)) return;
    Transform& transform = GetTransform();
    if (updatePosition_) {
        transform.SetPosition(crowd.Position(id_));
        // Read back from the Transform, so a difference introduced by storing the position isn't
        // taken for a move next frame.
        lastWritten_ = transform.Position();
    }
    if (updateRotation_) {
        Vec3 heading = crowd.Velocity(id_);
        // Dropping the vertical part keeps the figure upright on slopes and leaves only horizontal
        // speed to pass the threshold.
        heading.y = 0.f;
        if (glm::length(heading) > kTurnMinSpeed) {
            const Quat facing = math::LookRotation(heading, math::kUp, transform.Rotation());
            // The step scales with frame time: 120 degrees per second over 0.05 s gives 6 degrees.
            transform.SetRotation(math::RotateTowards(transform.Rotation(), facing, angularSpeed_ * dt));
        }
    }
}

} // namespace engine
