#pragma once
// Owns the scene's navigation mesh and its crowd. The mesh is built from the enabled
// NavMeshSurface and NavMeshObstacle components whenever they changed, at the latest when
// an agent next needs it (so the surfaces and obstacles of a scene that loads in one frame
// make a single build). Each frame, after the components' Update, it steers the agents
// and moves their Transforms.
#include <vector>

#include "engine/core/System.h"
#include "engine/nav/NavCrowd.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshBuildSettings.h"

namespace engine {

class NavMeshAgent;
class NavMeshObstacle;
class NavMeshSurface;

class NavigationSystem : public System {
public:
    NavigationSystem();
    ~NavigationSystem() override;

    void Update() override;
    void OnSceneClearing() override;

    const NavMeshBuildSettings& BuildSettings() const { return settings_; }
    void SetBuildSettings(const NavMeshBuildSettings& settings);

    // The surfaces or obstacles changed (moved, for instance): build before the next use.
    void MarkDirty() { dirty_ = true; }
    bool IsDirty() const { return dirty_; }
    // Builds now. False when nothing is walkable (the mesh is then empty).
    bool Rebuild();
    // The mesh, built first when it is out of date.
    const NavMesh& Mesh();
    NavCrowd& Crowd();
    // The crowd without building first, for what needs no mesh (an agent's parameters and
    // stopped flag): setting up agents while a scene loads then costs no extra build.
    NavCrowd& CrowdAsBuilt() { return crowd_; }

    // Bookkeeping of the components (from their OnEnable / OnDisable).
    void Add(NavMeshSurface& surface);
    void Remove(NavMeshSurface& surface);
    void Add(NavMeshObstacle& obstacle);
    void Remove(NavMeshObstacle& obstacle);
    NavAgentId Add(NavMeshAgent& agent, const Vec3& position, const NavAgentParams& params, bool stopped);
    void Remove(NavMeshAgent& agent, NavAgentId id);

private:
    NavMeshBuildSettings settings_;
    NavMesh mesh_;
    NavCrowd crowd_;
    bool dirty_ = false;
    std::vector<NavMeshSurface*> surfaces_;
    std::vector<NavMeshObstacle*> obstacles_;
    std::vector<NavMeshAgent*> agents_;
};

} // namespace engine
