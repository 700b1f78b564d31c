/*
 * Turns scene objects into navigation data in one pass. MarkYard resolves the configured paths,
 * sets the build settings, then marks floors before obstacles, because the obstacles are extended
 * down to the floor top that MarkFloors returns. Afterwards Update only compares root positions
 * and asks for a rebuild when they differ.
 */
#include "game/characters/workers/YardNavMesh.h"

#include <algorithm>
#include <limits>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/visual/Bounds.h"
#include "engine/visual/MeshRenderer.h"

namespace Kestrova {

namespace {
constexpr float kFlatHeight = 0.1f; // markings on the floor are walked over

// A part its machine shows and hides as it works (a tray on a belt while it carries
// something) is hidden below the root when the yard is marked. The machine's fixed shapes
// already cover its ground; an obstacle on the part would rebuild the mesh at each switch.
bool SwitchedBelowRoot(const engine::GameObject& object, const engine::GameObject& root) {
    for (const engine::Transform* t = &object.GetTransform(); t && t != &root.GetTransform(); t = t->Parent())
        if (!t->GetGameObject().ActiveSelf()) return true;
    return false;
}
} // namespace

// Does nothing if the yard was marked earlier, thanks to the marked flag.
void YardNavMesh::Start() { MarkYard(); }

engine::GameObject* YardNavMesh::FindNamed(const std::string& path, const char* what) const {
    engine::GameObject* object = GetWorld().GetScene().Find(path);
    if (!object) engine::Log::Error("YardNavMesh '{}': no {} '{}' in the scene", GetGameObject().Name(), what, path);
    return object;
}

void YardNavMesh::MarkYard() {
    if (marked) return;
    // Set before the work, so a second call cannot add the surfaces and obstacles twice.
    marked = true;
    for (const std::string& path : floorPaths)
        if (engine::GameObject* floor = FindNamed(path, "floor")) AddFloor(*floor);
    for (const std::string& path : obstaclePaths)
        if (engine::GameObject* root = FindNamed(path, "obstacle root")) AddObstacleRoot(*root);
    engine::NavigationSystem& navigation = GetWorld().GetOrAddSystem<engine::NavigationSystem>();
    // Starts from the current settings so that only the radius and the cell size change.
    engine::NavMeshBuildSettings settings = navigation.BuildSettings();
    settings.agentRadius = agentRadius;
    settings.cellSize = cellSize;
    navigation.SetBuildSettings(settings);
    const float floorTop = MarkFloors();
    for (const engine::Ref<engine::GameObject>& root : obstacles)
        if (engine::GameObject* object = root.Get()) MarkObstacles(*object, floorTop);
    // The baseline for Update; without it the first check would take the starting positions for a
    // move.
    rootPositions = RootPositions();
}

// Returns the highest floor top, the level the obstacles are extended down to.
float YardNavMesh::MarkFloors() {
    float floorTop = std::numeric_limits<float>::lowest();
    for (const engine::Ref<engine::GameObject>& floorRef : floors) {
        engine::GameObject* floor = floorRef.Get();
        const engine::MeshRenderer* shape = floor ? floor->GetComponent<engine::MeshRenderer>() : nullptr;
        if (!shape) {
            engine::Log::Error("YardNavMesh '{}': a floor without a drawn box is not walkable", GetGameObject().Name());
            continue;
        }
        // The surface takes its box in the floor's own units, while the floor top is compared
        // between objects and so needs world units.
        const engine::Bounds local = shape->LocalBounds();
        auto& surface = floor->AddComponent<engine::NavMeshSurface>();
        surface.SetCenter(local.center);
        surface.SetSize(local.Size());
        const engine::Bounds world = local.Transformed(floor->GetTransform().LocalToWorldMatrix());
        floorTop = std::max(floorTop, world.Max().y);
    }
    return floors.empty() ? 0.f : floorTop;
}

void YardNavMesh::MarkObstacles(engine::GameObject& root, float floorTop) {
    // Inactive children are included, so a department that is still hidden gets its obstacles now.
    for (engine::MeshRenderer* shape : root.GetComponentsInChildren<engine::MeshRenderer>(true)) {
        engine::GameObject& object = shape->GetGameObject();
        const engine::Bounds local = shape->LocalBounds();
        const engine::Bounds world = local.Transformed(object.GetTransform().LocalToWorldMatrix());
        // Both conditions count: a plate 0.05 high lying on the floor is skipped, but the same
        // plate half a unit up still blocks.
        if (world.Size().y < kFlatHeight && world.Min().y <= floorTop + kFlatHeight) continue;
        // A shape whose underside is 2.5 above the floor is passed under; at exactly 2 it still
        // blocks.
        if (world.Min().y > floorTop + kHeadroom) continue;
        // A shape reached through two roots gets only one obstacle.
        if (object.GetComponent<engine::NavMeshObstacle>() || SwitchedBelowRoot(object, root)) continue;
        // Down to the floor, in the object's own units (machines stand upright).
        const float scaleY = object.GetTransform().LossyScale().y;
        // With the floor at 0, an underside at 1 and a vertical scale of 2, down is 0.5 local
        // units. A box 1 high centred at 0 becomes 1.5 high centred at -0.25: the top stays at 0.5
        // and the underside drops from -0.5 to -1, one world unit lower.
        const float down = scaleY > 0.f ? std::max(0.f, world.Min().y - floorTop) / scaleY : 0.f;
        engine::Vec3 center = local.center;
        engine::Vec3 size = local.Size();
        center.y -= down * 0.5f;
        size.y += down;
        auto& obstacle = object.AddComponent<engine::NavMeshObstacle>();
        obstacle.SetCenter(center);
        obstacle.SetSize(size);
        ++obstacleCount;
    }
}

std::vector<engine::Vec3> YardNavMesh::RootPositions() const {
    std::vector<engine::Vec3> positions;
    positions.reserve(obstacles.size());
    // A vanished root still fills its place with zero, so positions keep matching the roots by
    // index.
    for (const engine::Ref<engine::GameObject>& root : obstacles)
        positions.push_back(root ? root->GetTransform().Position() : engine::Vec3(0.f));
    return positions;
}

void YardNavMesh::Update() {
    const float now = GetTime().time;
    if (now < nextMoveCheck) return;
    nextMoveCheck = now + kMoveCheckSeconds;
    std::vector<engine::Vec3> positions = RootPositions();
    // Exact comparison, so the smallest shift counts; turning or scaling a root goes unnoticed.
    if (positions == rootPositions) return;
    rootPositions = std::move(positions);
    // Only requests the rebuild, at most once per check interval even while a root keeps moving.
    GetWorld().GetOrAddSystem<engine::NavigationSystem>().MarkDirty();
}

void YardNavMesh::Fields(engine::Archive& a) {
    a("floors", floorPaths);
    a("obstacles", obstaclePaths);
    a("agentRadius", agentRadius);
    a("cellSize", cellSize);
}

} // namespace Kestrova
