#pragma once
// A figure that walks the navigation mesh. Give it a destination and its path is known at
// once; each frame the navigation system steers it along the path (avoiding other agents)
// and moves its Transform there, turning it to face where it walks.
//
//   agent.SetDestination(target.Position());
//   ...each frame:
//   if (agent.HasPath() && agent.PathCornerCount() <= 2 && agent.RemainingDistance() <= 0.1f) arrived();
//
// Moving the Transform directly moves the agent to the mesh point nearest to it (keeping
// its destination); Warp does the same but drops the path.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/nav/NavCrowd.h"

namespace engine {

class NavigationSystem;

class NavMeshAgent : public Component {
public:
    void Fields(Archive& archive) override;
    void OnEnable() override;
    void OnDisable() override;

    // False (and no path) when the agent is off the mesh or no mesh point is near the target.
    bool SetDestination(const Vec3& target);
    Vec3 Destination() const;
    bool HasPath() const;
    NavPathStatus PathStatus() const;
    // The path from the agent to its end, both included; empty without a path.
    std::vector<Vec3> PathCorners() const;
    int PathCornerCount() const;
    // Along the path; 0 without one.
    float RemainingDistance() const;
    void ResetPath();
    // Puts the agent on the mesh point nearest to `position` (a figure spawned beside the
    // mesh snaps onto it); drops the path. False when no mesh point is near.
    bool Warp(const Vec3& position);
    bool IsOnNavMesh() const;

    bool IsStopped() const { return stopped_; }
    void SetStopped(bool stopped);
    float Speed() const { return params_.speed; }
    void SetSpeed(float speed);
    float StoppingDistance() const { return params_.stoppingDistance; }
    void SetStoppingDistance(float distance);
    float Acceleration() const { return params_.acceleration; }
    void SetAcceleration(float acceleration);
    float AngularSpeed() const { return angularSpeed_; }
    void SetAngularSpeed(float degreesPerSecond) { angularSpeed_ = degreesPerSecond; }
    float Radius() const { return params_.radius; }
    void SetRadius(float radius);
    bool AutoBraking() const { return params_.autoBraking; }
    void SetAutoBraking(bool autoBraking);
    bool UpdatePosition() const { return updatePosition_; }
    void SetUpdatePosition(bool update) { updatePosition_ = update; }
    bool UpdateRotation() const { return updateRotation_; }
    void SetUpdateRotation(bool update) { updateRotation_ = update; }

    Vec3 Velocity() const;
    Vec3 DesiredVelocity() const;
    // Where the agent is on the mesh (its Transform follows when UpdatePosition is on).
    Vec3 NextPosition() const;

private:
    friend class NavigationSystem;
    // Called by the system around each crowd update.
    void PullTransform();
    void PushTransform(float dt);
    bool Live() const { return id_ >= 0 && system_ != nullptr; }
    void ApplyParams();

    NavAgentParams params_;
    float angularSpeed_ = 120.f; // degrees per second
    bool updatePosition_ = true;
    bool updateRotation_ = true;
    bool stopped_ = false;

    NavigationSystem* system_ = nullptr;
    NavAgentId id_ = -1;
    Vec3 lastWritten_{0.f};
};

} // namespace engine
