/*
 * Gathers the enabled components' boxes into one mesh and drives the crowd over it. Changes only
 * set dirty_; Rebuild runs once at the next Mesh(), Crowd() or Update(), however many changes came
 * before. The lists hold plain pointers, so components must remove themselves before they die.
 */
#include "engine/nav/NavigationSystem.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshInput.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurface.h"

namespace engine {
namespace {

template <class T>
void Erase(std::vector<T*>& list, T* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

} // namespace

// The crowd is tied to this one mesh object, so mesh_ must be declared before crowd_ and is
// rebuilt in place.
NavigationSystem::NavigationSystem() : crowd_(mesh_) {}

NavigationSystem::~NavigationSystem() = default;

void NavigationSystem::SetBuildSettings(const NavMeshBuildSettings& settings) {
    settings_ = settings;
    dirty_ = true;
}

bool NavigationSystem::Rebuild() {
    // Cleared before building, so a failed build isn't retried until something changes again.
    dirty_ = false;
    NavMeshInput input;
    for (const NavMeshSurface* surface : surfaces_) surface->AddTo(input);
    for (const NavMeshObstacle* obstacle : obstacles_) obstacle->AddTo(input);
    // Clearing only a filled mesh avoids raising its version, and so needless re-planning, for a
    // scene that stays without floors.
    if (!input.HasWalkableGeometry()) {
        // A scene without floors has no navigation; that is not worth a warning.
        if (!mesh_.IsEmpty()) mesh_.Clear();
        return false;
    }
    return mesh_.Build(input, settings_);
}

const NavMesh& NavigationSystem::Mesh() {
    if (dirty_) Rebuild();
    return mesh_;
}

NavCrowd& NavigationSystem::Crowd() {
    if (dirty_) Rebuild();
    return crowd_;
}

void NavigationSystem::Update() {
    if (dirty_) Rebuild();
    if (agents_.empty()) return;
    const float dt = GetWorld().GetTime().deltaTime;
    // All agents are pulled before the crowd steps, so avoidance works with everyone's current
    // position.
    for (NavMeshAgent* agent : agents_) agent->PullTransform();
    crowd_.Update(dt);
    for (NavMeshAgent* agent : agents_) agent->PushTransform(dt);
}

void NavigationSystem::OnSceneClearing() { dirty_ = true; }

void NavigationSystem::Add(NavMeshSurface& surface) {
    surfaces_.push_back(&surface);
    dirty_ = true;
}

void NavigationSystem::Remove(NavMeshSurface& surface) {
    Erase(surfaces_, &surface);
    dirty_ = true;
}

void NavigationSystem::Add(NavMeshObstacle& obstacle) {
    obstacles_.push_back(&obstacle);
    dirty_ = true;
}

void NavigationSystem::Remove(NavMeshObstacle& obstacle) {
    Erase(obstacles_, &obstacle);
    dirty_ = true;
}

NavAgentId NavigationSystem::Add(NavMeshAgent& agent, const Vec3& position, const NavAgentParams& params, bool stopped) {
    agents_.push_back(&agent);
    // Not built here: while a scene loads, the floors may not be enabled yet. The crowd
    // places waiting agents when the mesh is built.
    const NavAgentId id = crowd_.AddAgent(position, params);
    crowd_.SetStopped(id, stopped);
    return id;
}

void NavigationSystem::Remove(NavMeshAgent& agent, NavAgentId id) {
    Erase(agents_, &agent);
    crowd_.RemoveAgent(id);
}

} // namespace engine
