#pragma once
// Gives the yard its navigation mesh from what is drawn there: the floors' boxes are walked
// on and every shape under the obstacle roots (machines, belts, boards, the fence) is cut
// out, from the floor up, so movers walk around them. Floors and roots are named by their
// scene paths, as they belong to other parts of the scene. Obstacles under an inactive root (a
// department not bought yet) count from the moment it is shown; parts hidden below a root
// (trays on a belt, shown while they carry) are left out. When a root moves (the
// grinder follows the newest mine entrance) the mesh is built again.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace Kestrova {

class YardNavMesh : public engine::Component {
public:
    // How often the roots are looked at for a move.
    static constexpr float kMoveCheckSeconds = 0.5f;
    // Shapes that start this high above the floor are passed under.
    static constexpr float kHeadroom = 2.f;

    void Start() override;
    void Update() override;

    void AddFloor(engine::GameObject& floor) { floors.emplace_back(&floor); }
    void AddObstacleRoot(engine::GameObject& root) { obstacles.emplace_back(&root); }
    // Marks the floors and obstacles, once: before the first mover needs the mesh (the
    // workers manager's set-up) or at the latest at Start.
    void MarkYard();
    int ObstacleCount() const { return obstacleCount; }

    void Fields(engine::Archive& a) override;

private:
    float MarkFloors();
    void MarkObstacles(engine::GameObject& root, float floorTop);
    std::vector<engine::Vec3> RootPositions() const;
    engine::GameObject* FindNamed(const std::string& path, const char* what) const;

    std::vector<std::string> floorPaths;
    std::vector<std::string> obstaclePaths;
    std::vector<engine::Ref<engine::GameObject>> floors;
    std::vector<engine::Ref<engine::GameObject>> obstacles;
    float agentRadius = 0.35f;
    // Coarser than the engine's default: the yard is large and flat, and a rebuild (when a
    // bought department appears) stays short.
    float cellSize = 0.2f;
    bool marked = false;
    int obstacleCount = 0;
    float nextMoveCheck = 0.f;
    std::vector<engine::Vec3> rootPositions;
};

} // namespace Kestrova
